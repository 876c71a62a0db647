/*
 * Drives one install from the wizard to the completion sheet, calling the platform-facing steps in
 * a fixed order; every exit, cancelled or finished, closes Setup through the dialogs before
 * returning its end code.
 */
#include "setup/install/install_sequence.h"

#include "setup/install/driver_cleanup.h"
#include "setup/install/install_tables.h"
#include "setup/install/system_integration.h"

namespace zel::setup {

InstallEnd run_install(SetupPlatform& platform, InstallDialogs& dialogs, const StartResult& start) {
  const std::optional<std::string> destination = dialogs.run_wizard();
  if (!destination) {
    dialogs.close_setup();
    return InstallEnd::kWizardCancelled;
  }
  // Runs only after the wizard returned a folder, so a cancelled wizard leaves the old driver
  // untouched.
  clean_up_old_driver(platform.registry, platform.files, start.folders);
  CopyStep copy(platform, start.folders, start.source_folder, *destination, kInstallFiles);
  if (dialogs.run_copy(copy) != CopyEnd::kCompleted) {
    dialogs.close_setup();
    return InstallEnd::kCopyCancelled;
  }
  const std::string& installed = copy.stored_install_folder();
  announce_installation(platform, start.folders, installed);
  dialogs.show_icons_note();
  register_installation(platform, start.folders, installed);
  dialogs.close_icons_note();
  dialogs.run_completion();
  dialogs.close_setup();
  return InstallEnd::kInstalled;
}

}  // namespace zel::setup
