/*
 * Registers the panel window's mouse, key, button-repeat timer and side-wing command with the
 * Panel's dispatcher when constructed, then handles them through the Panel. The mouse state lives
 * in the panel state as hoverButton, overButton and repeatHeld: the hover test sets it, and the
 * press, release and repeat tick read it. While the mouse is over a button the window holds the
 * mouse capture, so moving off still reaches the hover test and resets the look. Button commands
 * go to the panel through send_to_self, so they run before these handlers return.
 */
#include "panel/core/panel_window.h"

#include "panel/core/display_sequences.h"
#include "panel/core/key_map.h"
#include "panel/core/volume_sequences.h"

namespace zel::core {

using platform::Message;
namespace wm = platform::wm;

namespace {

// Owner tags for the dispatcher registrations; the repeat timer is registered under its own tag.
constexpr std::string_view kOwner = "panel window";
constexpr std::string_view kRepeatOwner = "buttons";
// Period of the repeats after the first; the first delay is whatever start_timer uses when no
// period is given.
constexpr std::uint32_t kRepeatPeriodMs = 150;

// PLAY, FORWARD, BACK, PAUSE and STOP: their looks come from the transport
// state, so hovering does not change them.
bool is_transport(CommandId command) {
  return command == cmd::kPlay || command == cmd::kToEnd || command == cmd::kToStart ||
         command == cmd::kPause || command == cmd::kStop;
}

// VOLDOWN, VOLUP, CHDOWN and CHUP repeat while held.
bool repeats(int button) { return button >= 10 && button <= 13; }

// Each coordinate is read as an unsigned 16-bit word, so with the capture held a point left of the
// window (x = -1) arrives as 65535.
platform::Point mouse_point(const Message& m) {
  const auto bits = static_cast<std::uint32_t>(m.lparam);
  return {static_cast<int>(bits & 0xFFFFu), static_cast<int>((bits >> 16) & 0xFFFFu)};
}

bool left_held(const Message& m) { return (m.wparam & platform::kMouseLeftButton) != 0; }

}  // namespace

// The lambdas capture this, so the object must stay alive and in place while the dispatcher can
// call them; copying is deleted.
PanelWindow::PanelWindow(Panel& panel) : panel_(panel) {
  Dispatcher& d = panel.dispatcher();
  d.own_message(kOwner, wm::kMouseMove, [this](const Message& m) {
    on_mouse_move(mouse_point(m), left_held(m));
    return std::intptr_t{0};
  });
  d.own_message(kOwner, wm::kLButtonDown, [this](const Message& m) {
    on_button_down(mouse_point(m));
    return std::intptr_t{0};
  });
  d.own_message(kOwner, wm::kLButtonUp, [this](const Message&) {
    on_button_up();
    return std::intptr_t{0};
  });
  d.own_message(kOwner, wm::kKeyDown, [this](const Message& m) {
    on_key_down(static_cast<std::uint32_t>(m.wparam));
    return std::intptr_t{0};
  });
  d.own_timer(kRepeatOwner, timer::kButtonRepeat, [this] { on_repeat_tick(); });
  d.own_command(kOwner, cmd::kChannelListWing, [this](CommandId, std::int32_t) { toggle_side_wing(); });
}

void PanelWindow::on_mouse_move(platform::Point point, bool held) {
  PanelState& s = panel_.state();
  if (held) {
    const VolumeBarHit bar = panel_.display().volume_bar_at(point);
    // A held move inside the bar with no volume value changes nothing but still falls through to
    // the hover test.
    if (bar.inside) {
      if (bar.volume) apply_volume_from_bar(panel_, *bar.volume, BarGesture::kDrag);
    } else if (!s.overButton) {
      panel_.display().show_cursor(CursorRole::kDragged);
      // The send runs the system's move loop and returns after it ends; the return skips the hover
      // test.
      panel_.platform().windows.send_message(
          s.panelWindow, Message{wm::kSysCommand, platform::kSysCommandDragMove, 0});
      return;
    }
  }
  hover_test(point);
}

void PanelWindow::hover_test(platform::Point point) {
  PanelState& s = panel_.state();
  Display& display = panel_.display();
  platform::WindowSystem& windows = panel_.platform().windows;
  // Cleared before the hit test, so a miss leaves it false.
  s.overButton = false;
  const int hit = display.button_at(point);
  // Off every button, auto-repeat stops and the capture is released, so other windows get the
  // mouse again.
  if (hit == kNoButton) {
    display.invalidate();
    panel_.stop_timer(timer::kButtonRepeat);
    windows.release_capture();
    display.show_cursor(CursorRole::kNormal);
    display.draw_button(s.hoverButton, look::kNormal);
    s.hoverButton = kNoButton;
    return;
  }
  // Capturing on every hit keeps moves outside the window coming here, so leaving a button still
  // runs the branch above.
  windows.set_capture(s.panelWindow);
  display.show_cursor(CursorRole::kNormal);
  // Transport buttons keep their looks, but hoverButton is still updated for them below.
  if (hit != s.hoverButton && !is_transport(display.button_command(hit))) {
    display.draw_button(s.hoverButton, look::kNormal);
    display.draw_button(hit, look::kHover);
  }
  s.hoverButton = hit;
  s.overButton = true;
}

void PanelWindow::on_button_down(platform::Point point) {
  PanelState& s = panel_.state();
  platform::WindowSystem& windows = panel_.platform().windows;
  // Done on every press, wherever the mouse is.
  if (const platform::WindowId stray = windows.find_window(std::nullopt, windows::kStrayRendererTitle)) {
    windows.destroy_window(stray);
  }
  if (s.overButton) {
    panel_.display().show_cursor(CursorRole::kHeld);
    panel_.display().draw_button(s.hoverButton, look::kPressed);
    // Only buttons 10 to 13 arm the repeat timer.
    if (repeats(s.hoverButton)) {
      s.repeatHeld = true;
      panel_.start_timer(timer::kButtonRepeat);
    }
    return;
  }
  const VolumeBarHit bar = panel_.display().volume_bar_at(point);
  if (bar.inside && bar.volume) apply_volume_from_bar(panel_, *bar.volume, BarGesture::kPress);
}

void PanelWindow::on_button_up() {
  PanelState& s = panel_.state();
  if (s.overButton) {
    Display& display = panel_.display();
    display.show_cursor(CursorRole::kNormal);
    const CommandId command = display.button_command(s.hoverButton);
    if (!is_transport(command)) display.draw_button(s.hoverButton, look::kHover);
    // A button whose command is 0 sends nothing; the command runs before repeatHeld is cleared
    // below.
    if (command != 0) panel_.send_to_self(command);
  }
  // The next repeat tick sees this and stops without re-arming.
  s.repeatHeld = false;
}

void PanelWindow::on_repeat_tick() {
  const PanelState& s = panel_.state();
  // The timer is stopped on each tick and started again only while the button is held, so
  // releasing it ends the repeats.
  panel_.stop_timer(timer::kButtonRepeat);
  if (!s.repeatHeld) return;
  if (const CommandId command = panel_.display().button_command(s.hoverButton)) {
    panel_.send_to_self(command);
  }
  panel_.start_timer(timer::kButtonRepeat, kRepeatPeriodMs);
}

void PanelWindow::on_key_down(std::uint32_t virtual_key) {
  // Keys the gate rejects for the current state are ignored.
  if (key_passes_gate(virtual_key, panel_.state())) press_key(panel_, virtual_key);
}

void PanelWindow::toggle_side_wing() {
  PanelState& s = panel_.state();
  s.leftListOpen = !s.leftListOpen;
  // Toggles only between the side and closed states, whatever wing state came before.
  enter_wing_state(panel_, s.leftListOpen ? wing::kSide : wing::kClosed);
  if (s.leftListOpen) {
    // The list is filled before it is shown, so it never appears empty.
    panel_.channel_list().refill();
    panel_.channel_list().show(true);
  } else {
    panel_.channel_list().show(false);
  }
  refresh_panel(panel_);
  // Brought to the front with the focus, so key presses reach the panel again.
  panel_.platform().windows.set_foreground_window(s.panelWindow);
  panel_.platform().windows.set_focus(s.panelWindow);
}

}  // namespace zel::core
