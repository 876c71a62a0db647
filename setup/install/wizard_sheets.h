#pragma once
// The install's two wizard sheets, both captioned "Tessaro", over a dialog
// host: the wizard (welcome, licence, destination) and the completion sheet.
// Setup's InstallDialogs hands its run_wizard and run_completion here.
#include <cstdint>
#include <optional>
#include <string>

#include "common/dialog/dialog_view.h"
#include "setup/install/machine_folders.h"
#include "setup/platform/folder_chooser.h"
#include "setup/platform/setup_platform.h"

namespace zel::setup {

class WizardSheets {
 public:
  WizardSheets(dialog::DialogHost& host, SetupPlatform& platform, MachineFolders folders, FolderChooser& chooser)
      : host_(host), platform_(platform), folders_(std::move(folders)), chooser_(chooser) {}

  // The window that owns the sheets (the background window's handle value).
  void set_owner(std::uintptr_t owner) { owner_ = owner; }

  // The destination folder, made with its skin folders, when the wizard
  // ended through the destination page's Next; nothing when it was left.
  std::optional<std::string> run_wizard();
  // The completion page, with its restart.
  void run_completion();

 private:
  dialog::DialogHost& host_;
  SetupPlatform& platform_;
  MachineFolders folders_;
  FolderChooser& chooser_;
  std::uintptr_t owner_ = 0;
};

}  // namespace zel::setup
