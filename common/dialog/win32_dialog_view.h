#pragma once
// The DialogView of one dialog window: controls by id through the dialog
// functions, the sheet's buttons through the page's parent (the sheet).
// Also the view that hooks of the platform's own dialogs hand to the core.
#include <windows.h>

#include "common/dialog/dialog_view.h"

namespace zel::dialog::win32 {

class Win32DialogView final : public DialogView {
 public:
  explicit Win32DialogView(HWND dialog) : dialog_(dialog) {}

  void set_caption(std::string_view text) override;
  void set_text(ControlId control, std::string_view text) override;
  std::string text(ControlId control) override;
  void set_checked(ControlId control, bool checked) override;
  bool checked(ControlId control) override;
  void enable(ControlId control, bool enabled) override;
  void show(ControlId control, bool shown) override;
  void clear_items(ControlId control) override;
  void add_item(ControlId control, std::string_view text) override;
  void select_item(ControlId control, int index) override;
  int selected_item(ControlId control) override;
  void set_slider_range(ControlId control, int low, int high) override;
  void set_slider_position(ControlId control, int position) override;
  int slider_position(ControlId control) override;
  void end(int result) override { EndDialog(dialog_, result); }
  void set_timer(int timer, unsigned milliseconds) override;
  void kill_timer(int timer) override;
  void set_wizard_buttons(int buttons) override;
  std::string sheet_button_text(ControlId button) override;
  void set_sheet_button_text(ControlId button, std::string_view text) override;
  void show_sheet_button(ControlId button, bool shown) override;
  std::uintptr_t window() override { return reinterpret_cast<std::uintptr_t>(dialog_); }

 private:
  LRESULT send(ControlId control, UINT message, WPARAM wparam, LPARAM lparam);
  bool is_combo(ControlId control);
  HWND sheet() const { return GetParent(dialog_); }

  HWND dialog_;
};

}  // namespace zel::dialog::win32
