#pragma once
// The panel's window commands: show or hide (32771), open the TV (44000),
// minimise (40009), full screen (40325), and the Settings (40043) and Audio
// setting (40123) dialogs through the Dialogs role.
//
//  - Show or hide, open the TV and minimise are ignored while an automatic
//    scan runs. Showing the panel (either command) makes it shown; with no TV
//    window the stored source command is posted, which starts the TV program
//    again. Show or hide makes the shown panel the foreground window; open
//    the TV sends the panel a paint message so it is drawn at once.
//  - Minimise tells the kept TV window first: in FM mode it is hidden,
//    otherwise it gets 40214; then the panel is minimised.
//  - Full screen, ignored in standby and FM mode: an open side wing is closed
//    first (40316 sent to the panel), then the TV window gets the keyboard
//    focus and a posted WM_LBUTTONDBLCLK, which toggles its full screen.
//  - Tray notifications (kTrayMessage): a left double click sends the panel
//    32771, a right press opens the tray menu; other mouse messages are
//    ignored.
//  - Settings is ignored in standby, FM mode and while a scan runs; Audio
//    setting has no condition of its own.
#include "panel/core/panel.h"

namespace zel::core {

class WindowCommands {
 public:
  explicit WindowCommands(Panel& panel);
  WindowCommands(const WindowCommands&) = delete;
  WindowCommands& operator=(const WindowCommands&) = delete;

 private:
  void show_or_hide();
  void open_tv();
  void show_panel();
  void minimize();
  void full_screen();
  void settings();
  void tray_notification(std::intptr_t mouse_message);

  Panel& panel_;
};

}  // namespace zel::core
