#include "panel/core/panel_window.h"

#include "panel/core/display_sequences.h"

namespace zel::core {

using platform::Message;
namespace wm = platform::wm;

namespace {

constexpr std::string_view kOwner = "panel window";

// PLAY, FORWARD, BACK, PAUSE and STOP: their looks come from the transport
// state, so hovering does not change them.
bool is_transport(CommandId command) {
  return command == cmd::kPlay || command == cmd::kToEnd || command == cmd::kToStart ||
         command == cmd::kPause || command == cmd::kStop;
}

platform::Point mouse_point(const Message& m) {
  const auto bits = static_cast<std::uint32_t>(m.lparam);
  return {static_cast<int>(bits & 0xFFFFu), static_cast<int>((bits >> 16) & 0xFFFFu)};
}

}  // namespace

PanelWindow::PanelWindow(Panel& panel) : panel_(panel) {
  Dispatcher& d = panel.dispatcher();
  d.own_message(kOwner, wm::kMouseMove, [this](const Message& m) {
    on_mouse_move(mouse_point(m));
    return std::intptr_t{0};
  });
  d.own_message(kOwner, wm::kLButtonDown, [this](const Message&) {
    on_button_down();
    return std::intptr_t{0};
  });
  d.own_message(kOwner, wm::kLButtonUp, [this](const Message&) {
    on_button_up();
    return std::intptr_t{0};
  });
  d.own_command(kOwner, cmd::kChannelListWing, [this](CommandId, std::int32_t) { toggle_side_wing(); });
}

void PanelWindow::on_mouse_move(platform::Point point) {
  PanelState& s = panel_.state();
  Display& display = panel_.display();
  s.overButton = false;
  const int hit = display.button_at(point);
  if (hit == kNoButton) {
    display.invalidate();
    display.show_cursor(CursorRole::kNormal);
    display.draw_button(s.hoverButton, look::kNormal);
    s.hoverButton = kNoButton;
    return;
  }
  display.show_cursor(CursorRole::kNormal);
  if (hit != s.hoverButton && !is_transport(display.button_command(hit))) {
    display.draw_button(s.hoverButton, look::kNormal);
    display.draw_button(hit, look::kHover);
  }
  s.hoverButton = hit;
  s.overButton = true;
}

void PanelWindow::on_button_down() {
  const PanelState& s = panel_.state();
  if (!s.overButton) return;
  panel_.display().show_cursor(CursorRole::kHeld);
  panel_.display().draw_button(s.hoverButton, look::kPressed);
}

void PanelWindow::on_button_up() {
  const PanelState& s = panel_.state();
  if (!s.overButton) return;
  Display& display = panel_.display();
  display.show_cursor(CursorRole::kNormal);
  const CommandId command = display.button_command(s.hoverButton);
  if (!is_transport(command)) display.draw_button(s.hoverButton, look::kHover);
  if (command == 0) return;
  panel_.send_to_self(command);
}

void PanelWindow::toggle_side_wing() {
  PanelState& s = panel_.state();
  s.leftListOpen = !s.leftListOpen;
  enter_wing_state(panel_, s.leftListOpen ? wing::kSide : wing::kClosed);
  if (s.leftListOpen) {
    panel_.channel_list().refill();
    panel_.channel_list().show(true);
  } else {
    panel_.channel_list().show(false);
  }
  refresh_panel(panel_);
  panel_.platform().windows.set_foreground_window(s.panelWindow);
  panel_.platform().windows.set_focus(s.panelWindow);
}

}  // namespace zel::core
