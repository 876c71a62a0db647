/*
 * Shows the Exit Setup dialog modally and reports whether it ended with Cancel, which is the Exit
 * Setup choice.
 */
#include "setup/install/exit_setup.h"

#include "setup/resources/setup_resource_ids.h"

namespace zel::setup {

bool confirm_exit_setup(dialog::DialogHost& host, std::uintptr_t owner) {
  CExitSetupDlg exit_setup;
  return host.run_modal(res::kExitSetupDialog, exit_setup, owner) == dialog::kIdCancel;
}

}  // namespace zel::setup
