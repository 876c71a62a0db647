// Process start-up, the window start-up and shutdown sequences, the ways to
// end, standby and wake, and the device watch.
#include "panel/core/life_cycle.h"

#include <string>

#include "panel/core/skin_keys.h"
#include "panel/tuning/settings_keys.h"
#include "panel/tuning/settings_seeding.h"

namespace zel::core {

using platform::Message;
using platform::PowerFeature;
using platform::Show;
using platform::WindowId;
namespace wm = platform::wm;

namespace {

// The owner name passed with every handler the constructor registers with the dispatcher.
constexpr std::string_view kOwner = "life cycle";

// Suspended in this order; restored in the same order.
constexpr PowerFeature kPowerOrder[] = {PowerFeature::kPowerOff, PowerFeature::kLowPower,
                                       PowerFeature::kScreenSaver};

constexpr int kPanelBottomMargin = 40;

}  // namespace

// Registers every input this class handles with the panel's dispatcher. Each handler captures
// this, so the object must stay alive for as long as the panel window can still receive these
// messages, commands and timers.
LifeCycle::LifeCycle(Panel& panel) : panel_(panel), platform_(panel.platform()) {
  Dispatcher& d = panel.dispatcher();
  // The window is read from the state rather than the message: Panel::handle stores it in
  // panelWindow before it dispatches kCreate.
  d.own_message(kOwner, wm::kCreate, [this](const Message&) {
    on_create(panel_.state().panelWindow);
    return std::intptr_t{0};
  });
  d.own_message(kOwner, wm::kDestroy, [this](const Message&) {
    on_destroy();
    return std::intptr_t{0};
  });
  d.own_message(kOwner, wm::kHotKey, [this](const Message& m) {
    on_hotkey(static_cast<int>(m.wparam));
    return std::intptr_t{0};
  });
  d.own_message(kOwner, wm::kDeviceChange, [this](const Message&) {
    // A device change only arms the watch timer; whether the TV window is gone is checked on its
    // tick.
    on_device_change();
    return std::intptr_t{1};  // TRUE: the panel grants every device request
  });
  d.own_command(kOwner, cmd::kClose, [this](CommandId, std::int32_t) { on_close(); });
  d.own_command(kOwner, cmd::kClosePanel, [this](CommandId, std::int32_t) { on_close_panel(); });
  d.own_command(kOwner, cmd::kStandby, [this](CommandId, std::int32_t) { on_standby(); });
  // Each tick redraws the clock; start() arms this timer and on_destroy stops it.
  d.own_timer(kOwner, timer::kClock, [this] { panel_.display().show_clock(); });
  d.own_timer(kOwner, timer::kDeviceWatch, [this] { on_device_watch_tick(); });
}

// ---------------------------------------------------------------- process

std::optional<int> LifeCycle::start() {
  // Power features are suspended first, so each early return below can decide whether to put them
  // back.
  suspend_power_features();
  // Must come before anything that reads the files: stored_source_command, the AlwaysOnTop read
  // below and on_create all dereference the stores opened here.
  panel_.open_files();

  // Binding asks the library for its country count once; it holds for the run.
  TunerBindResult bound = bind_tuner_library(platform_.libraries);
  if (!bound) {
    // No window exists yet, so the box has no owner; the process then ends with code 0 after
    // restoring the features it switched off.
    platform_.message_boxes.show_message_box(platform::MessageBoxRequest{
        platform::kNoWindow, std::string(kTunerLibraryMissingText), std::nullopt, platform::mb::kOk});
    return end_early(0, true);
  }
  // The count is read before keep_tuner, because that call moves the library out of bound.
  state().countryCount = bound.library->country_count();
  panel_.keep_tuner(std::move(*bound.library));

  Display& display = panel_.display();
  display.load_skin_layout();
  display.apply_down_wing_layout(0);

  // Hand over to a panel that already runs. Its own start suspended the power
  // features, so this process found them off and has nothing to put back.
  if (const WindowId running = platform_.windows.find_window(windows::kPanelClass, windows::kPanelTitle)) {
    platform_.windows.set_foreground_window(running);
    platform_.windows.show_window(running, Show::kRestore);
    // The running panel gets the source command this process's settings store, posted so this
    // process does not wait on it.
    if (const auto command = panel_.stored_source_command()) {
      platform_.windows.post_message(running, platform::command_message(*command, 0));
    }
    return end_early(0, false);
  }

  if (!platform_.windows.register_window_class(platform::WindowClassSpec{
          std::string(windows::kPanelClass), 0, resources::kPanelIcon, resources::kArrowCursor,
          std::string(windows::kPanelMenuName)})) {
    return end_early(0, true);
  }

  const platform::Size size = display.panel_size();
  const platform::Size screen = platform_.windows.screen_size();
  // Centred horizontally, above the bottom margin: a 1024x768 screen and a 400x100 panel give x =
  // 512 - 200 = 312 and y = 768 - 100 - 40 = 628.
  const platform::Point origin{screen.width / 2 - size.width / 2,
                               screen.height - size.height - kPanelBottomMargin};
  const WindowId window = platform_.windows.create_window(
      platform::WindowSpec{0, std::string(windows::kPanelClass), std::string(windows::kPanelTitle),
                           platform::ws::kPopup, platform::Rect::from_origin(origin, size),
                           platform::kNoWindow},
      panel_);
  if (!window) return end_early(0, true);

  // Any value other than settings::kTrue leaves the window in the normal band.
  const bool topmost = settings::read(panel_.settings(), settings::vorne::kAlwaysOnTop) == settings::kTrue;
  platform_.windows.set_z_band(window, topmost ? platform::ZBand::kTopmost : platform::ZBand::kNormal);
  // start_timer arms the clock with the table's period on state().panelWindow, the window the
  // kCreate path stored.
  panel_.start_timer(timer::kClock);
  platform_.windows.update_window(window);
  platform_.loop.load_accelerators(resources::kAccelerators);
  panel_.mixer().set_input_line_control(0);
  platform_.hot_keys.register_hot_key(window, kStandbyHotKey,
                                      platform::hotkey::kModControl | platform::hotkey::kModAlt,
                                      platform::hotkey::kVkF4);
  return std::nullopt;
}

int LifeCycle::run() {
  if (const auto early = start()) return *early;
  return platform_.loop.run();
}

// Only a feature that reads exactly 1 is switched off and marked; a failed read is kept as
// nullopt, which never equals 1. Example: power-off reads 1, so it is set to 0 and marked, while
// low power reading 0 is left as it is and unmarked.
void LifeCycle::suspend_power_features() {
  for (PowerFeature f : kPowerOrder) {
    // The enum value indexes the three-slot arrays, so each feature in kPowerOrder must have a
    // value from 0 to 2.
    const int i = static_cast<int>(f);
    saved_power_[i] = platform_.power.get_active(f);
    if (saved_power_[i] == 1) {
      platform_.power.set_active(f, 0);
      suspended_power_[i] = true;
    }
  }
}

// Only what was read goes back: a value the start could not read is the
// user's, and writing a guess over it would change a stored setting.
void LifeCycle::restore_power_features() {
  for (PowerFeature f : kPowerOrder) {
    // Every feature read at start is written back, including one that start did not switch off,
    // which gets its own value again.
    if (const std::optional<int> saved = saved_power_[static_cast<int>(f)]) {
      platform_.power.set_active(f, *saved);
    }
  }
}

// A start that fails puts back what it switched off: the switches are stored
// for the user, and without the panel nothing would ever restore them.
void LifeCycle::restore_suspended_power_features() {
  for (PowerFeature f : kPowerOrder) {
    const int i = static_cast<int>(f);
    // suspended_power_ is only set where the saved value was 1, so a value is present here and 1
    // is written back.
    if (suspended_power_[i]) platform_.power.set_active(f, *saved_power_[i]);
  }
}

int LifeCycle::end_early(int exit_code, bool restore_power) {
  if (restore_power) restore_suspended_power_features();
  return exit_code;
}

// ---------------------------------------------------------------- window

void LifeCycle::on_create(WindowId self) {
  PanelState& s = state();
  s.panelWindow = self;
  ProfileStore& skin = panel_.skin_file();
  skin.read_int(skin_keys::kPanel, skin_keys::kHavePanel, 1);
  s.skinSet = skin.read_int(skin_keys::kPanel, skin_keys::kPanelNow, 1);

  Display& display = panel_.display();
  display.apply_window_outline(wing::kClosed, s.skinSet);
  display.load_skin_bitmaps(wing::kClosed, s.skinSet);
  display.load_skin_layout();
  display.build_tooltips();
  panel_.tray().add();

  // The settings seeding also forces [vorne] UseFullScan off without a
  // fully-scan list; nothing above reads the settings file, so that write
  // may come after the skin steps.
  settings::SeedingHooks seeding;
  // Called by the seeding once it has deleted the audio sections: the mixer is opened again and
  // whether that worked is kept in the state.
  seeding.audio_sections_deleted = [this] { state().mixerAvailable = panel_.mixer().open(); };
  seeding.choose_country = [this] {
    panel_.dialogs().run_country_dialog();
    panel_.mixer().set_up_for_country();
  };
  const settings::SeedingResult seeded = settings::seed_settings(panel_.settings(), seeding);
  s.brightness = seeded.picture.brightness;
  s.contrast = seeded.picture.contrast;
  s.hue = seeded.picture.hue;
  s.saturation = seeded.picture.saturation;
  s.channel.ranges = seeded.ranges;

  s.volume = seeded.volume;
  panel_.mixer().set_volume(s.volume);
  display.show_volume();
  s.muted = false;
  display.show_mute_images(false);

  // Posted, so the source command runs from the message loop after on_create has returned.
  panel_.post_stored_source_command();

  s.standby = false;
  platform_.windows.show_window(self, Show::kShow);
  s.panelShown = true;
  platform_.windows.set_foreground_window(self);
}

void LifeCycle::on_destroy() {
  // A Close queued behind the first one would run the sequence again on
  // resources it has already released.
  if (state().shutDown) return;
  // Set before anything is released, so a re-entry during the sequence returns at once;
  // Panel::handle also drops every command from here on.
  state().shutDown = true;
  panel_.stop_timer(timer::kClock);
  panel_.display().destroy_tooltips();
  panel_.channel_list().destroy();
  panel_.tray().remove();
  panel_.display().release_skin_bitmaps();
  restore_power_features();
  platform_.windows.post_quit(0);
}

// ---------------------------------------------------------------- endings

void LifeCycle::on_close() {
  if (state().any_automatic_scan()) return;
  ProfileStore& store = panel_.settings();
  settings::write(store, settings::video_proc_amp::kBrightness, state().brightness);
  settings::write(store, settings::video_proc_amp::kContrast, state().contrast);
  settings::write(store, settings::video_proc_amp::kHue, state().hue);
  settings::write(store, settings::video_proc_amp::kSaturation, state().saturation);
  platform_.windows.post_message(panel_.find_tv_window(), Message{wm::kClose, 0, 0});
  // Sent, not posted: the shutdown sequence in on_destroy has finished by the time on_close
  // returns.
  platform_.windows.send_message(state().panelWindow, Message{wm::kDestroy, 0, 0});
}

void LifeCycle::on_close_panel() {
  if (state().any_automatic_scan()) return;
  // Unlike Close, this writes no picture values and tells the TV window nothing.
  platform_.windows.destroy_window(state().panelWindow);
}

void LifeCycle::on_device_change() { panel_.start_timer(timer::kDeviceWatch); }

void LifeCycle::on_device_watch_tick() {
  // While the TV window exists a tick does nothing; once it is gone, Close is posted, which saves
  // the picture values and shuts the panel down unless an automatic scan runs.
  if (!panel_.find_tv_window()) panel_.post_to_self(cmd::kClose);
}

// ---------------------------------------------------------------- standby

void LifeCycle::on_standby() {
  PanelState& s = state();
  if (s.any_automatic_scan()) return;
  const WindowId panel = s.panelWindow;
  // Both branches hide the panel and enter standby; only with a TV window found is that window
  // also told to close, by a post.
  if (const WindowId tv = panel_.find_tv_window()) {
    s.panelShown = false;
    platform_.windows.show_window(panel, Show::kHide);
    s.standby = true;
    platform_.windows.post_message(tv, Message{wm::kClose, 0, 0});
  } else {
    platform_.windows.show_window(panel, Show::kHide);
    s.panelShown = false;
    s.standby = true;
  }
  // With the side wing's list open, its wing command is sent, so it is handled before the list
  // window is hidden.
  if (s.leftListOpen) panel_.send_to_self(cmd::kChannelListWing);
  panel_.channel_list().show(false);
}

void LifeCycle::on_hotkey(int id) {
  if (id != kStandbyHotKey) return;
  PanelState& s = state();
  if (s.recording || s.cableScan || s.airScan || s.preview || s.timeShift || s.fmScan ||
      s.fullScan || s.busy) {
    return;
  }
  const WindowId panel = s.panelWindow;
  if (s.standby) {
    platform_.windows.show_window(panel, Show::kShow);
    platform_.windows.post_message(panel, Message{wm::kPaint, 0, 0});
    s.panelShown = true;
    platform_.windows.set_foreground_window(panel);
    panel_.post_stored_source_command();
  } else {
    // The standby command goes through the command gates and on_standby, either of which may stop
    // it; the two lines after it hide the panel regardless, with standby then left false.
    panel_.send_to_self(cmd::kStandby);
    s.panelShown = false;
    platform_.windows.show_window(panel, Show::kHide);
  }
}

}  // namespace zel::core
