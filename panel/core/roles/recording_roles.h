#pragma once
// Recording decorators of the roles: each call of an operation that changes
// something is reported to the trace as one line with its arguments
// ("show_plate(1)", "set_mixer_volume(128)"), then passed to the inner role.
// Queries (sizes, hit tests, whether tooltips exist) and the paint are not
// reported. Tests put the lines into the recorded call sequence.
//
// Without an inner role a decorator stands for an area that accepts every
// call: the default panel size, tooltips present once built, no mixer, no
// button, no channel-list window, dialogs that end with Cancel.
#include <cstdint>
#include <functional>
#include <string>

#include "panel/core/roles/channel_list_window.h"
#include "panel/core/roles/dialogs.h"
#include "panel/core/roles/digit_entry.h"
#include "panel/core/roles/display.h"
#include "panel/core/roles/mixer.h"
#include "panel/core/roles/tray_icon.h"

namespace zel::core {

using Trace = std::function<void(std::string line)>;

class Recorder {
 protected:
  explicit Recorder(Trace trace) : trace_(std::move(trace)) {}

  template <typename... Args>
  void note(const char* name, Args... args) const {
    if (!trace_) return;
    std::string line = std::string(name) + "(";
    bool first = true;
    ((line += (first ? "" : ", ") + std::to_string(static_cast<std::int64_t>(args)), first = false),
     ...);
    trace_(line + ")");
  }

 private:
  Trace trace_;
};

class RecordingDisplay final : public Display, Recorder {
 public:
  RecordingDisplay(Display* inner, Trace trace) : Recorder(std::move(trace)), inner_(inner) {}

  void load_skin_layout() override;
  platform::Size panel_size() override;
  void apply_down_wing_layout(int open) override;
  void apply_window_outline(int wing_state, int skin_set) override;
  bool fit_window_to_wing_state(int wing_state) override;
  void load_skin_bitmaps(int wing_state, int skin_set) override;
  void release_skin_bitmaps() override;
  void build_tooltips() override;
  bool has_tooltips() override;
  void destroy_tooltips() override;
  void show_source_lamp(int lamp) override;
  void show_plate(int plate) override;
  void show_channel_number(int channel) override;
  void show_fm_frequency(int code, int first_digit) override;
  void show_volume() override;
  void show_mute_images(bool muted) override;
  void show_capture_time(std::int32_t seconds) override;
  void show_file_size(std::int32_t size) override;
  void set_knob_from_time(std::int32_t position) override;
  void show_clock() override;
  void use_channel_captions() override;
  void use_frequency_captions() override;
  int button_at(platform::Point point) override;
  CommandId button_command(int index) override;
  void draw_button(int index, int look) override;
  VolumeBarHit volume_bar_at(platform::Point point) override;
  void show_cursor(CursorRole role) override;
  void invalidate() override;
  void paint_panel() override;
  void on_paint() override;

 private:
  Display* inner_;
  bool tooltips_ = false;
};

class RecordingChannelListWindow final : public ChannelListWindow, Recorder {
 public:
  RecordingChannelListWindow(ChannelListWindow* inner, Trace trace)
      : Recorder(std::move(trace)), inner_(inner) {}
  void refill() override;
  void set_items(std::span<const ChannelListItem> items) override;
  void show(bool shown) override;
  void destroy() override;
  platform::WindowId window() override;

 private:
  ChannelListWindow* inner_;
};

class RecordingMixer final : public Mixer, Recorder {
 public:
  RecordingMixer(Mixer* inner, Trace trace) : Recorder(std::move(trace)), inner_(inner) {}
  bool open() override;
  void set_up_for_country() override;
  void set_volume(int volume) override;
  void set_input_line_control(int value) override;
  void set_balance(int value) override;
  void set_bass(int value) override;
  void set_treble(int value) override;

 private:
  Mixer* inner_;
};

class RecordingDialogs final : public Dialogs, Recorder {
 public:
  RecordingDialogs(Dialogs* inner, Trace trace) : Recorder(std::move(trace)), inner_(inner) {}
  void run_country_dialog() override;
  void run_settings_sheet() override;
  void run_audio_dialog() override;
  void notify_tv_page(CommandId command) override;
  void audio_dialog_done() override;
  void video_standard_done() override;
  int run_modal(int template_id, dialog::DialogController& controller) override;

 private:
  Dialogs* inner_;
};

class RecordingTrayIcon final : public TrayIcon, Recorder {
 public:
  RecordingTrayIcon(TrayIcon* inner, Trace trace) : Recorder(std::move(trace)), inner_(inner) {}
  void add() override;
  void remove() override;
  void open_menu() override;

 private:
  TrayIcon* inner_;
};

class RecordingDigitEntry final : public DigitEntry, Recorder {
 public:
  RecordingDigitEntry(DigitEntry* inner, Trace trace) : Recorder(std::move(trace)), inner_(inner) {}
  void reset() override;

 private:
  DigitEntry* inner_;
};

}  // namespace zel::core
