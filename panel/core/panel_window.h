#pragma once
// The panel-window feature: the mouse over the skin's buttons and the side
// wing (40316).
//
// Buttons and the mouse (mouse x and y are the low and high words of lParam,
// unsigned):
//  - a move over an enabled button (the first hit in index order) shows the
//    normal cursor and, when it is another button than before and not a
//    transport button (PLAY ... STOP), draws the previous one normal and this
//    one in its hover look; a move over no button invalidates the window,
//    shows the normal cursor and draws the previous button normal;
//  - a press over a button shows the held cursor and the pressed look;
//  - a release over a button shows the normal cursor, the hover look (not for
//    transport buttons), then sends the button's command to the panel window
//    (SendMessage, lParam 0).
// The volume bar, the time-shift bar, dragging the window, auto-repeat and
// mouse capture are not handled here: presses outside buttons do nothing.
// The mouse state is the panel state's hoverButton and overButton.
//
// Side wing (a toggle between wing states 1 and 3): the state's content
// offset, window size, outline and bitmaps, the channel-list window shown
// (filled first) or hidden, the full refresh, then the panel becomes the
// foreground window with the keyboard focus.
#include "panel/core/panel.h"

namespace zel::core {

class PanelWindow {
 public:
  explicit PanelWindow(Panel& panel);
  PanelWindow(const PanelWindow&) = delete;
  PanelWindow& operator=(const PanelWindow&) = delete;

 private:
  void on_mouse_move(platform::Point point);
  void on_button_down();
  void on_button_up();
  void toggle_side_wing();

  Panel& panel_;
};

}  // namespace zel::core
