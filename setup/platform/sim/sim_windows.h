#pragma once
// Other programs' top-level windows as Setup sees them, on a simulated
// desktop (common/sim) that the machine owns or shares with the panel's
// simulated platform: each window has a class, a title and what it does with
// a message sent to it (such as closing itself). Every message sent is
// recorded.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/sim/desktop_core.h"
#include "setup/platform/top_level_windows.h"

namespace zel::setup::sim {

class SimWindows final : public TopLevelWindows {
 public:
  using Handler = std::function<void(std::uint32_t message)>;

  explicit SimWindows(zel::sim::DesktopCore& desktop) : desktop_(desktop) {}

  // A window whose handler takes every message sent to it; without a
  // handler the default window procedure answers (WM_CLOSE closes it).
  void open(std::string_view window_class, std::string_view title, Handler on_message = {});
  void close(std::string_view window_class, std::string_view title);
  bool is_open(std::string_view window_class, std::string_view title) const;
  // "SendMessage(<class>/<title>, 0x0010)", oldest first.
  const std::vector<std::string>& sent() const { return sent_; }

  bool send_message(std::string_view window_class, std::string_view title, std::uint32_t message) override;

 private:
  zel::sim::DesktopCore& desktop_;
  std::vector<std::string> sent_;
};

}  // namespace zel::setup::sim
