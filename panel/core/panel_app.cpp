/*
 * Routes the panel window's messages and commands, and gives every area the helpers for talking to
 * the TV window, the media player, the schedule window and the panel itself. handle() turns each
 * window message into one on_* call; commands first pass the time-shift and recording gates, then
 * a range table picks a member handler, and commands with no entry fall through to the default
 * window procedure. The TV window's last lookup is kept in state_.tvWindow, so a kPostKept
 * delivery depends on an earlier lookup. The settings and skin helpers dereference settings_ and
 * skin_, so they need start() to have read them first.
 */
#include "panel/core/panel_app.h"

#include <algorithm>
#include <cassert>
#include <iterator>

#include "panel/core/skin_keys.h"
#include "panel/tuning/settings_keys.h"

namespace zel::core {

using platform::Message;
using platform::WindowId;
namespace wm = platform::wm;

// The panel window's command table. Commands listed with on_other_command are
// the panel's own but handled in other areas (through PanelHooks); numbers
// not listed have no handler at all (the open-list button 40117, the
// captured-file list, anything unknown).
struct PanelApp::Route {
  // Inclusive range of command numbers; a single command has first equal to last.
  CommandId first;
  CommandId last;
  Handler handler;
};

// Linear scan of a table built once. find_if stops at the first range that holds the number, so an
// earlier entry wins where ranges overlap. Because a range such as kVolumeDown..kMinimize covers
// every number between its ends, a new command numbered inside one is routed to on_other_command
// unless an entry above it lists that command.
const PanelApp::Route* PanelApp::route_of(CommandId command) {
  static constexpr Route kRoutes[] = {
      // Life cycle.
      {cmd::kClose, cmd::kClose, &PanelApp::on_close},
      {cmd::kClosePanel, cmd::kClosePanel, &PanelApp::on_close_panel},
      {cmd::kStandby, cmd::kStandby, &PanelApp::on_standby},
      // Input sources.
      {cmd::kSourceAvIn, cmd::kSourceSVideo, &PanelApp::on_video_source},
      {cmd::kSourceAirTv, cmd::kSourceAirTv, &PanelApp::on_tuner_source},
      {cmd::kSourceCableTv, cmd::kSourceCableTv, &PanelApp::on_tuner_source},
      {cmd::kSourceFmRadio, cmd::kSourceFmRadio, &PanelApp::on_fm_source},
      {cmd::kNextSource, cmd::kNextSource, &PanelApp::on_next_source},
      {cmd::kAirCableSwitch, cmd::kAirCableSwitch, &PanelApp::on_air_cable_switch},
      {cmd::kReselectSource, cmd::kReselectSource, &PanelApp::on_reselect_source},
      // From the TV window and the other programs.
      {cmd::kRequestDone, cmd::kRequestDone, &PanelApp::on_request_done},
      {cmd::kScanEnded, cmd::kScanEnded, &PanelApp::on_scan_ended},
      {cmd::kTunedReport, cmd::kTunedReport, &PanelApp::on_tuned_report},
      {cmd::kFmAnswer, cmd::kFmAnswer, &PanelApp::on_fm_answer},
      {cmd::kAudioModes, cmd::kAudioModes, &PanelApp::on_audio_modes},
      {cmd::kRecordingState, cmd::kRecordingState, &PanelApp::on_recording_state},
      {cmd::kCaptureTime, cmd::kCaptureTime, &PanelApp::on_capture_time},
      {cmd::kFileSize, cmd::kFileSize, &PanelApp::on_file_size},
      {cmd::kCaptureEnded, cmd::kCaptureEnded, &PanelApp::on_capture_ended},
      {cmd::kSnapshotDone, cmd::kSnapshotDone, &PanelApp::on_snapshot_done},
      {cmd::kTimeShiftSeconds, cmd::kTimeShiftSeconds, &PanelApp::on_time_shift_seconds},
      {cmd::kTimeShiftMarker, cmd::kTimeShiftMarker, &PanelApp::on_time_shift_marker},
      {cmd::kPreviewEnded, cmd::kPreviewEnded, &PanelApp::on_preview_ended},
      {cmd::kFullScreenReport, cmd::kFullScreenReport, &PanelApp::on_full_screen_report},
      {cmd::kAudioDialogDone, cmd::kAudioDialogDone, &PanelApp::on_audio_dialog_done},
      {cmd::kVideoStandardDone, cmd::kVideoStandardDone, &PanelApp::on_video_standard_done},
      {cmd::kRecordPageValueA, cmd::kRecordPageValueB, &PanelApp::on_record_page_value},
      {cmd::kLineVolume, cmd::kLineVolume, &PanelApp::on_line_volume},
      {cmd::kScheduleClosed, cmd::kScheduleClosed, &PanelApp::on_schedule_closed},
      {cmd::kScheduleQuestion, cmd::kScheduleQuestion, &PanelApp::on_schedule_question},
      {cmd::kScheduleRecording, cmd::kScheduleRecording, &PanelApp::on_schedule_recording},
      {cmd::kScheduleChannel, cmd::kScheduleChannel, &PanelApp::on_schedule_channel},
      {cmd::kPlayerTimeQuestion, cmd::kPlayerTimeQuestion, &PanelApp::on_player_time_question},
      // The panel's own commands whose handlers live in other areas.
      {cmd::kShowHide, cmd::kShowHide, &PanelApp::on_other_command},
      {cmd::kAbout, cmd::kAbout, &PanelApp::on_other_command},
      {cmd::kVolumeDown, cmd::kMinimize, &PanelApp::on_other_command},
      {cmd::kAddChannel, cmd::kPlay, &PanelApp::on_other_command},
      {cmd::kToEnd, cmd::kStop, &PanelApp::on_other_command},
      {cmd::kMute, cmd::kTimeShift, &PanelApp::on_other_command},
      {cmd::kSnapshot, cmd::kNextSkin, &PanelApp::on_other_command},
      {cmd::kDigit0, cmd::kDigit9, &PanelApp::on_other_command},
      {cmd::kRecall, cmd::kRecall, &PanelApp::on_other_command},
      {cmd::kTeletext, cmd::kAudioSettings, &PanelApp::on_other_command},
      {cmd::kChannelListWing, cmd::kChannelListWing, &PanelApp::on_other_command},
      {cmd::kSoundAdjust, cmd::kFullScreen, &PanelApp::on_other_command},
      {cmd::kOpenTv, cmd::kRefillChannelList, &PanelApp::on_other_command},
  };
  // Example: the digit 3 lies inside {kDigit0, kDigit9}, so it gets on_other_command; a number
  // outside every range gives the end iterator and so nullptr.
  const auto* it = std::find_if(std::begin(kRoutes), std::end(kRoutes), [command](const Route& r) {
    return command >= r.first && command <= r.last;
  });
  return it == std::end(kRoutes) ? nullptr : it;
}

// hooks_ is kept by reference, so the hooks object must outlive the app.
PanelApp::PanelApp(const platform::Platform& platform, PanelHooks& hooks)
    : platform_(platform), hooks_(hooks) {}

PanelApp::~PanelApp() = default;

// Returns 0 for a message the panel handled and nullopt to leave it to the default window
// procedure; messages with no case here return whatever hooks_.other_message gives.
std::optional<std::intptr_t> PanelApp::handle(WindowId self, const Message& message) {
  switch (message.id) {
    case wm::kCreate:
      on_create(self);
      return 0;
    case wm::kDestroy:
      on_destroy();
      return 0;
    case wm::kCommand:
      // A command with no route gives nullopt, so the default window procedure still sees it.
      if (on_command(platform::command_of(message), platform::argument_of(message))) return 0;
      return std::nullopt;
    case wm::kTimer:
      on_timer(static_cast<std::uint32_t>(message.wparam));
      return 0;
    case wm::kHotKey:
      on_hotkey(static_cast<int>(message.wparam));
      return 0;
    case wm::kDeviceChange:
      on_device_change();
      return 1;  // TRUE: the panel grants every device request
    default:
      return hooks_.other_message(message);
  }
}

bool PanelApp::on_command(CommandId command, std::int32_t argument) {
  // A command the gates drop counts as handled and returns true, so it reaches neither a handler
  // nor the default procedure.
  if (!passes_command_gates(command, state_.timeShift, state_.recording)) return true;
  const Route* route = route_of(command);
  if (route == nullptr) return false;
  (this->*route->handler)(command, argument);
  return true;
}

void PanelApp::on_other_command(CommandId command, std::int32_t argument) {
  hooks_.other_command(command, argument);
}

// ---------------------------------------------------------------- protocol

WindowId PanelApp::find_tv_window() {
  // Overwrites the kept window even when the lookup fails, so a later kPostKept delivery goes to
  // that failed result.
  state_.tvWindow = platform_.windows.find_window(windows::kTvClass, windows::kTvTitle);
  return state_.tvWindow;
}

void PanelApp::tv_command(CommandId command, std::int32_t argument, TvDelivery delivery) {
  // Only kPostKept skips the lookup and relies on whatever the last find_tv_window stored.
  const WindowId tv = delivery == TvDelivery::kPostKept ? state_.tvWindow : find_tv_window();
  tv_command_to(tv, command, argument, delivery);
}

void PanelApp::tv_command_to(WindowId tv, CommandId command, std::int32_t argument,
                             TvDelivery delivery) {
  // TvDelivery values act as bits of the mask tv_deliveries gives for the command; the check
  // exists only in builds where assert is active.
  assert((tv_deliveries(command) & static_cast<std::uint8_t>(delivery)) != 0 &&
         "a TV command given another way than the protocol lists");
  const Message m = platform::command_message(command, argument);
  // send_message returns only after the TV window has handled the command; meanwhile handle() may
  // be re-entered by another program's sent command.
  if (delivery == TvDelivery::kSend) {
    platform_.windows.send_message(tv, m);
  } else {
    platform_.windows.post_message(tv, m);
  }
}

void PanelApp::player_command(CommandId command, std::int32_t argument) {
  // Looked up on every call; with no player window the command is dropped.
  const WindowId player = platform_.windows.find_window(windows::kPlayerClass, windows::kPlayerTitle);
  if (!player) return;
  const Message m = platform::command_message(command, argument);
  // ToStart, Stop and Seek are sent and wait for the player; every other command is posted.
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

void PanelApp::post_schedule_recording_stopped() {
  // The message is posted to the lookup result even when no schedule window was found.
  platform_.windows.post_message(find_schedule_window(),
                                 Message{schedule::kRecordingStopped, 0, 0});
}

void PanelApp::post_to_self(CommandId command, std::int32_t argument) {
  // Posting queues the command, so its handler runs after the current message returns;
  // send_to_self below runs the handler at once, nested inside the caller.
  platform_.windows.post_message(state_.panelWindow, platform::command_message(command, argument));
}

void PanelApp::send_to_self(CommandId command, std::int32_t argument) {
  platform_.windows.send_message(state_.panelWindow, platform::command_message(command, argument));
}

std::optional<CommandId> PanelApp::stored_source_command() {
  // The stored numbering differs from the source:: values: 3 selects cable TV and 4 air TV. Any
  // value outside 1..5 gives nullopt.
  switch (settings::read(*settings_, settings::crossbar::kInputSource)) {
    case 1: return cmd::kSourceAvIn;
    case 2: return cmd::kSourceSVideo;
    case 3: return cmd::kSourceCableTv;
    case 4: return cmd::kSourceAirTv;
    case 5: return cmd::kSourceFmRadio;
    default: return std::nullopt;
  }
}

void PanelApp::post_stored_source_command() {
  // Posted, so the source switch runs after the current message; with no stored value nothing is
  // posted.
  if (const auto command = stored_source_command()) post_to_self(*command);
}

void PanelApp::apply_topmost() {
  // Only the exact kTrue value counts; any other stored value gives the normal band.
  const bool topmost = settings::read(*settings_, settings::vorne::kAlwaysOnTop) == settings::kTrue;
  const auto band = topmost ? platform::ZBand::kTopmost : platform::ZBand::kNormal;
  // Before the panel window exists its id is empty and this step is skipped.
  if (state_.panelWindow) platform_.windows.set_z_band(state_.panelWindow, band);
  // The lookup also refreshes state_.tvWindow.
  if (const WindowId tv = find_tv_window()) platform_.windows.set_z_band(tv, band);
}

void PanelApp::start_tv_program(platform::Show show) {
  std::string folder = paths_.install_directory;
  // With no install directory recorded, the process's current directory is used instead.
  if (folder.empty()) folder = platform_.process.current_directory();
  // The current directory of a drive's root ends in a separator already.
  if (folder.empty() || (folder.back() != '\\' && folder.back() != '/')) folder += '\\';
  std::string program = folder + std::string(windows::kTvProgramFile);
  // Unquoted, a folder with blanks ("C:\Program Files\...") would make the
  // system try "C:\Program" first.
  if (program.find(' ') != std::string::npos) program = "\"" + program + "\"";
  platform_.process.win_exec(program, show);
}

WindowId PanelApp::find_schedule_window() {
  // The schedule window's title comes from the skin file, with the default used when the key is
  // missing.
  const std::string title =
      skin_->read_text(skin_keys::kPanel, windows::kScheduleTitleKey, windows::kScheduleTitleDefault,
                       windows::kScheduleTitleBuffer);
  // Matched by title alone; std::nullopt leaves the window class open.
  return platform_.windows.find_window(std::nullopt, title);
}

bool PanelApp::use_full_scan() {
  // As with AlwaysOnTop, only the exact kTrue value turns the full scan on.
  return settings::read(*settings_, settings::vorne::kUseFullScan) == settings::kTrue;
}

}  // namespace zel::core
