/*
 * Shows the save-file dialog with Setup's template as a folder chooser: choose passes the core's
 * hook through lCustData, the hook procedure stores it as a window property at WM_INITDIALOG and
 * hands later OK presses to it, and the property is removed when the dialog is destroyed.
 */
#include "setup/platform/win32/win32_folder_chooser.h"

#include <commdlg.h>

#include <string>

#include "common/dialog/win32_dialog_view.h"
#include "setup/resources/setup_resource_ids.h"

namespace zel::setup::win32 {
namespace {

// The window property that holds the core's hook while the chooser is open;
// the old-style dialog keeps its own data in the dialog's user data.
constexpr const char* kHookProperty = "ZelFolderChooserHook";

UINT_PTR CALLBACK chooser_hook(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    auto* hook = reinterpret_cast<FolderChooserHook*>(reinterpret_cast<OPENFILENAMEA*>(lparam)->lCustData);
    SetPropA(dialog, kHookProperty, hook);
    dialog::win32::Win32DialogView view(dialog);
    hook->on_open(view);
    return TRUE;
  }
  // Messages arriving before WM_INITDIALOG find no property and get default handling.
  auto* hook = static_cast<FolderChooserHook*>(GetPropA(dialog, kHookProperty));
  if (hook == nullptr) return FALSE;
  if (message == WM_COMMAND && LOWORD(wparam) == IDOK) {
    dialog::win32::Win32DialogView view(dialog);
    // Returning TRUE swallows the OK so the dialog stays open when on_ok refuses; FALSE lets it
    // close.
    return hook->on_ok(view) ? FALSE : TRUE;
  }
  if (message == WM_DESTROY) RemovePropA(dialog, kHookProperty);
  return FALSE;
}

}  // namespace

bool Win32FolderChooser::choose(std::uintptr_t owner, std::string_view initial_folder, FolderChooserHook& hook) {
  char file_name[MAX_PATH] = {};
  const std::string folder(initial_folder);
  OPENFILENAMEA chooser{};
  chooser.lStructSize = sizeof chooser;
  chooser.hwndOwner = reinterpret_cast<HWND>(owner);
  chooser.hInstance = instance_;
  chooser.lpstrFile = file_name;
  chooser.nMaxFile = sizeof file_name;
  // folder must outlive the call because the structure only points at it.
  chooser.lpstrInitialDir = folder.c_str();
  chooser.Flags = OFN_LONGNAMES | OFN_CREATEPROMPT | OFN_ENABLEHOOK | OFN_ENABLETEMPLATE;
  chooser.lCustData = reinterpret_cast<LPARAM>(&hook);
  chooser.lpfnHook = chooser_hook;
  chooser.lpTemplateName = MAKEINTRESOURCEA(res::kFolderChooserTemplate);
  return GetSaveFileNameA(&chooser) != FALSE;
}

}  // namespace zel::setup::win32
