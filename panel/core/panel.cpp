/*
 * Routes the panel window's messages to their owners and provides the services the features share.
 * handle() stores the window on create and drops every command once the shutdown flag is set. It
 * then applies passes_command_gates with the time-shift and recording flags, and hands commands,
 * timers and other messages to the Dispatcher. open_files must run before any call that
 * dereferences settings_ or skin_, such as stored_source_command, use_full_scan, apply_topmost or
 * find_schedule_window. The other services address the window kept in state_.panelWindow or look
 * another program's window up, then send or post by command or delivery.
 */
#include "panel/core/panel.h"

#include <cassert>

#include "panel/core/skin_keys.h"
#include "panel/tuning/settings_keys.h"

namespace zel::core {

using platform::Message;
using platform::WindowId;
namespace wm = platform::wm;

Panel::Panel(const platform::Platform& platform, const PanelRoles& roles)
    : platform_(platform), roles_(roles) {}

std::optional<std::intptr_t> Panel::handle(WindowId self, const Message& message) {
  switch (message.id) {
    case wm::kCreate:
      // Stored before dispatch, so the kCreate handler can read the window from the state.
      state_.panelWindow = self;
      return dispatcher_.message(message);
    case wm::kCommand: {
      // The shutdown sequence has released what the handlers use, and a
      // source command queued behind Close would start the TV program again.
      if (state_.shutDown) return 0;
      const CommandId command = platform::command_of(message);
      // A command the gates reject still answers 0, as a handled one does; only a command no owner
      // takes gives nullopt.
      if (!passes_command_gates(command, state_.timeShift, state_.recording)) return 0;
      if (dispatcher_.command(command, platform::argument_of(message))) return 0;
      return std::nullopt;
    }
    case wm::kTimer:
      if (dispatcher_.timer(static_cast<std::uint32_t>(message.wparam))) return 0;
      return std::nullopt;
    default:
      return dispatcher_.message(message);
  }
}

// ---------------------------------------------------------------- files

void Panel::open_files() {
  ProfileStore& ini = win_ini();
  paths_.install_directory = settings::read(ini, settings::win_ini::kInstallDirectory);
  platform_.process.set_current_directory(paths_.install_directory);
  // Example: install directory D:\Apps and PanelIniFile panel.ini give D:\Apps\panel.ini.
  paths_.skin_file =
      paths_.install_directory + "\\" + settings::read(ini, settings::win_ini::kPanelIniFile);
  paths_.settings_file =
      paths_.install_directory + "\\" + settings::read(ini, settings::win_ini::kSettingIniFile);
  skin_ = platform_.profiles.open_profile(paths_.skin_file);
  settings_ = platform_.profiles.open_profile(paths_.settings_file);
}

// ---------------------------------------------------------------- TV link

WindowId Panel::find_tv_window() {
  // Every lookup overwrites the kept window, with null when no TV window is found.
  state_.tvWindow = platform_.windows.find_window(windows::kTvClass, windows::kTvTitle);
  return state_.tvWindow;
}

void Panel::tv_command(CommandId command, std::int32_t argument, TvDelivery delivery) {
  // kPostKept reuses the window of the last lookup, which may be null or no longer exist.
  const WindowId tv = delivery == TvDelivery::kPostKept ? state_.tvWindow : find_tv_window();
  tv_command_to(tv, command, argument, delivery);
}

void Panel::tv_command_to(WindowId tv, CommandId command, std::int32_t argument,
                          TvDelivery delivery) {
  // The assert only checks in builds without NDEBUG.
  assert((tv_deliveries(command) & static_cast<std::uint8_t>(delivery)) != 0 &&
         "a TV command given another way than the protocol lists");
  const Message m = platform::command_message(command, argument);
  if (delivery == TvDelivery::kSend) {
    platform_.windows.send_message(tv, m);
  } else {
    platform_.windows.post_message(tv, m);
  }
}

void Panel::start_tv_program(platform::Show show) {
  std::string folder = paths_.install_directory;
  // An empty install directory falls back to the current directory.
  if (folder.empty()) folder = platform_.process.current_directory();
  // The current directory of a drive's root ends in a separator already.
  if (folder.empty() || (folder.back() != '\\' && folder.back() != '/')) folder += '\\';
  std::string program = folder + std::string(windows::kTvProgramFile);
  // Unquoted, a folder with blanks ("C:\Program Files\...") would make the
  // system try "C:\Program" first.
  if (program.find(' ') != std::string::npos) program = "\"" + program + "\"";
  platform_.process.win_exec(program, show);
}

void Panel::apply_topmost() {
  const bool topmost = settings::read(*settings_, settings::vorne::kAlwaysOnTop) == settings::kTrue;
  const auto band = topmost ? platform::ZBand::kTopmost : platform::ZBand::kNormal;
  // Before panelWindow is set, only the TV window is moved.
  if (state_.panelWindow) platform_.windows.set_z_band(state_.panelWindow, band);
  if (const WindowId tv = find_tv_window()) platform_.windows.set_z_band(tv, band);
}

// ---------------------------------------------------------------- other programs

void Panel::player_command(CommandId command, std::int32_t argument) {
  const WindowId player = platform_.windows.find_window(windows::kPlayerClass, windows::kPlayerTitle);
  if (!player) return;
  const Message m = platform::command_message(command, argument);
  // These three are sent, so the panel waits for the player; every other command is posted.
  switch (command) {
    case player::kToStart:
    case player::kStop:
    case player::kSeek:
      platform_.windows.send_message(player, m);
      break;
    default:
      platform_.windows.post_message(player, m);
      break;
  }
}

WindowId Panel::find_schedule_window() {
  const std::string title =
      skin_->read_text(skin_keys::kPanel, windows::kScheduleTitleKey, windows::kScheduleTitleDefault,
                       windows::kScheduleTitleBuffer);
  return platform_.windows.find_window(std::nullopt, title);
}

void Panel::post_schedule_recording_stopped() {
  platform_.windows.post_message(find_schedule_window(), Message{schedule::kRecordingStopped, 0, 0});
}

// ---------------------------------------------------------------- the panel itself

void Panel::post_to_self(CommandId command, std::int32_t argument) {
  platform_.windows.post_message(state_.panelWindow, platform::command_message(command, argument));
}

void Panel::send_to_self(CommandId command, std::int32_t argument) {
  platform_.windows.send_message(state_.panelWindow, platform::command_message(command, argument));
}

std::optional<CommandId> Panel::stored_source_command() {
  // Example: a stored 4 gives kSourceAirTv.
  switch (settings::read(*settings_, settings::crossbar::kInputSource)) {
    case 1: return cmd::kSourceAvIn;
    case 2: return cmd::kSourceSVideo;
    case 3: return cmd::kSourceCableTv;
    case 4: return cmd::kSourceAirTv;
    case 5: return cmd::kSourceFmRadio;
    default: return std::nullopt;
  }
}

void Panel::post_stored_source_command() {
  if (const auto command = stored_source_command()) post_to_self(*command);
}

bool Panel::use_full_scan() {
  return settings::read(*settings_, settings::vorne::kUseFullScan) == settings::kTrue;
}

void Panel::start_timer(std::uint32_t id) {
  const PanelTimer* row = panel_timer(id);
  assert(row != nullptr && "a timer the table does not list");
  // The table's period applies; the overload below lets the owner choose another.
  platform_.timers.set_timer(state_.panelWindow, id, row->period_ms);
}

void Panel::start_timer(std::uint32_t id, std::uint32_t period_ms) {
  assert(panel_timer(id) != nullptr && "a timer the table does not list");
  platform_.timers.set_timer(state_.panelWindow, id, period_ms);
}

// Stops the timer on the window kept in the state, so it must run while panelWindow still names
// the panel.
void Panel::stop_timer(std::uint32_t id) { platform_.timers.kill_timer(state_.panelWindow, id); }

}  // namespace zel::core
