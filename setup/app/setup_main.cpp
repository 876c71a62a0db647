// Setup.exe: installer, and copied as UNINSTAL.EXE, uninstaller. WinMain only
// assembles the program: the win32 seam, the start (mode, relocation, the
// DirectX checks), the background window and the dialogs its timers run;
// then the message loop until the background window closes.
#include <windows.h>
#include <commctrl.h>

#include "common/dialog/win32_dialog_host.h"
#include "setup/app/frame_ids.h"
#include "setup/app/main_frame.h"
#include "setup/app/win32_install_dialogs.h"
#include "setup/app/win32_main_frame.h"
#include "setup/app/win32_uninstall_wizard.h"
#include "setup/install/startup.h"
#include "setup/install/wizard_sheets.h"
#include "setup/platform/win32/win32_folder_chooser.h"
#include "setup/platform/win32/win32_setup_platform.h"

namespace {

using namespace zel::setup;

int run_message_loop() {
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR command_line, int) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  const UINT schedule_message = RegisterWindowMessageA(app::kScheduleMessageName.data());

  win32::Win32SetupPlatform backend;
  SetupPlatform platform = backend.platform();
  const StartResult start = start_setup(platform, command_line ? command_line : "");
  if (!start.run) return 0;

  zel::dialog::win32::Win32DialogHost dialog_host(instance);
  win32::Win32FolderChooser folder_chooser(instance);
  WizardSheets sheets(dialog_host, platform, start.folders, folder_chooser);
  app::win32::Win32InstallDialogs install_dialogs(instance, sheets);
  app::win32::Win32UninstallWizard uninstall_wizard(dialog_host, platform, start.folders);
  app::MainFrame frame(platform, start, install_dialogs, uninstall_wizard, schedule_message);
  app::win32::Win32MainFrame window(instance, frame);
  if (!window.create()) return 1;
  install_dialogs.set_frame(window.handle());
  uninstall_wizard.set_owner(window.handle());
  backend.message_boxes.set_owner(window.handle());
  return run_message_loop();
}
