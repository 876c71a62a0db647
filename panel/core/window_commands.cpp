/*
 * Connects the panel's window, tray and dialog commands to the window system, with one dispatcher
 * registration per command or message. Each handler reads the shared panel state. show_or_hide and
 * open_tv share show_panel, which keeps panelShown in step with the real visibility so that the
 * next show or hide picks the right branch.
 */
#include "panel/core/window_commands.h"

namespace zel::core {

using platform::Message;
using platform::Show;
namespace wm = platform::wm;

namespace {

constexpr std::string_view kOwner = "window commands";

}  // namespace

WindowCommands::WindowCommands(Panel& panel) : panel_(panel) {
  Dispatcher& d = panel.dispatcher();
  d.own_command(kOwner, cmd::kShowHide, [this](CommandId, std::int32_t) { show_or_hide(); });
  d.own_command(kOwner, cmd::kOpenTv, [this](CommandId, std::int32_t) { open_tv(); });
  d.own_command(kOwner, cmd::kMinimize, [this](CommandId, std::int32_t) { minimize(); });
  d.own_command(kOwner, cmd::kFullScreen, [this](CommandId, std::int32_t) { full_screen(); });
  d.own_command(kOwner, cmd::kSettings, [this](CommandId, std::int32_t) { settings(); });
  d.own_message(kOwner, kTrayMessage, [this](const Message& m) {
    tray_notification(m.lparam);
    // The tray message always answers 0 after it is handled.
    return std::intptr_t{0};
  });
  d.own_command(kOwner, cmd::kAudioSettings,
                [this](CommandId, std::int32_t) { panel_.dialogs().run_audio_dialog(); });
}

void WindowCommands::show_panel() {
  PanelState& s = panel_.state();
  panel_.platform().windows.show_window(s.panelWindow, Show::kShow);
  s.panelShown = true;
}

void WindowCommands::show_or_hide() {
  PanelState& s = panel_.state();
  if (s.any_automatic_scan()) return;
  if (s.panelShown) {
    panel_.platform().windows.show_window(s.panelWindow, Show::kHide);
    s.panelShown = false;
    return;
  }
  show_panel();
  panel_.platform().windows.set_foreground_window(s.panelWindow);
  // The TV window is looked up afresh here, unlike minimize, which relies on the kept s.tvWindow
  // handle.
  if (!panel_.find_tv_window()) panel_.post_stored_source_command();
}

void WindowCommands::open_tv() {
  PanelState& s = panel_.state();
  if (s.any_automatic_scan()) return;
  show_panel();
  if (!panel_.find_tv_window()) panel_.post_stored_source_command();
  panel_.platform().windows.send_message(s.panelWindow, Message{wm::kPaint, 0, 0});
}

void WindowCommands::minimize() {
  PanelState& s = panel_.state();
  if (s.any_automatic_scan()) return;
  // When the kept handle is empty, the TV step is skipped and only the panel is minimised.
  if (s.tvWindow) {
    if (s.channel.fmMode) {
      panel_.platform().windows.show_window(s.tvWindow, Show::kHide);
    } else {
      panel_.tv_command(tv::kPanelMinimizing, 0, TvDelivery::kPostKept);
    }
  }
  panel_.platform().windows.show_window(s.panelWindow, Show::kMinimize);
}

void WindowCommands::full_screen() {
  const PanelState& s = panel_.state();
  if (s.standby || s.channel.fmMode) return;
  // The wing is closed through the panel's own command path before the TV window takes the focus.
  if (s.leftListOpen) panel_.send_to_self(cmd::kChannelListWing);
  const platform::WindowId tv = panel_.find_tv_window();
  panel_.platform().windows.set_focus(tv);
  panel_.platform().windows.post_message(tv, Message{wm::kLButtonDblClk, 0, 0});
}

void WindowCommands::tray_notification(std::intptr_t mouse_message) {
  if (mouse_message == wm::kLButtonDblClk) {
    // Going through send_to_self runs the whole show-or-hide handler, including its scan guard,
    // rather than toggling the window directly.
    panel_.send_to_self(cmd::kShowHide);
  } else if (mouse_message == wm::kRButtonDown) {
    panel_.tray().open_menu();
  }
}

void WindowCommands::settings() {
  const PanelState& s = panel_.state();
  if (s.standby || s.channel.fmMode || s.any_automatic_scan()) return;
  panel_.dialogs().run_settings_sheet();
}

}  // namespace zel::core
