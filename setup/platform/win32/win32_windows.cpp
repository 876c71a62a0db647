#include "setup/platform/win32/win32_windows.h"

#include <windows.h>

#include <string>

namespace zel::setup::win32 {
namespace {

// A program that has stopped answering would otherwise hold the uninstaller
// for ever; a working one handles these messages well within this time.
// Without SMTO_ABORTIFHUNG: the system calls a program "hung" after 5 s
// without reading its queue, and the panel's first start blocks its thread
// for 6 s before it offers the channel scan; the send must wait that out,
// or the panel would miss its WM_DESTROY and outlive the uninstall.
constexpr UINT kSendTimeoutMs = 30'000;

}  // namespace

bool Win32Windows::send_message(std::string_view window_class, std::string_view title, std::uint32_t message) {
  const std::string class_name(window_class);
  const std::string caption(title);
  HWND window = FindWindowA(class_name.empty() ? nullptr : class_name.c_str(), caption.c_str());
  if (!window) return false;
  DWORD_PTR result = 0;
  SendMessageTimeoutA(window, message, 0, 0, SMTO_NORMAL, kSendTimeoutMs, &result);
  return true;
}

}  // namespace zel::setup::win32
