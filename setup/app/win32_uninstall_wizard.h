#pragma once
// The uninstall's wizard sheet on Windows, run from the hidden background
// window's timer for the install folder given as Setup's argument.
#include <windows.h>

#include "setup/app/main_frame.h"
#include "setup/install/machine_folders.h"
#include "setup/platform/setup_platform.h"

namespace zel::setup::app::win32 {

class Win32UninstallWizard final : public UninstallWizard {
 public:
  Win32UninstallWizard(SetupPlatform& platform, const MachineFolders& folders)
      : platform_(platform), folders_(folders) {}

  void run(const std::string& install_folder) override;

 private:
  SetupPlatform& platform_;
  const MachineFolders& folders_;
};

}  // namespace zel::setup::app::win32
