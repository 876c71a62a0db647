#pragma once
// `CExitSetupDlg` (dialog 136 "Exit Setup"): asked when the user cancels the
// install wizard. "&Resume" is OK (the default), "E&xit Setup" is Cancel.
#include <cstdint>

#include "common/dialog/dialog_view.h"

namespace zel::setup {

class CExitSetupDlg final : public dialog::DialogController {
 public:
  void on_init(dialog::DialogView&) override {}
};

// Runs the dialog owned by `owner`; true when the user chose "Exit Setup".
// A dialog that cannot be shown counts as "Resume": Setup goes on.
bool confirm_exit_setup(dialog::DialogHost& host, std::uintptr_t owner);

}  // namespace zel::setup
