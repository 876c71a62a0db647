#pragma once
// The incoming-reports feature: the commands the panel window accepts from
// the TV program, the media player, the schedule program and other programs
// (40110-40116, 40201, 40301, 40311-40315, 40326, 42222-42227, 46101-46204,
// 51222). Their values are used as sent. Construction registers them.
#include <cstdint>

#include "panel/core/panel.h"

namespace zel::core {

class IncomingReports {
 public:
  explicit IncomingReports(Panel& panel);
  IncomingReports(const IncomingReports&) = delete;
  IncomingReports& operator=(const IncomingReports&) = delete;

 private:
  PanelState& state() { return panel_.state(); }
  void on_request_done(CommandId, std::int32_t);
  void on_scan_ended(CommandId, std::int32_t);
  void on_tuned_report(CommandId, std::int32_t);
  void on_fm_answer(CommandId, std::int32_t);
  void on_audio_modes(CommandId, std::int32_t);
  void on_recording_state(CommandId, std::int32_t);
  void on_capture_time(CommandId, std::int32_t);
  void on_file_size(CommandId, std::int32_t);
  void on_capture_ended(CommandId, std::int32_t);
  void on_snapshot_done(CommandId, std::int32_t);
  void on_time_shift_seconds(CommandId, std::int32_t);
  void on_time_shift_marker(CommandId, std::int32_t);
  void on_preview_ended(CommandId, std::int32_t);
  void on_full_screen_report(CommandId, std::int32_t);
  void on_audio_dialog_done(CommandId, std::int32_t);
  void on_video_standard_done(CommandId, std::int32_t);
  void on_record_page_value(CommandId, std::int32_t);
  void on_line_volume(CommandId, std::int32_t);
  void on_schedule_closed(CommandId, std::int32_t);
  void on_schedule_question(CommandId, std::int32_t);
  void on_schedule_recording(CommandId, std::int32_t);
  void on_schedule_channel(CommandId, std::int32_t);
  void on_player_time_question(CommandId, std::int32_t);

  Panel& panel_;
};

}  // namespace zel::core
