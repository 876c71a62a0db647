#pragma once
// The taskbar's notification area (Shell_NotifyIconA) and the pop-up menu
// the panel opens from its icon.
//
// Contract:
//  - add_icon adds an icon with the first, smallest record layout (88 bytes:
//    cbSize 88, flags message, icon and tip). The icon is loaded from the
//    program's resources for the call and released after it. The tip is cut
//    to 63 characters. False when the shell refuses.
//  - remove_icon deletes the icon (owner, id), with no flags and no icon.
//  - track_menu loads menu resource `menu_resource`, takes its first submenu,
//    gives the listed items (by command) their texts, makes `owner` the
//    foreground window and opens the submenu at the cursor (left-aligned,
//    tracking the left button) with `owner` as its owner. It returns when
//    the menu closes; then it posts `owner` WM_NULL and destroys the menu.
//    The chosen item reaches `owner` as WM_COMMAND with its command.
#include <cstdint>
#include <span>
#include <string>

#include "common/value_types.h"

namespace zel::platform {

struct TrayIconSpec {
  WindowId owner;
  std::uint32_t id = 0;
  std::uint32_t callback_message = 0;
  int icon_resource = 0;
  std::string tip;
};

struct MenuItemText {
  std::uint32_t command = 0;
  std::string text;
};

inline constexpr std::size_t kTrayTipMaxLength = 63;

class TrayArea {
 public:
  virtual ~TrayArea() = default;
  virtual bool add_icon(const TrayIconSpec& icon) = 0;
  virtual bool remove_icon(WindowId owner, std::uint32_t id) = 0;
  virtual void track_menu(WindowId owner, int menu_resource, std::span<const MenuItemText> items) = 0;
};

}  // namespace zel::platform
