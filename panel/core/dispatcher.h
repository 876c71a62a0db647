#pragma once
// The Dispatcher: one owner per panel command, timer and window message.
//
// Each feature registers, when it is made, the inputs it owns, under its
// name. Registering an input that already has an owner, a command the command
// table gives to nobody, or a command or timer the tables give to another
// owner is a wiring fault and throws std::logic_error at once. A command the
// table marks kPlanned may be taken by a test's stand-in, but not by the
// program: once every feature is made, the composition root calls
// check_complete(), which refuses a command the table gives to a feature that
// did not register it, and a planned command that has an owner.
//
// Dispatching hands an input to its owner and says whether there was one;
// the panel window procedure gives an input without an owner to the default
// window procedure. The command gates are applied before, by the caller.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/value_types.h"
#include "panel/core/commands.h"

namespace zel::core {

class Dispatcher {
 public:
  using CommandHandler = std::function<void(CommandId command, std::int32_t argument)>;
  using TimerHandler = std::function<void()>;
  // nullopt: the default window procedure.
  using MessageHandler = std::function<std::optional<std::intptr_t>(const platform::Message&)>;

  // Commands first..last, each of which the table knows.
  void own_commands(std::string_view owner, CommandId first, CommandId last, CommandHandler handler);
  void own_command(std::string_view owner, CommandId command, CommandHandler handler) {
    own_commands(owner, command, command, std::move(handler));
  }
  void own_timer(std::string_view owner, std::uint32_t id, TimerHandler handler);
  // A window message other than WM_COMMAND and WM_TIMER.
  void own_message(std::string_view owner, std::uint32_t message, MessageHandler handler);

  // False when the input has no owner.
  bool command(CommandId command, std::int32_t argument) const;
  bool timer(std::uint32_t id) const;
  // nullopt also when the message has no owner.
  std::optional<std::intptr_t> message(const platform::Message& message) const;

  // The owner's name, empty for none.
  std::string_view command_owner(CommandId command) const;
  // The commands the table gives to a feature that no feature registered.
  std::vector<CommandId> unowned_commands() const;
  // The commands the table marks kPlanned that a feature registered.
  std::vector<CommandId> planned_but_owned_commands() const;
  // Throws std::logic_error naming them when either list is not empty.
  void check_complete() const;

 private:
  template <typename Handler>
  struct Owned {
    std::string owner;
    Handler handler;
  };
  std::map<CommandId, Owned<CommandHandler>> commands_;
  std::map<std::uint32_t, Owned<TimerHandler>> timers_;
  std::map<std::uint32_t, Owned<MessageHandler>> messages_;
};

}  // namespace zel::core
