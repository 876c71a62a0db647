#pragma once
// The folder chooser over GetSaveFileNameA, with template 137 of the module
// `instance` and a hook procedure that only hands WM_INITDIALOG and IDOK to
// the core's hook.
#include <windows.h>

#include "setup/platform/folder_chooser.h"

namespace zel::setup::win32 {

class Win32FolderChooser final : public FolderChooser {
 public:
  explicit Win32FolderChooser(HINSTANCE instance) : instance_(instance) {}
  bool choose(std::uintptr_t owner, std::string_view initial_folder, FolderChooserHook& hook) override;

 private:
  HINSTANCE instance_;
};

}  // namespace zel::setup::win32
