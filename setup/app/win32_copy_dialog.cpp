/*
 * Runs the copy step inside a modal dialog. run_copy_dialog passes a CopyDialog to
 * DialogBoxParamA, and the procedure stores it on WM_INITDIALOG. open() then places the dialog and
 * arms a timer, and the first tick runs CopyStep::run with the dialog as its view. The step
 * reports names and percent back through the view and pumps messages itself, so painting, dragging
 * and Cancel keep working while the copy runs inside the timer handler.
 */
#include "setup/app/win32_copy_dialog.h"

#include <string>

#include "setup/app/frame_ids.h"
#include "setup/app/frame_layout.h"
#include "setup/app/win32_message_pump.h"
#include "setup/app/win32_progress_bar.h"
#include "setup/resources/setup_resource_ids.h"

namespace zel::setup::app::win32 {
namespace {

std::string control_text(HWND dialog, int control) {
  // The buffer starts zeroed, so a failed read yields an empty string; longer labels come back cut
  // to 255 characters.
  char text[256] = {};
  GetDlgItemTextA(dialog, control, text, sizeof text);
  return text;
}

// The dialog as the copy step sees it.
class CopyDialog final : public CopyView {
 public:
  explicit CopyDialog(CopyStep& step) : step_(step) {}

  static INT_PTR CALLBACK procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

  std::string from_label() override { return control_text(dialog_, res::ctl::kCopyFromLabel); }
  std::string to_label() override { return control_text(dialog_, res::ctl::kCopyToLabel); }
  void show_from(std::string_view text) override { set_text(res::ctl::kCopyFromLabel, text); }
  void show_to(std::string_view text) override { set_text(res::ctl::kCopyToLabel, text); }
  void show_percent(std::uint32_t percent) override {
    percent_ = percent;
    // Only the bar's rectangle is invalidated; it is repainted when dispatch_pending lets the
    // WM_PAINT through.
    InvalidateRect(dialog_, &bar_, TRUE);
  }
  void dispatch_pending() override { dispatch_pending_messages(); }

 private:
  INT_PTR handle(UINT message, WPARAM wparam, LPARAM lparam);
  void open();
  void copy();
  void paint();
  void set_text(int control, std::string_view text) { SetDlgItemTextA(dialog_, control, std::string(text).c_str()); }

  CopyStep& step_;
  HWND dialog_ = nullptr;
  RECT bar_{};
  std::uint32_t percent_ = 0;
};

INT_PTR CALLBACK CopyDialog::procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    auto* self = reinterpret_cast<CopyDialog*>(lparam);
    // The pointer is stored before open() so messages sent during placement reach handle; messages
    // before WM_INITDIALOG find no pointer and get FALSE.
    SetWindowLongPtrA(dialog, DWLP_USER, lparam);
    self->dialog_ = dialog;
    self->open();
    return TRUE;
  }
  auto* self = reinterpret_cast<CopyDialog*>(GetWindowLongPtrA(dialog, DWLP_USER));
  return self ? self->handle(message, wparam, lparam) : FALSE;
}

INT_PTR CopyDialog::handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_TIMER:
      if (wparam != kCopyTimer) return FALSE;
      // The timer is killed before copying because the step pumps messages, and a live timer would
      // enter copy() again on the next tick.
      KillTimer(dialog_, kCopyTimer);
      copy();
      return TRUE;
    case WM_PAINT:
      paint();
      return TRUE;
    case WM_CTLCOLORSTATIC:
      return progress_frame_brush(reinterpret_cast<HWND>(lparam));
    case WM_LBUTTONDOWN:
      SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_SIZEALL)));
      SendMessageA(dialog_, WM_SYSCOMMAND, kDragByBody, 0);
      return TRUE;
    case WM_COMMAND:
      // Cancel (or Escape) stops the copy after the current file; the step
      // ends the dialog.
      if (LOWORD(wparam) == IDCANCEL) step_.request_cancel();
      // Every other command, IDOK included, is swallowed, so the dialog ends only from copy().
      return TRUE;
    default:
      return FALSE;
  }
}

void CopyDialog::open() {
  RECT own;
  GetWindowRect(dialog_, &own);
  const Placement place = copy_dialog_placement(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                                own.right - own.left, own.bottom - own.top);
  // SWP_NOSIZE keeps the template's size; only the position from copy_dialog_placement is applied.
  SetWindowPos(dialog_, HWND_TOP, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
  bar_ = progress_bar_rect(dialog_);
  SetTimer(dialog_, kCopyTimer, kCopyTimerMilliseconds, nullptr);
}

void CopyDialog::copy() {
  bar_ = progress_bar_rect(dialog_);
  const CopyEnd end = step_.run(*this);
  // The dialog result carries the step's outcome to run_copy_dialog: IDOK for completed, IDCANCEL
  // otherwise.
  EndDialog(dialog_, end == CopyEnd::kCompleted ? IDOK : IDCANCEL);
}

void CopyDialog::paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(dialog_, &ps);
  paint_progress_bar(dc, bar_, percent_, kCopyBarColour);
  EndPaint(dialog_, &ps);
}

}  // namespace

CopyEnd run_copy_dialog(HINSTANCE instance, HWND owner, CopyStep& step) {
  CopyDialog dialog(step);
  const INT_PTR result = DialogBoxParamA(instance, MAKEINTRESOURCEA(res::kCopyDialog), owner, &CopyDialog::procedure,
                                         reinterpret_cast<LPARAM>(&dialog));
  // Any other result, including a failed DialogBoxParamA, reads as cancelled.
  return result == IDOK ? CopyEnd::kCompleted : CopyEnd::kCancelled;
}

}  // namespace zel::setup::app::win32
