#pragma once
// The uninstall's wizard sheet on Windows (the progress page with its red
// bar, then the closing page), run from the hidden background window's timer
// for the install folder given as Setup's argument.
#include <windows.h>

#include "common/dialog/dialog_view.h"
#include "setup/app/main_frame.h"
#include "setup/install/machine_folders.h"
#include "setup/platform/setup_platform.h"

namespace zel::setup::app::win32 {

class Win32UninstallWizard final : public UninstallWizard {
 public:
  Win32UninstallWizard(dialog::DialogHost& host, SetupPlatform& platform, const MachineFolders& folders)
      : host_(host), platform_(platform), folders_(folders) {}

  // The background window, owner of the sheet.
  void set_owner(HWND owner) { owner_ = owner; }

  void run(const std::string& install_folder) override;

 private:
  dialog::DialogHost& host_;
  SetupPlatform& platform_;
  const MachineFolders& folders_;
  HWND owner_ = nullptr;
};

}  // namespace zel::setup::app::win32
