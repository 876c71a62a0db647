/*
 * Implements DialogView over one dialog window, mostly by forwarding each call with its control id
 * to the Win32 dialog-item functions. List calls choose combo-box or list-box messages from the
 * control's window class. Sheet button calls go to the dialog's parent, the property sheet. Text
 * is copied into std::string because the A functions need null-terminated strings.
 */
#include "common/dialog/win32_dialog_view.h"

#include <commctrl.h>
#include <prsht.h>

#include <string>

namespace zel::dialog::win32 {
namespace {

std::string window_text(HWND window) {
  // A null window, which GetDlgItem gives for an unknown id, reads as empty text.
  const int length = window ? GetWindowTextLengthA(window) : 0;
  // One extra byte for the terminator that GetWindowTextA writes; the resize below drops it.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  if (length > 0) GetWindowTextA(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

}  // namespace

void Win32DialogView::set_caption(std::string_view text) { SetWindowTextA(dialog_, std::string(text).c_str()); }

void Win32DialogView::set_text(ControlId control, std::string_view text) {
  SetDlgItemTextA(dialog_, control, std::string(text).c_str());
}

std::string Win32DialogView::text(ControlId control) { return window_text(GetDlgItem(dialog_, control)); }

void Win32DialogView::set_checked(ControlId control, bool checked) {
  CheckDlgButton(dialog_, control, checked ? BST_CHECKED : BST_UNCHECKED);
}

bool Win32DialogView::checked(ControlId control) { return IsDlgButtonChecked(dialog_, control) == BST_CHECKED; }

void Win32DialogView::enable(ControlId control, bool enabled) {
  EnableWindow(GetDlgItem(dialog_, control), enabled ? TRUE : FALSE);
}

void Win32DialogView::show(ControlId control, bool shown) {
  ShowWindow(GetDlgItem(dialog_, control), shown ? SW_SHOW : SW_HIDE);
}

void Win32DialogView::clear_items(ControlId control) {
  // Any control whose class is not ComboBox is sent list-box messages.
  send(control, is_combo(control) ? CB_RESETCONTENT : LB_RESETCONTENT, 0, 0);
}

void Win32DialogView::add_item(ControlId control, std::string_view text) {
  const std::string item(text);
  send(control, is_combo(control) ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

void Win32DialogView::select_item(ControlId control, int index) {
  // An index of -1 clears the selection in both kinds of control.
  send(control, is_combo(control) ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int Win32DialogView::selected_item(ControlId control) {
  // -1 (CB_ERR or LB_ERR) when nothing is selected.
  return static_cast<int>(send(control, is_combo(control) ? CB_GETCURSEL : LB_GETCURSEL, 0, 0));
}

void Win32DialogView::set_slider_range(ControlId control, int low, int high) {
  // Only the second call redraws, after both ends are set.
  send(control, TBM_SETRANGEMIN, FALSE, low);
  send(control, TBM_SETRANGEMAX, TRUE, high);
}

void Win32DialogView::set_slider_position(ControlId control, int position) {
  send(control, TBM_SETPOS, TRUE, position);
}

int Win32DialogView::slider_position(ControlId control) { return static_cast<int>(send(control, TBM_GETPOS, 0, 0)); }

void Win32DialogView::set_timer(int timer, unsigned milliseconds) {
  // No callback is given, so each tick arrives at the dialog procedure as WM_TIMER with this id.
  SetTimer(dialog_, static_cast<UINT_PTR>(timer), milliseconds, nullptr);
}

void Win32DialogView::kill_timer(int timer) { KillTimer(dialog_, static_cast<UINT_PTR>(timer)); }

// Sent, not posted as the SDK's macro does, so that the buttons are set when
// the page's notification returns, in the order the page set them.
void Win32DialogView::set_wizard_buttons(int buttons) {
  SendMessageA(sheet(), PSM_SETWIZBUTTONS, 0, static_cast<LPARAM>(buttons));
}

// The sheet's buttons are children of the sheet window, not of the page, so they are looked up by
// id under sheet().
std::string Win32DialogView::sheet_button_text(ControlId button) { return window_text(GetDlgItem(sheet(), button)); }

void Win32DialogView::set_sheet_button_text(ControlId button, std::string_view text) {
  SetDlgItemTextA(sheet(), button, std::string(text).c_str());
}

void Win32DialogView::show_sheet_button(ControlId button, bool shown) {
  ShowWindow(GetDlgItem(sheet(), button), shown ? SW_SHOW : SW_HIDE);
}

LRESULT Win32DialogView::send(ControlId control, UINT message, WPARAM wparam, LPARAM lparam) {
  return SendDlgItemMessageA(dialog_, control, message, wparam, lparam);
}

bool Win32DialogView::is_combo(ControlId control) {
  char name[32] = {};
  GetClassNameA(GetDlgItem(dialog_, control), name, sizeof name);
  // An exact, case-insensitive match: ComboBoxEx32 and every other class get list-box messages.
  return lstrcmpiA(name, "ComboBox") == 0;
}

}  // namespace zel::dialog::win32
