#pragma once
// The restart the closing pages offer: ExitWindowsEx, and only when that
// fails, the shutdown privilege enabled and ExitWindowsEx once more. Further
// failures are ignored.
#include "setup/platform/power.h"

namespace zel::setup {

void restart_computer(Power& power);

}  // namespace zel::setup
