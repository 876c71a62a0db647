#pragma once
// The panel hub: what every feature of the panel is given. It holds the panel
// state, the files, the paths and the tuner-data library; it is the panel
// window's procedure, which decodes a message, applies the command gates and
// hands the input to its owner through the Dispatcher; and it offers the
// services the features share: the TV link exactly as the command table
// lists it, the media player and schedule windows, posting and sending to the
// panel itself, the panel's timers with the table's periods, and the roles.
//
// Features never see each other: where one needs another's operation, that
// operation is a role or a command sent to the panel.
//
// Everything runs on the panel's one thread. While the panel waits in one of
// its own sends, another program's sent command may arrive (handle() is
// re-entered); the hub keeps no state across a send.
//
// Lifetime: the platform and the roles outlive the hub; the hub outlives the
// panel window (the composition root destroys the window first).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/ini/profile_store.h"
#include "panel/core/commands.h"
#include "panel/core/dispatcher.h"
#include "panel/core/panel_state.h"
#include "panel/core/roles/channel_list_window.h"
#include "panel/core/roles/dialogs.h"
#include "panel/core/roles/digit_entry.h"
#include "panel/core/roles/display.h"
#include "panel/core/roles/mixer.h"
#include "panel/core/roles/tray_icon.h"
#include "panel/platform/platform.h"
#include "panel/tuning/tuner_binding.h"

namespace zel::core {

// Where the panel found its files at start.
struct PanelPaths {
  std::string install_directory;  // win.ini [AP] 222APDirectory, may be empty
  std::string skin_file;          // install directory + "\" + [AP] ZelPanelIniFile
  std::string settings_file;      // install directory + "\" + [AP] ZelSettingIniFile
};

// The roles the features call; each outlives the hub.
struct PanelRoles {
  Display& display;
  ChannelListWindow& channel_list;
  Mixer& mixer;
  Dialogs& dialogs;
  TrayIcon& tray;
  DigitEntry& digits;
};

class Panel final : public platform::WindowHandler {
 public:
  Panel(const platform::Platform& platform, const PanelRoles& roles);
  Panel(const Panel&) = delete;
  Panel& operator=(const Panel&) = delete;

  // The panel window procedure. After the shutdown sequence no command is
  // handled any more (a command still queued is dropped).
  std::optional<std::intptr_t> handle(platform::WindowId self,
                                      const platform::Message& message) override;

  const platform::Platform& platform() const { return platform_; }
  Dispatcher& dispatcher() { return dispatcher_; }
  PanelState& state() { return state_; }
  const PanelState& state() const { return state_; }
  Display& display() { return roles_.display; }
  ChannelListWindow& channel_list() { return roles_.channel_list; }
  Mixer& mixer() { return roles_.mixer; }
  Dialogs& dialogs() { return roles_.dialogs; }
  TrayIcon& tray() { return roles_.tray; }
  DigitEntry& digits() { return roles_.digits; }

  // ---- files. open_files reads the paths from win.ini and opens the skin
  // and settings files; settings() and skin_file() are valid after it.
  void open_files();
  const PanelPaths& paths() const { return paths_; }
  bool files_open() const { return settings_ != nullptr; }
  ProfileStore& settings() { return *settings_; }
  ProfileStore& skin_file() { return *skin_; }
  ProfileStore& win_ini() { return platform_.profiles.win_ini(); }

  // ---- the tuner-data library, bound for the rest of the process once
  // start-up got past it; null before.
  void keep_tuner(TunerLibrary library) { tuner_ = std::move(library); }
  const TunerLibrary* tuner() const { return tuner_ ? &*tuner_ : nullptr; }

  // ---- the TV link
  // Looks the TV window up and keeps the result in state().tvWindow.
  platform::WindowId find_tv_window();
  // Gives the TV window a command the way the protocol lists it. kSend and
  // kPost look the window up first; kPostKept uses state().tvWindow. A
  // missing window loses the command.
  void tv_command(CommandId command, std::int32_t argument, TvDelivery delivery);
  // The same without a new lookup, for a step that has just looked the
  // window up itself.
  void tv_command_to(platform::WindowId tv, CommandId command, std::int32_t argument,
                     TvDelivery delivery);
  // Asks the TV window whether FM is available (42227, Send); the answer
  // comes back as a command inside the send.
  void ask_fm_available() { tv_command(tv::kAskFm, 0, TvDelivery::kSend); }
  // Starts video.ex_ from the install folder, without waiting for it.
  void start_tv_program(platform::Show show);
  // Puts the panel and the TV window into the band [vorne] AlwaysOnTop asks
  // for; a missing window is skipped.
  void apply_topmost();

  // ---- the other programs
  // Gives the media player window a command the way the protocol lists it
  // (Post or Send by number), only when the window exists.
  void player_command(CommandId command, std::int32_t argument);
  // The schedule window: any class, its title a skin caption.
  platform::WindowId find_schedule_window();
  // Tells the schedule window a recording stopped (message 42224, posted to
  // the lookup result even when the window is not found).
  void post_schedule_recording_stopped();

  // ---- the panel itself
  void post_to_self(CommandId command, std::int32_t argument = 0);
  void send_to_self(CommandId command, std::int32_t argument = 0);
  // The command of the stored [HovraCrossbar] InputSource, nullopt for a
  // value outside 1..5.
  std::optional<CommandId> stored_source_command();
  void post_stored_source_command();
  // [vorne] UseFullScan is exactly "TRUE".
  bool use_full_scan();

  // The channel list of the side wing follows a change of band or list while
  // the wing is open.
  void refill_channel_list_if_open() {
    if (state_.leftListOpen) roles_.channel_list.refill();
  }

  // ---- timers of the panel window, with the period of the timer table.
  void start_timer(std::uint32_t id);
  // The same with another period than the table's, for a timer whose owner
  // changes it while it runs.
  void start_timer(std::uint32_t id, std::uint32_t period_ms);
  void stop_timer(std::uint32_t id);

 private:
  platform::Platform platform_;
  PanelRoles roles_;
  Dispatcher dispatcher_;
  PanelState state_;
  PanelPaths paths_;
  std::unique_ptr<ProfileStore> settings_;
  std::unique_ptr<ProfileStore> skin_;
  std::optional<TunerLibrary> tuner_;
};

}  // namespace zel::core
