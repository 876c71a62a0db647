#pragma once
// The copy dialog on Windows (template 135, no caption): placed low in the
// middle of the screen, dragged by its body, running the copy step from its
// first timer tick and painting the green bar with its percent. Its Cancel
// button asks the step to stop after the file being copied (the step then
// ends as after Abort: skins refreshed, result Cancel); the dialog never ends
// before the step does.
#include <windows.h>

#include "setup/install/copy_step.h"

namespace zel::setup::app::win32 {

CopyEnd run_copy_dialog(HINSTANCE instance, HWND owner, CopyStep& step);

}  // namespace zel::setup::app::win32
