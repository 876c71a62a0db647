#pragma once
// The Display role of the panel: the skin layout, the bitmaps and surfaces,
// the cursors, the tooltips, the window paint, the button looks and the
// readouts, on the drawing seam. It reads the panel state and files through
// the hub; the sequences over it (the full refresh, the wing change, the skin
// cycle) are the callers'.
//
// Besides the role it offers what only the display's own tests and later
// display features need: the transport look, the record lamp, the time-shift
// bar, the surfaces and the tooltip control.
//
// Lifetime: the hub and the drawing seam outlive the object. Surfaces,
// cursors and the tooltip control exist from load_skin_bitmaps /
// build_tooltips to release_skin_bitmaps / destroy_tooltips (or the next load
// or build); the destructor releases what is left. Nothing is called before
// the hub has opened its files.
#include <array>
#include <cstdint>
#include <optional>

#include "panel/core/panel.h"
#include "panel/core/roles/display.h"
#include "panel/platform/drawing.h"
#include "panel/skin/panel_canvas.h"
#include "panel/skin/readouts.h"
#include "panel/skin/skin.h"
#include "panel/skin/skin_surfaces.h"

namespace zel::skin {

using core::CursorRole;

// The program's cursor resources, loaded with every bitmap load, by CursorRole.
inline constexpr int kCursorResources[] = {132, 135, 136};

inline constexpr platform::TooltipDelays kTooltipDelays{1000, 2500, 1000};

class SkinDisplay final : public core::Display {
 public:
  SkinDisplay(core::Panel& panel, const platform::Drawing& drawing);
  ~SkinDisplay() override;
  SkinDisplay(const SkinDisplay&) = delete;
  SkinDisplay& operator=(const SkinDisplay&) = delete;

  // ---- Display
  void load_skin_layout() override;
  // PANEL_W x PANEL_H of the current set.
  platform::Size panel_size() override;
  void apply_down_wing_layout(int open) override;
  void apply_window_outline(int wing_state, int skin_set) override;
  bool fit_window_to_wing_state(int wing_state) override;
  // Reads the install directory (win.ini) and PanelNow afresh and loads the
  // four bitmaps of that set for `wing_state` (1-4; another state loads
  // nothing), then the cursors, then applies the always-on-top setting. The
  // set number comes from the skin file, like the layout's; `skin_set` is not
  // used. The Normal surface holds the bare picture until readouts redraw.
  void load_skin_bitmaps(int wing_state, int skin_set) override;
  void release_skin_bitmaps() override;
  // Destroys a control that exists, then makes a new one with a tool per
  // button (rectangle with the content offset, caption as tip).
  void build_tooltips() override;
  bool has_tooltips() override { return static_cast<bool>(tooltips_); }
  void destroy_tooltips() override;
  void show_source_lamp(int lamp) override;
  void show_plate(int plate) override;
  void show_channel_number(int channel) override;
  void show_fm_frequency(int code, int first_digit) override;
  void show_volume() override;
  void show_mute_images(bool muted) override;
  // With time shift recording, the wall-clock time after the state's
  // time-shift start; otherwise the length.
  void show_capture_time(std::int32_t seconds) override;
  void show_file_size(std::int32_t size) override;
  void set_knob_from_time(std::int32_t position) override;
  void show_clock() override;
  void use_channel_captions() override;
  void use_frequency_captions() override;
  int button_at(platform::Point point) override;
  core::CommandId button_command(int index) override;
  void draw_button(int index, int look) override;
  core::VolumeBarHit volume_bar_at(platform::Point point) override;
  void show_cursor(CursorRole role) override;
  void invalidate() override;
  void paint_panel() override;
  void on_paint() override;

  // ---- for the display's own features
  void show_transport(bool playing, bool active);
  void show_record_lamp(bool recording);
  // Draws the bar only while the state says time shift records; clears it
  // always.
  void show_timeshift_bar(std::int32_t position, std::int32_t total, bool clear_only);
  void update_timeshift_scale();

  Skin& skin();
  platform::CursorId cursor(CursorRole role) const {
    return cursors_[static_cast<std::size_t>(role)];
  }
  const SkinSurfaces& surfaces() const { return surfaces_; }
  const TimeShiftBar& time_shift_bar() const { return time_shift_; }
  platform::WindowId tooltip_control() const { return tooltips_; }

 private:
  PanelCanvas canvas();
  platform::WindowId panel_window() { return panel_.state().panelWindow; }

  core::Panel& panel_;
  platform::Drawing drawing_;
  std::optional<Skin> skin_;
  SkinSurfaces surfaces_;
  std::array<platform::CursorId, 3> cursors_{};
  platform::WindowId tooltips_;
  TimeShiftBar time_shift_;
};

}  // namespace zel::skin
