#pragma once
// The top-level windows of other programs, found by class and title
// (FindWindowA) and sent one message (SendMessageA).
#include <cstdint>
#include <string_view>

namespace zel::setup {

// The window messages Setup sends to other programs' windows.
namespace window_message {
inline constexpr std::uint32_t kDestroy = 0x0002;  // WM_DESTROY
inline constexpr std::uint32_t kClose = 0x0010;    // WM_CLOSE
}  // namespace window_message

class TopLevelWindows {
 public:
  virtual ~TopLevelWindows() = default;
  // Finds the window (an empty class matches any class) and sends it the
  // message with wParam 0 and lParam 0, returning once it is handled; false
  // when there is no such window.
  virtual bool send_message(std::string_view window_class, std::string_view title, std::uint32_t message) = 0;
};

}  // namespace zel::setup
