/*
 * Looks rows up in the command and timer tables by number with linear searches. An unknown number
 * gives null, an empty name or no deliveries.
 */
#include "panel/core/commands.h"

#include <algorithm>

namespace zel::core {

const PanelCommand* panel_command(CommandId id) {
  const auto it = std::find_if(kPanelCommands.begin(), kPanelCommands.end(),
                               [id](const PanelCommand& c) { return c.number == id; });
  return it == kPanelCommands.end() ? nullptr : &*it;
}

std::string_view command_name(CommandId id) {
  const PanelCommand* row = panel_command(id);
  return row == nullptr ? std::string_view() : row->name;
}

bool passes_command_gates(CommandId command, bool time_shift, bool recording) {
  const PanelCommand* row = panel_command(command);
  // An unknown command has no gate bits, so it is dropped during time shift or a recording and
  // passes otherwise.
  const std::uint8_t flags = row == nullptr ? 0 : row->gates;
  if (time_shift && (flags & gate::kInTimeShift) == 0) return false;
  // Play (TS|OT) passes during time shift unless a recording runs, and is dropped outside time
  // shift; VolumeUp (TS|RE) passes in every case.
  if (!time_shift && (flags & gate::kOnlyInTimeShift) != 0) return false;
  if (recording && (flags & gate::kInRecording) == 0) return false;
  return true;
}

std::uint8_t tv_deliveries(CommandId command) {
  const auto it = std::find_if(kTvCommands.begin(), kTvCommands.end(),
                               [command](const TvCommand& c) { return c.number == command; });
  return it == kTvCommands.end() ? 0 : it->deliveries;
}

const PanelTimer* panel_timer(std::uint32_t id) {
  const auto it = std::find_if(kPanelTimers.begin(), kPanelTimers.end(),
                               [id](const PanelTimer& t) { return t.id == id; });
  return it == kPanelTimers.end() ? nullptr : &*it;
}

}  // namespace zel::core
