#pragma once
// The win32 dialog host: runs a controller inside DialogBoxParamA, or pages
// inside PropertySheetA, with dialog templates from the resources of
// `instance`. One static dialog procedure stores the controller and its view
// with the dialog window and hands each message to the controller: the view
// of that window, WM_INITDIALOG to on_init, WM_COMMAND to on_command, a
// trackbar's WM_HSCROLL/WM_VSCROLL to on_slider, WM_TIMER to on_timer, a
// page's PSN_SETACTIVE, PSN_APPLY, PSN_KILLACTIVE, PSN_QUERYCANCEL,
// PSN_WIZNEXT and PSN_WIZFINISH to the page calls. It holds no behaviour of
// its own.
#include <windows.h>

#include "common/dialog/dialog_view.h"

namespace zel::dialog::win32 {

class Win32DialogHost final : public DialogHost {
 public:
  explicit Win32DialogHost(HINSTANCE instance) : instance_(instance) {}

  int run_modal(int template_id, DialogController& controller, std::uintptr_t owner) override;
  int run_sheet(std::string_view caption, std::span<const DialogPage> pages, int start_page,
                std::uintptr_t owner) override;
  // PropertySheetA with PSH_WIZARD.
  int run_wizard(std::string_view caption, std::span<const DialogPage> pages, std::uintptr_t owner) override;

 private:
  HINSTANCE instance_;
};

}  // namespace zel::dialog::win32
