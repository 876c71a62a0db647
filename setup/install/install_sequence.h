#pragma once
// The install, run once from the background window's timer after the start:
//  1. the wizard (welcome, licence, destination); unless it ends through the
//     destination page's Next, the background window closes and nothing
//     else happens;
//  2. the driver clean-up;
//  3. the copy step in the copy dialog; unless it completes, the background
//     window closes;
//  4. the remote agent's Run value and hidden start, the desktop shortcut,
//     win.ini [AP], the default-profile value;
//  5. the "creating icons" note shown while the program group, the filter
//     registrations, the companion starts, the decoder values and the install
//     registry table are made;
//  6. the completion sheet, then Setup's window closes.
#include <optional>
#include <string>

#include "setup/install/copy_step.h"
#include "setup/install/startup.h"
#include "setup/platform/setup_platform.h"

namespace zel::setup {

// The dialogs of the install as the sequence needs them; the platform's
// dialog host runs them.
class InstallDialogs {
 public:
  virtual ~InstallDialogs() = default;
  // The wizard sheet; the destination folder when it ended through the
  // destination page's Next, nothing when it was cancelled.
  virtual std::optional<std::string> run_wizard() = 0;
  // The copy dialog, modal, running the step from its timer.
  virtual CopyEnd run_copy(CopyStep& step) = 0;
  virtual void show_icons_note() = 0;
  virtual void close_icons_note() = 0;
  // The second sheet, with the completion page (and its restart).
  virtual void run_completion() = 0;
  // Closes the background window, which ends Setup.
  virtual void close_setup() = 0;
};

enum class InstallEnd { kWizardCancelled, kCopyCancelled, kInstalled };

InstallEnd run_install(SetupPlatform& platform, InstallDialogs& dialogs, const StartResult& start);

}  // namespace zel::setup
