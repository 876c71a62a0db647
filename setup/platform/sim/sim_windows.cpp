/*
 * Implements the simulated windows on the desktop core: open adds a window whose procedure passes
 * only the message id to the handler and answers 0, close drops matching windows, and send_message
 * records a line, then delivers the message with both parameters zero.
 */
#include "setup/platform/sim/sim_windows.h"

#include <cstdio>
#include <optional>

namespace zel::setup::sim {

void SimWindows::open(std::string_view window_class, std::string_view title, Handler on_message) {
  zel::sim::WindowProc proc;
  if (on_message) {
    proc = [on_message = std::move(on_message)](platform::WindowId, const platform::Message& m) {
      on_message(m.id);
      return std::optional<std::intptr_t>(0);
    };
  }
  desktop_.add_window(std::string(window_class), std::string(title), std::move(proc));
}

void SimWindows::close(std::string_view window_class, std::string_view title) {
  while (const platform::WindowId window = desktop_.find(window_class, title)) desktop_.drop_window(window);
}

bool SimWindows::is_open(std::string_view window_class, std::string_view title) const {
  return static_cast<bool>(desktop_.find(window_class, title));
}

bool SimWindows::send_message(std::string_view window_class, std::string_view title, std::uint32_t message) {
  const std::optional<std::string_view> any_class;
  const platform::WindowId window = desktop_.find(window_class.empty() ? any_class : window_class, title);
  if (!window) return false;
  char number[16];
  // Up to 8 hex digits plus "0x" and the null fit in 16 bytes; 0x10 prints as 0x0010.
  std::snprintf(number, sizeof number, "0x%04X", message);
  sent_.push_back("SendMessage(" + desktop_.class_of(window) + "/" + desktop_.name_of(window) + ", " + number + ")");
  desktop_.deliver(window, platform::Message{message, 0, 0});
  return true;
}

}  // namespace zel::setup::sim
