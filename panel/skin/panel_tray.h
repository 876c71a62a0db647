#pragma once
// The TrayIcon role: the panel's icon in the notification area and its menu,
// with the skin's texts.
//
// The icon (id and resource 108, notifications as message 2024) belongs to
// the panel window; its tip is the skin caption IDS_PRODUCT. The menu is the
// first submenu of menu resource 133 with the items 44000 and 32772
// captioned IDMOPENALLFILE and IDMDESTROY.
#include "panel/core/panel.h"

namespace zel::skin {

class PanelTray final : public core::TrayIcon {
 public:
  // The hub outlives the object.
  explicit PanelTray(core::Panel& panel) : panel_(panel) {}

  void add() override;
  void remove() override;
  void open_menu() override;

 private:
  core::Panel& panel_;
};

}  // namespace zel::skin
