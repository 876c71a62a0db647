/*
 * Routes the copy to the copy dialog, owned by the window given to set_frame.
 */
#include "setup/app/win32_install_dialogs.h"

#include "setup/app/win32_copy_dialog.h"

namespace zel::setup::app::win32 {

CopyEnd Win32InstallDialogs::run_copy(CopyStep& step) { return run_copy_dialog(instance_, frame_, step); }

}  // namespace zel::setup::app::win32
