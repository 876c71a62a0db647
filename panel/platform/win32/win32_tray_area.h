#pragma once
// TrayArea over Shell_NotifyIconA and the menu functions of user32.
#include <windows.h>

#include "panel/platform/tray_area.h"

namespace zel::platform::win32 {

class Win32TrayArea final : public TrayArea {
 public:
  // `instance`: the module whose resources hold the icons and menus.
  explicit Win32TrayArea(HINSTANCE instance) : instance_(instance) {}

  bool add_icon(const TrayIconSpec& icon) override;
  bool remove_icon(WindowId owner, std::uint32_t id) override;
  void track_menu(WindowId owner, int menu_resource, std::span<const MenuItemText> items) override;

 private:
  HINSTANCE instance_;
};

}  // namespace zel::platform::win32
