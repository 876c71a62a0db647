#pragma once
// Null implementations of the roles, for a panel without the area behind a
// role. Each call is a refusal: it goes to the Refusal given at construction
// with the role and operation ("Mixer::open") and answers what a panel
// without that area has (no mixer, the default panel size, no button, no
// tooltips). Tests give a Refusal that fails the test, so a call nobody
// expected shows at once; the program gives one that lets it pass.
#include <functional>
#include <string_view>

#include "panel/core/roles/channel_list_window.h"
#include "panel/core/roles/dialogs.h"
#include "panel/core/roles/digit_entry.h"
#include "panel/core/roles/display.h"
#include "panel/core/roles/mixer.h"
#include "panel/core/roles/tray_icon.h"

namespace zel::core {

using Refusal = std::function<void(std::string_view operation)>;

// Holds the Refusal for one null role; its constructor is protected, so it exists only as a base
// of the Null classes.
class NullRole {
 protected:
  explicit NullRole(Refusal refusal) : refusal_(std::move(refusal)) {}
  // An empty Refusal is skipped, so a null role built with nullptr or a default std::function
  // answers its defaults without reporting anything. Every caller passes a string literal, so the
  // view stays valid after the call.
  void refuse(std::string_view operation) const {
    if (refusal_) refusal_(operation);
  }

 private:
  Refusal refusal_;
};

class NullDisplay : public Display, NullRole {
 public:
  explicit NullDisplay(Refusal refusal) : NullRole(std::move(refusal)) {}
  void load_skin_layout() override { refuse("Display::load_skin_layout"); }
  platform::Size panel_size() override {
    refuse("Display::panel_size");
    // The same fallback size the skin uses when the skin file names none: 547 by 176.
    return kDefaultPanelSize;
  }
  void apply_down_wing_layout(int) override { refuse("Display::apply_down_wing_layout"); }
  void apply_window_outline(int, int) override { refuse("Display::apply_window_outline"); }
  bool fit_window_to_wing_state(int) override {
    refuse("Display::fit_window_to_wing_state");
    // False is the documented answer for a wing state the layout has no size for, so here no wing
    // state fits.
    return false;
  }
  void load_skin_bitmaps(int, int) override { refuse("Display::load_skin_bitmaps"); }
  void release_skin_bitmaps() override { refuse("Display::release_skin_bitmaps"); }
  void build_tooltips() override { refuse("Display::build_tooltips"); }
  bool has_tooltips() override {
    refuse("Display::has_tooltips");
    // No tooltip control, even after build_tooltips; nothing is remembered between calls.
    return false;
  }
  void destroy_tooltips() override { refuse("Display::destroy_tooltips"); }
  void show_source_lamp(int) override { refuse("Display::show_source_lamp"); }
  void show_plate(int) override { refuse("Display::show_plate"); }
  void show_channel_number(int) override { refuse("Display::show_channel_number"); }
  void show_fm_frequency(int, int) override { refuse("Display::show_fm_frequency"); }
  void show_volume() override { refuse("Display::show_volume"); }
  void show_mute_images(bool) override { refuse("Display::show_mute_images"); }
  void show_capture_time(std::int32_t) override { refuse("Display::show_capture_time"); }
  void show_file_size(std::int32_t) override { refuse("Display::show_file_size"); }
  void set_knob_from_time(std::int32_t) override { refuse("Display::set_knob_from_time"); }
  void show_clock() override { refuse("Display::show_clock"); }
  void use_channel_captions() override { refuse("Display::use_channel_captions"); }
  void use_frequency_captions() override { refuse("Display::use_frequency_captions"); }
  int button_at(platform::Point) override {
    refuse("Display::button_at");
    // kNoButton (255) is the value Display defines for no button under the point.
    return kNoButton;
  }
  CommandId button_command(int) override {
    refuse("Display::button_command");
    // 0 is the command Display documents for no button.
    return 0;
  }
  void draw_button(int, int) override { refuse("Display::draw_button"); }
  VolumeBarHit volume_bar_at(platform::Point) override {
    refuse("Display::volume_bar_at");
    // A value-initialised hit: inside is false and there is no volume.
    return {};
  }
  void show_cursor(CursorRole) override { refuse("Display::show_cursor"); }
  void invalidate() override { refuse("Display::invalidate"); }
  void paint_panel() override { refuse("Display::paint_panel"); }
  void on_paint() override { refuse("Display::on_paint"); }
};

class NullMixer final : public Mixer, NullRole {
 public:
  explicit NullMixer(Refusal refusal) : NullRole(std::move(refusal)) {}
  bool open() override {
    refuse("Mixer::open");
    // No mixer was opened.
    return false;
  }
  void set_up_for_country() override { refuse("Mixer::set_up_for_country"); }
  void set_volume(int) override { refuse("Mixer::set_volume"); }
  void set_input_line_control(int) override { refuse("Mixer::set_input_line_control"); }
  void set_balance(int) override { refuse("Mixer::set_balance"); }
  void set_bass(int) override { refuse("Mixer::set_bass"); }
  void set_treble(int) override { refuse("Mixer::set_treble"); }
};

class NullDialogs final : public Dialogs, NullRole {
 public:
  explicit NullDialogs(Refusal refusal) : NullRole(std::move(refusal)) {}
  void run_country_dialog() override { refuse("Dialogs::run_country_dialog"); }
  void run_settings_sheet() override { refuse("Dialogs::run_settings_sheet"); }
  void run_audio_dialog() override { refuse("Dialogs::run_audio_dialog"); }
  void notify_tv_page(CommandId) override { refuse("Dialogs::notify_tv_page"); }
  void audio_dialog_done() override { refuse("Dialogs::audio_dialog_done"); }
  void video_standard_done() override { refuse("Dialogs::video_standard_done"); }
  int run_modal(int, dialog::DialogController&) override {
    refuse("Dialogs::run_modal");
    // kRunFailed is the run_modal answer for a dialog that could not run; the controller is never
    // touched.
    return dialog::kRunFailed;
  }
};

class NullTrayIcon final : public TrayIcon, NullRole {
 public:
  explicit NullTrayIcon(Refusal refusal) : NullRole(std::move(refusal)) {}
  void add() override { refuse("TrayIcon::add"); }
  void remove() override { refuse("TrayIcon::remove"); }
  void open_menu() override { refuse("TrayIcon::open_menu"); }
};

class NullDigitEntry final : public DigitEntry, NullRole {
 public:
  explicit NullDigitEntry(Refusal refusal) : NullRole(std::move(refusal)) {}
  void reset() override { refuse("DigitEntry::reset"); }
};

}  // namespace zel::core
