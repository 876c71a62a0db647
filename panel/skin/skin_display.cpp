/*
 * Implements the panel's Display role over the skin layout and the platform drawing seam. Most
 * methods build a fresh canvas from the current layout, the surfaces and the panel window named in
 * the panel state, then hand off to the free drawing and readout functions. Layout calls go to a
 * Skin built on first use from the panel's skin file. Skin set and wing state are written to the
 * shared panel state, and the time-shift bar keeps its knob and scale there too.
 */
#include "panel/skin/skin_display.h"

#include <string>

#include "panel/skin/layout_reader.h"
#include "panel/skin/panel_looks.h"
#include "panel/skin/readout_math.h"
#include "panel/tuning/settings_keys.h"

namespace zel::skin {

using platform::WindowId;

namespace {

// The outline operation of one window.
class WindowOutline final : public WindowOutlineTarget {
 public:
  // Binds one window to the outline target the Skin expects; it lives only for one
  // apply_window_outline call and borrows the seam's geometry.
  WindowOutline(platform::WindowGeometry& geometry, WindowId window)
      : geometry_(geometry), window_(window) {}
  bool set_window_polygon(const std::vector<platform::Point>& points) override {
    return geometry_.set_window_polygon(window_, points);
  }

 private:
  platform::WindowGeometry& geometry_;
  WindowId window_;
};

}  // namespace

// The time-shift bar holds references to the knob and scale fields of the panel state, so their
// values live there between calls rather than in this object.
SkinDisplay::SkinDisplay(core::Panel& panel, const platform::Drawing& drawing)
    : panel_(panel),
      drawing_(drawing),
      surfaces_(drawing.surfaces),
      time_shift_(panel.state().timeShiftKnob, panel.state().timeShiftScale) {}

SkinDisplay::~SkinDisplay() {
  if (tooltips_) drawing_.tooltips.destroy_tooltips(tooltips_);
}

// Built on the first call, so the skin file is first read only when some method needs the layout;
// every later call reuses the same Skin.
Skin& SkinDisplay::skin() {
  if (!skin_) skin_.emplace(panel_.skin_file());
  return *skin_;
}

// Built per call, so each drawing uses the layout and panel window as they stand at that moment.
PanelCanvas SkinDisplay::canvas() { return PanelCanvas{skin().layout(), surfaces_, panel_window()}; }

// ---------------------------------------------------------------- layout

void SkinDisplay::load_skin_layout() {
  skin().load_skin_layout();
}

// The closed-wing window size, or a zero size when the layout gives none.
platform::Size SkinDisplay::panel_size() {
  return skin().layout().window_size(kClosedWing).value_or(platform::Size{});
}

void SkinDisplay::apply_down_wing_layout(int open) {
  skin().apply_down_wing_layout(open);
}

void SkinDisplay::apply_window_outline(int wing_state, int skin_set) {
  WindowOutline outline(drawing_.geometry, panel_window());
  // Skin takes the set before the state, the reverse of this method's parameters; the outline's
  // success result is dropped.
  skin().apply_window_outline(outline, skin_set, wing_state);
}

void SkinDisplay::use_channel_captions() {
  skin().use_channel_captions();
}

void SkinDisplay::use_frequency_captions() {
  skin().use_frequency_captions();
}

// ---------------------------------------------------------------- bitmaps

void SkinDisplay::load_skin_bitmaps(int wing_state, int /*skin_set*/) {
  const std::string install_directory =
      settings::read(panel_.win_ini(), settings::win_ini::kInstallDirectory);
  const std::int32_t set = read_skin_set(panel_.skin_file());
  panel_.state().skinSet = set;
  const auto paths = skin_bitmap_paths(skin_folder(install_directory, set), wing_state);
  // With no paths for this wing state, the set number has already been stored, but wing state,
  // surfaces and cursors stay as they were.
  if (!paths) return;
  panel_.state().wingState = wing_state;
  surfaces_.load(panel_window(), *paths);
  for (std::size_t i = 0; i < cursors_.size(); ++i) {
    cursors_[i] = drawing_.cursors.load_cursor(kCursorResources[i]);
  }
  panel_.apply_topmost();
}

void SkinDisplay::release_skin_bitmaps() {
  surfaces_.release();
  cursors_.fill(platform::kNoCursor);
}

// ---------------------------------------------------------------- tooltips

void SkinDisplay::build_tooltips() {
  if (tooltips_) drawing_.tooltips.destroy_tooltips(tooltips_);
  // The old control is gone before the new one is made; if creation fails, no tools are added.
  tooltips_ = drawing_.tooltips.create_tooltips(kTooltipDelays);
  if (!tooltips_) return;
  const SkinLayout& layout = skin().layout();
  const WindowId panel = panel_window();
  for (int i = 0; i < static_cast<int>(kButtonCount); ++i) {
    // The tool id is the button index, so tip i belongs to button i. Each index below kButtonCount
    // is expected to have a button, since its caption is read directly.
    drawing_.tooltips.add_tool(
        tooltips_, platform::TooltipTool{panel, static_cast<std::uint32_t>(i),
                                         layout.button_rect(i), layout.button(i)->caption});
  }
}

void SkinDisplay::destroy_tooltips() {
  if (tooltips_) drawing_.tooltips.destroy_tooltips(tooltips_);
  tooltips_ = platform::kNoWindow;
}

// ---------------------------------------------------------------- looks

void SkinDisplay::paint_panel() {
  const WindowId panel = panel_window();
  // When the channel list window exists and the panel's rectangle is known, the list is moved to
  // the panel's top-left plus the LorR offsets, with the LorR size, before the panel is painted.
  if (const WindowId list = panel_.channel_list().window()) {
    if (const auto rect = drawing_.geometry.window_rect(panel)) {
      const SkinLayout& layout = skin().layout();
      drawing_.geometry.move_window(
          list,
          platform::Rect::from_origin(
              {rect->left + layout.value(WindowKey::kLorRXOffset),
               rect->top + layout.value(WindowKey::kLorRYOffset)},
              {layout.value(WindowKey::kLorRWinW), layout.value(WindowKey::kLorRWinH)}),
          true);
    }
  }
  paint_normal(canvas(), panel_.state().wingState);
}

void SkinDisplay::on_paint() {
  const WindowId panel = panel_window();
  // The same drawing as paint_panel, bracketed by the platform's begin and end of a paint on the
  // panel window.
  drawing_.surfaces.begin_paint(panel);
  paint_panel();
  drawing_.surfaces.end_paint(panel);
}

void SkinDisplay::draw_button(int index, int look) { skin::draw_button(canvas(), index, look); }

void SkinDisplay::show_transport(bool playing, bool active) {
  skin::show_transport(canvas(), playing, active);
}

void SkinDisplay::show_mute_images(bool muted) {
  skin::show_mute_images(canvas(), muted);
}

// ---------------------------------------------------------------- readouts

void SkinDisplay::show_source_lamp(int lamp) {
  skin::show_source_lamp(canvas(), lamp);
}

void SkinDisplay::show_plate(int plate) {
  skin::show_plate(canvas(), plate);
}

void SkinDisplay::show_channel_number(int channel) {
  skin::show_channel_number(canvas(), channel);
}

void SkinDisplay::show_fm_frequency(int code, int first_digit) {
  skin::show_fm_frequency(canvas(), code, first_digit);
}

void SkinDisplay::show_volume() {
  skin::show_volume(canvas(), panel_.state().volume);
}

void SkinDisplay::show_capture_time(std::int32_t seconds) {
  const core::PanelState& s = panel_.state();
  std::optional<platform::LocalTime> start;
  // Without time shift the start stays nullopt, and the readout shows a length.
  if (s.timeShift) {
    start =
        platform::LocalTime{s.timeShiftStartHour, s.timeShiftStartMinute, s.timeShiftStartSecond};
  }
  skin::show_capture_time(canvas(), seconds, start);
}

void SkinDisplay::show_file_size(std::int32_t size) {
  skin::show_file_size(canvas(), size);
}

void SkinDisplay::show_clock() {
  skin::show_clock(canvas(), drawing_.clock.local_time());
}

void SkinDisplay::show_record_lamp(bool recording) { skin::show_record_lamp(canvas(), recording); }

void SkinDisplay::set_knob_from_time(std::int32_t position) {
  time_shift_.set_knob_from_time(skin().layout(), position);
}

void SkinDisplay::show_timeshift_bar(std::int32_t position, std::int32_t total, bool clear_only) {
  time_shift_.show(canvas(), position, total, clear_only, panel_.state().timeShift);
}

void SkinDisplay::update_timeshift_scale() {
  const core::PanelState& s = panel_.state();
  time_shift_.update_scale(
      canvas(),
      platform::LocalTime{s.timeShiftStartHour, s.timeShiftStartMinute, s.timeShiftStartSecond},
      drawing_.clock.local_time(), s.timeShift);
}

// ---------------------------------------------------------------- buttons, wing states

bool SkinDisplay::fit_window_to_wing_state(int wing_state) {
  const auto size = skin().layout().window_size(wing_state);
  // A wing state without a window size changes nothing and reports false. Otherwise the content
  // offset is set before the resize.
  if (!size) return false;
  skin().apply_content_offset(wing_state);
  drawing_.geometry.resize_window(panel_window(), *size);
  return true;
}

int SkinDisplay::button_at(platform::Point point) {
  const SkinLayout& layout = skin().layout();
  for (int i = 0; i < static_cast<int>(kButtonCount); ++i) {
    // The first button in index order whose hit area holds the point wins, so overlapping buttons
    // go to the lower index.
    if (layout.button_hit(point.x, point.y, i)) return i;
  }
  return core::kNoButton;
}

core::VolumeBarHit SkinDisplay::volume_bar_at(platform::Point point) {
  const SkinLayout& layout = skin().layout();
  const VolumeBarGeometry bar{layout.value(Readout::kLcdVolBarLtoRDtoU), layout.value(Readout::kLcdVolBarX),
                              layout.value(Readout::kLcdVolBarY), layout.value(Readout::kLcdVolBarW),
                              layout.value(Readout::kLcdVolBarH)};
  // Only x carries the content offset; y is compared with the bar's skin y as it is.
  const int x = point.x - layout.content_offset;
  // The strict comparisons leave the bar's edges out: with bar x 10 and width 110, x must lie in
  // 11-119.
  if (x <= bar.x || x >= bar.x + bar.width || point.y <= bar.y || point.y >= bar.y + bar.height) {
    return {};
  }
  // A hit can still carry no volume when the direction is neither 0 nor 1. For example, with
  // direction 0, bar x 10 and width 110, x 65 gives (65-10)*220/110 = 110.
  return {true, volume_on_bar(bar, x, point.y)};
}

core::CommandId SkinDisplay::button_command(int index) {
  const SkinButton* button = skin().layout().button(index);
  // An index without a button gives command 0.
  return button == nullptr ? core::CommandId{0} : button->command;
}

void SkinDisplay::show_cursor(CursorRole role) { drawing_.cursors.set_cursor(cursor(role)); }

void SkinDisplay::invalidate() { drawing_.surfaces.invalidate_window(panel_window()); }

}  // namespace zel::skin
