#pragma once
// The folder chooser of the destination page: the platform's old-style
// save-file dialog (GetSaveFileNameA without OFN_EXPLORER, with
// OFN_LONGNAMES, OFN_CREATEPROMPT, OFN_ENABLEHOOK and OFN_ENABLETEMPLATE) on
// Setup's template 137, whose hook hands the dialog to the core.
#include <cstdint>
#include <string_view>

#include "common/dialog/dialog_view.h"

namespace zel::setup {

// The core's part of the chooser's hook. The view is the chooser's own
// dialog, valid only inside these calls.
class FolderChooserHook {
 public:
  virtual ~FolderChooserHook() = default;
  // WM_INITDIALOG.
  virtual void on_open(dialog::DialogView& chooser) = 0;
  // WM_COMMAND with IDOK: true lets the chooser complete with OK, false keeps
  // it open.
  virtual bool on_ok(dialog::DialogView& chooser) = 0;
};

class FolderChooser {
 public:
  virtual ~FolderChooser() = default;
  // Runs the chooser modally, owned by `owner` (a window handle's value),
  // starting in `initial_folder` with an empty file name; true when it
  // completed with OK.
  virtual bool choose(std::uintptr_t owner, std::string_view initial_folder, FolderChooserHook& hook) = 0;
};

}  // namespace zel::setup
