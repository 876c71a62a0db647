/*
 * Runs dialog controllers under the Win32 dialog manager: a modal dialog through DialogBoxParamA,
 * and a sheet or wizard of pages through PropertySheetA. The controller pointer arrives in
 * WM_INITDIALOG's lParam, given directly for a dialog and inside the page's PROPSHEETPAGEA for a
 * page. handle() then allocates a Binding of controller and view and stores it in the window's
 * DWLP_USER slot. Every later message finds the Binding there until WM_NCDESTROY frees it.
 * notify_page turns the controller's answers into the DWLP_MSGRESULT values the sheet reads.
 */
#include "common/dialog/win32_dialog_host.h"

#include <commctrl.h>
#include <prsht.h>

#include <string>
#include <vector>

#include "common/dialog/win32_dialog_view.h"

namespace zel::dialog::win32 {
namespace {

// What the dialog procedure keeps with a dialog window.
struct Binding {
  // Not owned: deleting the Binding leaves the controller alone, so the controller must outlive
  // the window.
  DialogController* controller;
  // Built over the same window the Binding is stored in, so each callback gets a view of the
  // window that received the message.
  Win32DialogView view;
  // The page answered Next with WizardMove::kEndOk and pressed Finish for it.
  bool ending = false;
};

// Null before WM_INITDIALOG has stored a Binding, and after WM_NCDESTROY has cleared the slot.
Binding* binding_of(HWND dialog) { return reinterpret_cast<Binding*>(GetWindowLongPtrA(dialog, DWLP_USER)); }

// Only WM_INITDIALOG carries a controller; for any other message this returns null and handle()
// looks up the stored Binding instead. A page's lparam points at its PROPSHEETPAGEA, whose own
// lParam was set to the controller in sheet_pages.
DialogController* controller_of_init(UINT message, LPARAM lparam, bool page) {
  if (message != WM_INITDIALOG) return nullptr;
  if (page) return reinterpret_cast<DialogController*>(reinterpret_cast<PROPSHEETPAGEA*>(lparam)->lParam);
  return reinterpret_cast<DialogController*>(lparam);
}

// A dialog procedure cannot return a notification's result directly. The result goes into
// DWLP_MSGRESULT, and TRUE tells the dialog manager the message was handled so that it reads that
// slot.
INT_PTR answer(HWND dialog, LONG_PTR result) {
  SetWindowLongPtrA(dialog, DWLP_MSGRESULT, result);
  return TRUE;
}

// A page's sheet notifications, answered as the sheet reads them: nonzero
// keeps the page (PSN_KILLACTIVE), the sheet (PSN_QUERYCANCEL, PSN_WIZFINISH,
// PSN_APPLY); -1 stays on the page (PSN_WIZNEXT).
INT_PTR notify_page(HWND dialog, Binding& binding, UINT code) {
  DialogController& controller = *binding.controller;
  DialogView& view = binding.view;
  switch (code) {
    case PSN_SETACTIVE:
      controller.on_set_active(view);
      return answer(dialog, 0);
    case PSN_APPLY:
      // PSNRET_INVALID keeps the sheet open on this page; PSNRET_NOERROR lets the apply go ahead.
      return answer(dialog, controller.on_apply(view) ? PSNRET_NOERROR : PSNRET_INVALID);
    case PSN_KILLACTIVE:
      // on_kill_active returns true when the page may be left. For example, a page with a bad
      // field returns false, the answer is TRUE, and the page stays.
      return answer(dialog, controller.on_kill_active(view) ? FALSE : TRUE);
    case PSN_QUERYCANCEL:
      return answer(dialog, controller.on_query_cancel(view) ? FALSE : TRUE);
    case PSN_WIZNEXT:
      switch (controller.on_wizard_next(view)) {
        case WizardMove::kGoOn:
          return answer(dialog, 0);
        case WizardMove::kStay:
          return answer(dialog, -1);
        case WizardMove::kEndOk:
          // The sheet ends only through its own Finish; posted, so that this
          // notification is answered first.
          binding.ending = true;
          PostMessageA(GetParent(dialog), PSM_PRESSBUTTON, PSBTN_FINISH, 0);
          return answer(dialog, -1);
      }
      // Reached only for a WizardMove value outside the three cases; staying on the page is the
      // fallback.
      return answer(dialog, -1);
    case PSN_WIZFINISH:
      // Set by kEndOk: the controller already agreed to end in on_wizard_next, so Finish is let
      // through without asking on_wizard_finish.
      if (binding.ending) return answer(dialog, FALSE);
      return answer(dialog, controller.on_wizard_finish(view) ? FALSE : TRUE);
    default:
      return FALSE;
  }
}

INT_PTR handle(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam, bool page) {
  if (DialogController* controller = controller_of_init(message, lparam, page)) {
    // One Binding per window, freed only at WM_NCDESTROY below.
    auto* binding = new Binding{controller, Win32DialogView(dialog)};
    SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(binding));
    controller->on_init(binding->view);
    // TRUE lets the dialog manager give the default control the focus.
    return TRUE;
  }
  Binding* binding = binding_of(dialog);
  // Messages sent before WM_INITDIALOG, such as WM_SETFONT, find no Binding yet and get default
  // handling.
  if (binding == nullptr) return FALSE;
  switch (message) {
    case WM_COMMAND:
      // LOWORD is the control id and HIWORD the notification code, e.g. BN_CLICKED.
      binding->controller->on_command(binding->view, LOWORD(wparam), HIWORD(wparam));
      return TRUE;
    case WM_HSCROLL:
    case WM_VSCROLL:
      // A nonzero lparam is the trackbar's window. Scroll messages from the dialog's own scroll
      // bars carry zero and are not handled.
      if (lparam != 0) {
        binding->controller->on_slider(binding->view, GetDlgCtrlID(reinterpret_cast<HWND>(lparam)));
        return TRUE;
      }
      return FALSE;
    case WM_TIMER:
      // wparam is the timer id that Win32DialogView::set_timer passed to SetTimer.
      binding->controller->on_timer(binding->view, static_cast<int>(wparam));
      return TRUE;
    case WM_NOTIFY:
      // WM_NOTIFY reaches a plain modal dialog too; codes other than the six sheet ones return
      // FALSE there.
      return notify_page(dialog, *binding, reinterpret_cast<const NMHDR*>(lparam)->code);
    case WM_NCDESTROY:
      // Cleared before the delete so that any later lookup finds null rather than a freed Binding;
      // WM_NCDESTROY is the window's last message.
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
  // The controller's address becomes the WM_INITDIALOG lParam that controller_of_init reads.
  const INT_PTR result = DialogBoxParamA(instance_, MAKEINTRESOURCEA(template_id), reinterpret_cast<HWND>(owner),
                                         dialog_procedure, reinterpret_cast<LPARAM>(&controller));
  // -1 means the dialog could not be created; any other value is what the controller gave to
  // EndDialog through DialogView::end.
  return result == -1 ? kRunFailed : static_cast<int>(result);
}

namespace {

std::vector<PROPSHEETPAGEA> sheet_pages(HINSTANCE instance, std::span<const DialogPage> pages) {
  // One entry per page, in the same order, so page i of the sheet is pages[i].
  std::vector<PROPSHEETPAGEA> sheet(pages.size());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    PROPSHEETPAGEA& p = sheet[i];
    // Zeroed first so that every field not set below, dwFlags included, is 0.
    p = PROPSHEETPAGEA{};
    p.dwSize = sizeof p;
    p.hInstance = instance;
    p.pszTemplate = MAKEINTRESOURCEA(pages[i].template_id);
    p.pfnDlgProc = page_procedure;
    // The sheet passes this structure back to page_procedure at WM_INITDIALOG, where the
    // controller is taken from lParam.
    p.lParam = reinterpret_cast<LPARAM>(pages[i].controller);
  }
  return sheet;
}

// PropertySheetA's result: negative when it failed, 0 when cancelled.
int sheet_result(INT_PTR result) {
  if (result < 0) return kRunFailed;
  return result > 0 ? kIdOk : kIdCancel;
}

// Runs `pages` in a modal sheet with these PSH_ flags.
int run_property_sheet(HINSTANCE instance, std::string_view caption, std::span<const DialogPage> pages,
                       DWORD flags, int start_page, std::uintptr_t owner) {
  // An empty span fails before PropertySheetA is called.
  if (pages.empty()) return kRunFailed;
  // The header points into sheet and title. Both are locals of this call, which lasts for the
  // whole modal run, so they stay valid.
  std::vector<PROPSHEETPAGEA> sheet = sheet_pages(instance, pages);
  const std::string title(caption);
  PROPSHEETHEADERA header{};
  header.dwSize = sizeof header;
  // PSH_PROPSHEETPAGE makes ppsp an array of page structures rather than page handles.
  header.dwFlags = PSH_PROPSHEETPAGE | flags;
  header.hwndParent = reinterpret_cast<HWND>(owner);
  header.hInstance = instance;
  header.pszCaption = title.c_str();
  header.nPages = static_cast<UINT>(sheet.size());
  header.nStartPage = static_cast<UINT>(start_page);
  header.ppsp = sheet.data();
  return sheet_result(PropertySheetA(&header));
}

}  // namespace

int Win32DialogHost::run_sheet(std::string_view caption, std::span<const DialogPage> pages, int start_page,
                               std::uintptr_t owner) {
  return run_property_sheet(instance_, caption, pages, PSH_NOAPPLYNOW, start_page, owner);
}

int Win32DialogHost::run_wizard(std::string_view caption, std::span<const DialogPage> pages, std::uintptr_t owner) {
  // A wizard always starts at page 0.
  return run_property_sheet(instance_, caption, pages, PSH_WIZARD, 0, owner);
}

}  // namespace zel::dialog::win32
