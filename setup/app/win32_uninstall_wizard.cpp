/*
 * Runs the uninstall wizard for one install folder; the removal and the red bar live on the stack
 * for exactly that one run.
 */
#include "setup/app/win32_uninstall_wizard.h"

#include "setup/app/win32_uninstall_bar.h"
#include "setup/uninstall/uninstall_pages.h"
#include "setup/uninstall/uninstall_removal.h"

namespace zel::setup::app::win32 {

void Win32UninstallWizard::run(const std::string& install_folder) {
  UninstallRemoval removal(platform_, folders_, install_folder);
  Win32UninstallBar bar;
  run_uninstall_wizard(host_, removal, bar, platform_.power, reinterpret_cast<std::uintptr_t>(owner_));
}

}  // namespace zel::setup::app::win32
