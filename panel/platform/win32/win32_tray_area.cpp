#include "panel/platform/win32/win32_tray_area.h"

#include <shellapi.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "panel/platform/win32/win32_window_system.h"

namespace zel::platform::win32 {

namespace {

// The first notify-icon layout, which every shell takes: 88 bytes in a
// 32-bit program.
constexpr DWORD kRecordSize = NOTIFYICONDATAA_V1_SIZE;
static_assert(sizeof(void*) != 4 || kRecordSize == 88);

NOTIFYICONDATAA record(WindowId owner, std::uint32_t id) {
  NOTIFYICONDATAA data{};
  data.cbSize = kRecordSize;
  data.hWnd = to_hwnd(owner);
  data.uID = id;
  return data;
}

}  // namespace

bool Win32TrayArea::add_icon(const TrayIconSpec& icon) {
  NOTIFYICONDATAA data = record(icon.owner, icon.id);
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = icon.callback_message;
  // An icon of its own, so that it can be released once the shell has it.
  data.hIcon = static_cast<HICON>(LoadImageA(instance_, MAKEINTRESOURCEA(icon.icon_resource), IMAGE_ICON,
                                             GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  const std::size_t length = std::min(icon.tip.size(), kTrayTipMaxLength);
  std::memcpy(data.szTip, icon.tip.data(), length);
  data.szTip[length] = '\0';
  const bool added = Shell_NotifyIconA(NIM_ADD, &data) != FALSE;
  if (data.hIcon) DestroyIcon(data.hIcon);
  return added;
}

bool Win32TrayArea::remove_icon(WindowId owner, std::uint32_t id) {
  NOTIFYICONDATAA data = record(owner, id);
  return Shell_NotifyIconA(NIM_DELETE, &data) != FALSE;
}

void Win32TrayArea::track_menu(WindowId owner, int menu_resource, std::span<const MenuItemText> items) {
  const HMENU menu = LoadMenuA(instance_, MAKEINTRESOURCEA(menu_resource));
  if (!menu) return;
  if (const HMENU popup = GetSubMenu(menu, 0)) {
    for (const MenuItemText& item : items) {
      ModifyMenuA(popup, item.command, MF_BYCOMMAND | MF_STRING, item.command, item.text.c_str());
    }
    const HWND window = to_hwnd(owner);
    SetForegroundWindow(window);
    POINT at{};
    GetCursorPos(&at);
    TrackPopupMenuEx(popup, TPM_LEFTALIGN | TPM_LEFTBUTTON, at.x, at.y, window, nullptr);
    // The menu closes properly on the next click elsewhere only once the
    // owner has had a message after it.
    PostMessageA(window, WM_NULL, 0, 0);
  }
  DestroyMenu(menu);
}

}  // namespace zel::platform::win32
