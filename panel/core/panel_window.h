#pragma once
// The panel-window feature: the mouse over the skin's buttons and the volume
// bar, dragging the window, auto-repeat, the keys, and the side wing (40316).
//
// Mouse move (x and y are the low and high words of lParam, unsigned; the
// left button is held when wParam has MK_LBUTTON):
//  1. held inside the volume bar: the volume follows the mouse (a drag,
//     stored), then the hover test;
//  2. held outside the bar and the last move was over no button: cursor
//     "dragged" and the system's move loop (WM_SYSCOMMAND 0xF012); done;
//  3. hover test, first enabled button in index order: capture the mouse,
//     normal cursor, and for another button than before (not a transport
//     button, PLAY ... STOP) the previous one normal and this one hovered;
//     over no button: invalidate, stop auto-repeat, release the capture,
//     normal cursor, the previous button normal.
// Press: a window titled "ActiveMovie Window" is destroyed; over a button the
// held cursor and the pressed look, and for VOLDOWN, VOLUP, CHDOWN and CHUP
// auto-repeat (timer 117: the command again after 600 ms, then every 150 ms);
// elsewhere a press inside the volume bar sets the volume (not stored).
// Release over a button: normal cursor, hover look (not for transport
// buttons), then the button's command sent to the panel (lParam 0) wherever
// the press began; auto-repeat ends.
// The mouse state is the panel state's hoverButton, overButton, repeatHeld.
//
// Keys (WM_KEYDOWN): the keyboard map of key_map.h behind its gate.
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
  void on_mouse_move(platform::Point point, bool left_held);
  void hover_test(platform::Point point);
  void on_button_down(platform::Point point);
  void on_button_up();
  void on_repeat_tick();
  void on_key_down(std::uint32_t virtual_key);
  void toggle_side_wing();

  Panel& panel_;
};

}  // namespace zel::core
