// ZEL.exe: the TV control panel. WinMain only assembles the program: the
// win32 backends of the platform and drawing seams, the portable program
// over them, and the panel window's Windows background; run() is the whole
// life of the process.
#include <windows.h>

#include "common/dialog/win32_dialog_host.h"
#include "panel/app/zel_program.h"
#include "panel/platform/win32/win32_drawing.h"
#include "panel/platform/win32/win32_panel_background.h"
#include "panel/platform/win32/win32_platform.h"

namespace {

constexpr std::string_view kBackgroundOwner = "background";

// The background's messages, handed to the win32 backend.
void own_background(zel::app::ZelProgram& program) {
  using zel::platform::Message;
  namespace wm = zel::platform::wm;
  namespace win32 = zel::platform::win32;
  zel::core::Panel& panel = program.panel();
  panel.dispatcher().own_message(kBackgroundOwner, wm::kEraseBackground, [&program](const Message& m) {
    return win32::erase_panel_background(m, program.display().surfaces().size(zel::skin::SurfaceRole::kNormal));
  });
  panel.dispatcher().own_message(kBackgroundOwner, wm::kSize, [&panel](const Message&) {
    win32::repaint_whole_window(panel.state().panelWindow);
    return std::optional<std::intptr_t>{};
  });
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  // Declared in the order they are needed, so each goes after what calls it:
  // the program destroys a panel window that still exists before any part of
  // it goes, and the platform detaches its windows last.
  zel::platform::win32::Win32Platform platform(instance);
  zel::platform::win32::Win32Drawing drawing(instance);
  zel::dialog::win32::Win32DialogHost dialogs(instance);
  zel::app::ZelProgram program(platform.platform(), drawing.drawing(), dialogs);
  own_background(program);
  return program.run();
}
