/*
 * Keeps one handler per command, timer and window message, each filed under its owner's name in an
 * ordered map. Registration checks each input against the command or timer table and against the
 * entries already present, and any conflict throws std::logic_error through wiring_fault. Dispatch
 * looks the input up, calls its handler and reports whether an owner existed. Once every feature
 * has registered, check_complete compares the command map with kPanelCommands in both directions:
 * owned rows without a handler, and planned rows with one.
 */
#include "panel/core/dispatcher.h"

#include <stdexcept>

namespace zel::core {
namespace {

// Every wiring error ends here, so a registration call never returns after a conflict. The message
// names the owner first.
[[noreturn]] void wiring_fault(std::string_view owner, const std::string& what) {
  throw std::logic_error("panel wiring: " + std::string(owner) + " " + what);
}

}  // namespace

void Dispatcher::own_commands(std::string_view owner, CommandId first, CommandId last,
                              CommandHandler handler) {
  // Every number is checked before any is taken, so a refused range leaves
  // the table as it was.
  for (unsigned number = first; number <= last; ++number) {
    const auto command = static_cast<CommandId>(number);
    const PanelCommand* row = panel_command(command);
    // A command the table does not know, or marks kNone, can be registered by nobody.
    if (row == nullptr || row->handling == Handling::kNone) {
      wiring_fault(owner, "registers command " + std::to_string(number) + ", which nobody handles");
    }
    // Only kOwned rows are checked against the owner name, so a kPlanned row passes with any
    // owner.
    if (row->handling == Handling::kOwned && row->owner != owner) {
      wiring_fault(owner, "registers command " + std::to_string(number) + ", which the table gives to " +
                              std::string(row->owner));
    }
    // An entry already in the map refuses the whole range, even when the same owner registers it
    // again.
    if (const auto it = commands_.find(command); it != commands_.end()) {
      wiring_fault(owner, "registers command " + std::to_string(number) + ", owned by " +
                              it->second.owner);
    }
  }
  // The handler is copied into each entry. A range with first greater than last registers nothing.
  for (unsigned number = first; number <= last; ++number) {
    commands_.emplace(static_cast<CommandId>(number), Owned<CommandHandler>{std::string(owner), handler});
  }
}

void Dispatcher::own_timer(std::string_view owner, std::uint32_t id, TimerHandler handler) {
  const PanelTimer* row = panel_timer(id);
  // Unlike commands, every timer must appear in the timer table under exactly this owner.
  if (row == nullptr || row->owner != owner) {
    wiring_fault(owner, "registers timer " + std::to_string(id) + ", which is not its own");
  }
  // A duplicate id throws and leaves the existing handler in place.
  if (!timers_.emplace(id, Owned<TimerHandler>{std::string(owner), std::move(handler)}).second) {
    wiring_fault(owner, "registers timer " + std::to_string(id) + " twice");
  }
}

void Dispatcher::own_message(std::string_view owner, std::uint32_t message, MessageHandler handler) {
  // Commands and timers have their own maps, so their window message ids are refused here.
  if (message == platform::wm::kCommand || message == platform::wm::kTimer) {
    wiring_fault(owner, "registers WM_COMMAND or WM_TIMER as a message");
  }
  if (const auto it = messages_.find(message); it != messages_.end()) {
    wiring_fault(owner, "registers message " + std::to_string(message) + ", owned by " +
                            it->second.owner);
  }
  messages_.emplace(message, Owned<MessageHandler>{std::string(owner), std::move(handler)});
}

bool Dispatcher::command(CommandId command, std::int32_t argument) const {
  const auto it = commands_.find(command);
  if (it == commands_.end()) return false;
  // Exceptions from the handler propagate to the caller of command().
  it->second.handler(command, argument);
  return true;
}

bool Dispatcher::timer(std::uint32_t id) const {
  const auto it = timers_.find(id);
  if (it == timers_.end()) return false;
  it->second.handler();
  return true;
}

std::optional<std::intptr_t> Dispatcher::message(const platform::Message& message) const {
  const auto it = messages_.find(message.id);
  if (it == messages_.end()) return std::nullopt;
  return it->second.handler(message);
}

std::string_view Dispatcher::command_owner(CommandId command) const {
  const auto it = commands_.find(command);
  // The view points into the stored owner string and stays valid as long as that entry remains in
  // the map.
  return it == commands_.end() ? std::string_view() : std::string_view(it->second.owner);
}

std::vector<CommandId> Dispatcher::unowned_commands() const {
  std::vector<CommandId> unowned;
  for (const PanelCommand& row : kPanelCommands) {
    if (row.handling == Handling::kOwned && !commands_.contains(row.number)) {
      unowned.push_back(row.number);
    }
  }
  return unowned;
}

std::vector<CommandId> Dispatcher::planned_but_owned_commands() const {
  std::vector<CommandId> early;
  for (const auto& [command, owned] : commands_) {
    // panel_command's result is dereferenced without a check. own_commands stores only numbers
    // whose table row exists.
    if (panel_command(command)->handling == Handling::kPlanned) early.push_back(command);
  }
  return early;
}

namespace {

std::string command_list(const std::vector<CommandId>& commands) {
  std::string list;
  // Each command is written as a space, its number, a space and its name, so the list follows the
  // error text's colon directly.
  for (const CommandId c : commands) list.append(" ").append(std::to_string(c)).append(" ").append(command_name(c));
  return list;
}

}  // namespace

void Dispatcher::check_complete() const {
  // Unowned commands are checked first, and only the first non-empty list is thrown.
  if (const std::vector<CommandId> unowned = unowned_commands(); !unowned.empty()) {
    throw std::logic_error("panel wiring: commands without an owner:" + command_list(unowned));
  }
  if (const std::vector<CommandId> early = planned_but_owned_commands(); !early.empty()) {
    throw std::logic_error("panel wiring: commands the table still marks planned have an owner:" +
                           command_list(early));
  }
}

}  // namespace zel::core
