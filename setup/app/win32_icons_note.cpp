/*
 * Shows the icons note as a modeless dialog whose procedure only centres it over its owner on
 * WM_INITDIALOG; show replaces any earlier note and close destroys it.
 */
#include "setup/app/win32_icons_note.h"

#include "setup/app/frame_layout.h"
#include "setup/resources/setup_resource_ids.h"

namespace zel::setup::app::win32 {
namespace {

Placement placement_of(HWND window) {
  RECT area;
  GetWindowRect(window, &area);
  return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

INT_PTR CALLBACK note_procedure(HWND note, UINT message, WPARAM, LPARAM) {
  // Every other message returns FALSE and gets the default dialog handling.
  if (message != WM_INITDIALOG) return FALSE;
  HWND owner = GetWindow(note, GW_OWNER);
  if (owner) {
    const Placement own = placement_of(note);
    const Placement place = centred_over(placement_of(owner), own.width, own.height);
    SetWindowPos(note, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return TRUE;
}

}  // namespace

void Win32IconsNote::show(HWND owner) {
  // Closing first keeps at most one note alive when show is called twice.
  close();
  note_ = CreateDialogParamA(instance_, MAKEINTRESOURCEA(res::kIconsDialog), owner, note_procedure, 0);
  if (!note_) return;
  ShowWindow(note_, SW_SHOW);
  UpdateWindow(note_);
}

void Win32IconsNote::close() {
  if (note_) DestroyWindow(note_);
  note_ = nullptr;
}

}  // namespace zel::setup::app::win32
