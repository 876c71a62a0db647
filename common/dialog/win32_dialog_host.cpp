#include "common/dialog/win32_dialog_host.h"

#include <commctrl.h>
#include <prsht.h>

#include <memory>
#include <string>
#include <vector>

namespace zel::dialog::win32 {
namespace {

// The view of one dialog window.
class Win32DialogView final : public DialogView {
 public:
  explicit Win32DialogView(HWND dialog) : dialog_(dialog) {}

  void set_caption(std::string_view text) override { SetWindowTextA(dialog_, std::string(text).c_str()); }
  void place_topmost(int x, int y) override {
    SetWindowPos(dialog_, HWND_TOPMOST, x, y, 0, 0, SWP_NOSIZE);
  }
  void set_text(ControlId control, std::string_view text) override {
    SetDlgItemTextA(dialog_, control, std::string(text).c_str());
  }
  std::string text(ControlId control) override {
    const HWND item = GetDlgItem(dialog_, control);
    const int length = item ? GetWindowTextLengthA(item) : 0;
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    if (length > 0) GetWindowTextA(item, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
  }
  void set_checked(ControlId control, bool checked) override {
    CheckDlgButton(dialog_, control, checked ? BST_CHECKED : BST_UNCHECKED);
  }
  bool checked(ControlId control) override { return IsDlgButtonChecked(dialog_, control) == BST_CHECKED; }
  void enable(ControlId control, bool enabled) override {
    EnableWindow(GetDlgItem(dialog_, control), enabled ? TRUE : FALSE);
  }
  void show(ControlId control, bool shown) override {
    ShowWindow(GetDlgItem(dialog_, control), shown ? SW_SHOW : SW_HIDE);
  }
  void clear_items(ControlId control) override { send(control, is_combo(control) ? CB_RESETCONTENT : LB_RESETCONTENT, 0, 0); }
  void add_item(ControlId control, std::string_view text) override {
    const std::string item(text);
    send(control, is_combo(control) ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  }
  void select_item(ControlId control, int index) override {
    send(control, is_combo(control) ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  }
  int selected_item(ControlId control) override {
    return static_cast<int>(send(control, is_combo(control) ? CB_GETCURSEL : LB_GETCURSEL, 0, 0));
  }
  void set_slider_range(ControlId control, int low, int high) override {
    send(control, TBM_SETRANGEMIN, FALSE, low);
    send(control, TBM_SETRANGEMAX, TRUE, high);
  }
  void set_slider_position(ControlId control, int position) override {
    send(control, TBM_SETPOS, TRUE, position);
  }
  int slider_position(ControlId control) override { return static_cast<int>(send(control, TBM_GETPOS, 0, 0)); }
  void end(int result) override { EndDialog(dialog_, result); }

 private:
  LRESULT send(ControlId control, UINT message, WPARAM wparam, LPARAM lparam) {
    return SendDlgItemMessageA(dialog_, control, message, wparam, lparam);
  }
  bool is_combo(ControlId control) {
    char name[32] = {};
    GetClassNameA(GetDlgItem(dialog_, control), name, sizeof name);
    return lstrcmpiA(name, "ComboBox") == 0;
  }

  HWND dialog_;
};

// What the dialog procedure keeps with a dialog window.
struct Binding {
  DialogController* controller;
  Win32DialogView view;
};

Binding* binding_of(HWND dialog) { return reinterpret_cast<Binding*>(GetWindowLongPtrA(dialog, DWLP_USER)); }

DialogController* controller_of_init(UINT message, LPARAM lparam, bool page) {
  if (message != WM_INITDIALOG) return nullptr;
  if (page) return reinterpret_cast<DialogController*>(reinterpret_cast<PROPSHEETPAGEA*>(lparam)->lParam);
  return reinterpret_cast<DialogController*>(lparam);
}

INT_PTR handle(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam, bool page) {
  if (DialogController* controller = controller_of_init(message, lparam, page)) {
    auto* binding = new Binding{controller, Win32DialogView(dialog)};
    SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(binding));
    controller->on_init(binding->view);
    return TRUE;
  }
  Binding* binding = binding_of(dialog);
  if (binding == nullptr) return FALSE;
  switch (message) {
    case WM_COMMAND:
      binding->controller->on_command(binding->view, LOWORD(wparam), HIWORD(wparam));
      return TRUE;
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (lparam != 0) {
        binding->controller->on_slider(binding->view, GetDlgCtrlID(reinterpret_cast<HWND>(lparam)));
        return TRUE;
      }
      return FALSE;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lparam);
      if (header->code == static_cast<UINT>(PSN_SETACTIVE)) {
        binding->controller->on_set_active(binding->view);
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 0);
        return TRUE;
      }
      if (header->code == static_cast<UINT>(PSN_APPLY)) {
        const bool applied = binding->controller->on_apply(binding->view);
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, applied ? PSNRET_NOERROR : PSNRET_INVALID);
        return TRUE;
      }
      return FALSE;
    }
    case WM_NCDESTROY:
      SetWindowLongPtrA(dialog, DWLP_USER, 0);
      delete binding;
      return FALSE;
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK dialog_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  return handle(dialog, message, wparam, lparam, false);
}

// A page's WM_INITDIALOG carries its PROPSHEETPAGEA.
INT_PTR CALLBACK page_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  return handle(dialog, message, wparam, lparam, true);
}

}  // namespace

int Win32DialogHost::run_modal(int template_id, DialogController& controller, std::uintptr_t owner) {
  const INT_PTR result = DialogBoxParamA(instance_, MAKEINTRESOURCEA(template_id), reinterpret_cast<HWND>(owner),
                                         dialog_procedure, reinterpret_cast<LPARAM>(&controller));
  return result == -1 ? kRunFailed : static_cast<int>(result);
}

int Win32DialogHost::run_sheet(std::string_view caption, std::span<const DialogPage> pages, int start_page,
                               std::uintptr_t owner) {
  if (pages.empty()) return kRunFailed;
  std::vector<PROPSHEETPAGEA> sheet_pages(pages.size());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    PROPSHEETPAGEA& p = sheet_pages[i];
    p = PROPSHEETPAGEA{};
    p.dwSize = sizeof p;
    p.hInstance = instance_;
    p.pszTemplate = MAKEINTRESOURCEA(pages[i].template_id);
    p.pfnDlgProc = page_procedure;
    p.lParam = reinterpret_cast<LPARAM>(pages[i].controller);
  }
  const std::string title(caption);
  PROPSHEETHEADERA header{};
  header.dwSize = sizeof header;
  header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW;
  header.hwndParent = reinterpret_cast<HWND>(owner);
  header.hInstance = instance_;
  header.pszCaption = title.c_str();
  header.nPages = static_cast<UINT>(sheet_pages.size());
  header.nStartPage = static_cast<UINT>(start_page);
  header.ppsp = sheet_pages.data();
  const INT_PTR result = PropertySheetA(&header);
  if (result < 0) return kRunFailed;
  return result > 0 ? kIdOk : kIdCancel;
}

}  // namespace zel::dialog::win32
