#include "setup/platform/sim/sim_windows.h"

#include <algorithm>
#include <cstdio>

namespace zel::setup::sim {

void SimWindows::open(std::string_view window_class, std::string_view title, Handler on_message) {
  windows_.push_back({std::string(window_class), std::string(title), std::move(on_message)});
}

void SimWindows::close(std::string_view window_class, std::string_view title) {
  std::erase_if(windows_, [&](const Window& w) { return w.window_class == window_class && w.title == title; });
}

bool SimWindows::is_open(std::string_view window_class, std::string_view title) const {
  return std::any_of(windows_.begin(), windows_.end(),
                     [&](const Window& w) { return w.window_class == window_class && w.title == title; });
}

bool SimWindows::send_message(std::string_view window_class, std::string_view title, std::uint32_t message) {
  const auto it = std::find_if(windows_.begin(), windows_.end(), [&](const Window& w) {
    return (window_class.empty() || w.window_class == window_class) && w.title == title;
  });
  if (it == windows_.end()) return false;
  char number[16];
  std::snprintf(number, sizeof number, "0x%04X", message);
  sent_.push_back("SendMessage(" + it->window_class + "/" + it->title + ", " + number + ")");
  // The handler may close the window, so it runs on a copy.
  const Handler handler = it->on_message;
  if (handler) handler(message);
  return true;
}

}  // namespace zel::setup::sim
