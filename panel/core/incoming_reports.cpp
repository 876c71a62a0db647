// Commands the panel window accepts from the TV program, the media player,
// the schedule program and other programs. Their values are used as sent.
#include <string>

#include "panel/core/incoming_reports.h"

#include <iterator>
#include "panel/tuning/channel_lists.h"
#include "panel/tuning/settings_keys.h"

namespace zel::core {

using platform::Message;
using platform::WindowId;

namespace {
// Every route below registers under this name, so the command table must give these commands to
// it.
constexpr std::string_view kOwner = "incoming reports";
}  // namespace

IncomingReports::IncomingReports(Panel& panel) : panel_(panel) {
  using Handler = void (IncomingReports::*)(CommandId, std::int32_t);
  struct Route {
    CommandId first;
    CommandId last;
    Handler handler;
  };
  // Each route covers first..last, so the record-page pair registers as one range and every other
  // route as a single command.
  static constexpr Route kRoutes[] = {
      {cmd::kRequestDone, cmd::kRequestDone, &IncomingReports::on_request_done},
      {cmd::kScanEnded, cmd::kScanEnded, &IncomingReports::on_scan_ended},
      {cmd::kTunedReport, cmd::kTunedReport, &IncomingReports::on_tuned_report},
      {cmd::kFmAnswer, cmd::kFmAnswer, &IncomingReports::on_fm_answer},
      {cmd::kAudioModes, cmd::kAudioModes, &IncomingReports::on_audio_modes},
      {cmd::kRecordingState, cmd::kRecordingState, &IncomingReports::on_recording_state},
      {cmd::kCaptureTime, cmd::kCaptureTime, &IncomingReports::on_capture_time},
      {cmd::kFileSize, cmd::kFileSize, &IncomingReports::on_file_size},
      {cmd::kCaptureEnded, cmd::kCaptureEnded, &IncomingReports::on_capture_ended},
      {cmd::kSnapshotDone, cmd::kSnapshotDone, &IncomingReports::on_snapshot_done},
      {cmd::kTimeShiftSeconds, cmd::kTimeShiftSeconds, &IncomingReports::on_time_shift_seconds},
      {cmd::kTimeShiftMarker, cmd::kTimeShiftMarker, &IncomingReports::on_time_shift_marker},
      {cmd::kPreviewEnded, cmd::kPreviewEnded, &IncomingReports::on_preview_ended},
      {cmd::kFullScreenReport, cmd::kFullScreenReport, &IncomingReports::on_full_screen_report},
      {cmd::kAudioDialogDone, cmd::kAudioDialogDone, &IncomingReports::on_audio_dialog_done},
      {cmd::kVideoStandardDone, cmd::kVideoStandardDone, &IncomingReports::on_video_standard_done},
      {cmd::kRecordPageValueA, cmd::kRecordPageValueB, &IncomingReports::on_record_page_value},
      {cmd::kLineVolume, cmd::kLineVolume, &IncomingReports::on_line_volume},
      {cmd::kScheduleClosed, cmd::kScheduleClosed, &IncomingReports::on_schedule_closed},
      {cmd::kScheduleQuestion, cmd::kScheduleQuestion, &IncomingReports::on_schedule_question},
      {cmd::kScheduleRecording, cmd::kScheduleRecording, &IncomingReports::on_schedule_recording},
      {cmd::kScheduleChannel, cmd::kScheduleChannel, &IncomingReports::on_schedule_channel},
      {cmd::kPlayerTimeQuestion, cmd::kPlayerTimeQuestion, &IncomingReports::on_player_time_question},
  };
  for (const Route& r : kRoutes) {
    panel.dispatcher().own_commands(kOwner, r.first, r.last,
                                    [this, h = r.handler](CommandId c, std::int32_t a) { (this->*h)(c, a); });
  }
}

// Clears the busy flag, which makes on_digit accept digits again.
void IncomingReports::on_request_done(CommandId, std::int32_t) { state().busy = false; }

// A scan end clears all three scan flags together, whichever scan ran.
void IncomingReports::on_scan_ended(CommandId, std::int32_t) {
  state().airScan = false;
  state().cableScan = false;
  state().fmScan = false;
  state().busy = false;
  // The TV page is told to refill only outside FM mode, while the channel list is refilled in
  // either mode.
  if (!state().channel.fmMode) panel_.dialogs().notify_tv_page(to_dialog::kRefillTvPage);
  panel_.refill_channel_list_if_open();
}

void IncomingReports::on_tuned_report(CommandId, std::int32_t argument) {
  // Only the low word of the argument carries the channel or frequency.
  const int value = platform::low_word(argument);
  if (state().channel.fmMode) {
    // In FM mode the value is shown but not stored in currentChannel.
    panel_.display().show_fm_frequency(value, 4);
  } else {
    panel_.display().show_channel_number(value);
    state().channel.currentChannel = value;
  }
}

void IncomingReports::on_fm_answer(CommandId, std::int32_t argument) { state().fmAvailable = argument != 0; }

void IncomingReports::on_audio_modes(CommandId, std::int32_t argument) { state().audioModes = argument; }

void IncomingReports::on_recording_state(CommandId, std::int32_t argument) {
  state().recording = platform::low_word(argument) != 0;
}

void IncomingReports::on_capture_time(CommandId, std::int32_t argument) {
  // The argument is divided by 1000 before display, so 61500 shows 61.
  panel_.display().show_capture_time(argument / 1000);
}

void IncomingReports::on_file_size(CommandId, std::int32_t argument) { panel_.display().show_file_size(argument); }

void IncomingReports::on_capture_ended(CommandId, std::int32_t) {
  // Re-enables the record toggle and zeroes both capture readouts.
  state().recordToggleReady = true;
  panel_.display().show_file_size(0);
  panel_.display().show_capture_time(0);
}

void IncomingReports::on_snapshot_done(CommandId, std::int32_t) { state().snapshotPending = false; }

void IncomingReports::on_time_shift_seconds(CommandId, std::int32_t argument) {
  panel_.display().show_capture_time(argument);
  // The marker is seconds / 6 - 1: 60 seconds gives 9, and anything under 6 seconds gives -1. It
  // is posted, so the knob moves after this handler returns.
  panel_.post_to_self(cmd::kTimeShiftMarker, argument / 6 - 1);
}

void IncomingReports::on_time_shift_marker(CommandId, std::int32_t argument) {
  panel_.display().set_knob_from_time(argument);
}

void IncomingReports::on_preview_ended(CommandId, std::int32_t) { state().preview = false; }

void IncomingReports::on_full_screen_report(CommandId, std::int32_t argument) {
  state().tvFullScreen = argument != 0;
  // Only 1 hides the channel list. Only 0 shows it again, and only when the left list was open.
  // Any other value sets tvFullScreen and topmost but leaves the list alone.
  if (argument == 1) {
    panel_.channel_list().show(false);
  } else if (argument == 0 && state().leftListOpen) {
    panel_.channel_list().show(true);
  }
  panel_.apply_topmost();
}

void IncomingReports::on_audio_dialog_done(CommandId, std::int32_t) { panel_.dialogs().audio_dialog_done(); }

void IncomingReports::on_video_standard_done(CommandId, std::int32_t) { panel_.dialogs().video_standard_done(); }

void IncomingReports::on_record_page_value(CommandId command, std::int32_t argument) {
  // kRecordPageValueA fills slot 0, and the other command in the range fills slot 1.
  state().recordPageValues[command == cmd::kRecordPageValueA ? 0 : 1] = argument;
}

void IncomingReports::on_line_volume(CommandId, std::int32_t argument) {
  // A zero line volume silences the mixer. Otherwise the stored volume is restored only when not
  // muted, and a muted panel leaves the mixer as it is.
  if (argument == 0) {
    panel_.mixer().set_volume(0);
  } else if (!state().muted) {
    panel_.mixer().set_volume(state().volume);
  }
}

void IncomingReports::on_schedule_closed(CommandId, std::int32_t) { state().scheduleOpen = false; }

void IncomingReports::on_schedule_question(CommandId, std::int32_t argument) {
  // Argument 0 asks whether recording may start. The reply is 1 only when neither recording nor
  // time shift is running.
  if (argument == 0) {
    if (const WindowId schedule = panel_.find_schedule_window()) {
      const bool capturing = state().recording || state().timeShift;
      panel_.platform().windows.send_message(schedule, Message{schedule::kMayRecord, capturing ? 0u : 1u, 0});
    }
    return;
  }
  // The answer must be current: ask the TV window again first.
  panel_.ask_fm_available();
  // The schedule window is looked up again for each reply, and no answer is sent when it is not
  // found.
  if (const WindowId schedule = panel_.find_schedule_window()) {
    panel_.platform().windows.send_message(
        schedule, Message{schedule::kFmAvailable, state().fmAvailable ? 1u : 0u, 0});
  }
}

void IncomingReports::on_schedule_recording(CommandId, std::int32_t argument) {
  state().scheduleRecording = argument != 0;
}

void IncomingReports::on_schedule_channel(CommandId, std::int32_t argument) {
  panel_.display().show_channel_number(argument);
  // Under full scan the channel is only shown, not stored.
  if (panel_.use_full_scan()) return;
  settings::write(panel_.settings(), channels::channel_key(state().channel.active_band()), argument);
}

void IncomingReports::on_player_time_question(CommandId, std::int32_t) {
  // Seconds, minutes and hours go to the player as three separate commands, in that order.
  panel_.player_command(player::kStartSecond, state().timeShiftStartSecond);
  panel_.player_command(player::kStartMinute, state().timeShiftStartMinute);
  panel_.player_command(player::kStartHour, state().timeShiftStartHour);
}

}  // namespace zel::core
