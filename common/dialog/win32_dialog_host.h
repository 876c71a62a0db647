#pragma once
// The win32 dialog host: runs a controller inside DialogBoxParamA, or pages
// inside PropertySheetA, with dialog templates from the resources of
// `instance`. One static dialog procedure stores the controller and its view
// with the dialog window and hands each message to the controller: the view
// of that window, WM_INITDIALOG to on_init, WM_COMMAND to on_command, a
// trackbar's WM_HSCROLL/WM_VSCROLL to on_slider, a page's PSN_SETACTIVE and
// PSN_APPLY to on_set_active and on_apply. It holds no behaviour of its own.
#include <windows.h>

#include "common/dialog/dialog_view.h"

namespace zel::dialog::win32 {

class Win32DialogHost final : public DialogHost {
 public:
  explicit Win32DialogHost(HINSTANCE instance) : instance_(instance) {}

  int run_modal(int template_id, DialogController& controller, std::uintptr_t owner) override;
  int run_sheet(std::string_view caption, std::span<const DialogPage> pages, int start_page,
                std::uintptr_t owner) override;

 private:
  HINSTANCE instance_;
};

}  // namespace zel::dialog::win32
