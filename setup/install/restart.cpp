/*
 * Tries a reboot, and on failure enables the privilege and retries.
 */
#include "setup/install/restart.h"

namespace zel::setup {

void restart_computer(Power& power) {
  if (power.reboot()) return;
  if (power.enable_shutdown_privilege()) power.reboot();
}

}  // namespace zel::setup
