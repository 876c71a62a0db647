#pragma once
// Dialogs and property-sheet pages as controllers over a DialogView.
//
// A DialogController holds a dialog's behaviour; it sees its dialog only as a
// DialogView: the texts, checks, enabled and shown states, list items and
// selection and slider positions of its controls, by control id, and a way to
// end the dialog with a result. A DialogHost runs controllers: the win32 host
// (win32_dialog_host.h) over DialogBoxParamA and PropertySheetA with
// templates from the program's resources, the sim host (sim_dialog_host.h)
// over a map of control states that tests read and click.
//
// Call order for one run: on_init once, before the dialog is shown (fill the
// controls); then on_command for each control notification, on_slider for
// each slider move, in the order the user makes them; a page also gets
// on_set_active each time it comes to the front and on_apply when the sheet's
// OK or Apply is pressed. The view is valid only inside these calls. Ending
// (DialogView::end) takes effect when the current call returns; a page cannot
// end its sheet.
//
// Everything runs on the thread that called run_modal or run_sheet, which
// returns when the dialog has ended.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zel::dialog {

using ControlId = int;

// Results and control ids of the standard buttons.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
// run_modal and run_sheet when the dialog could not be made (no template).
inline constexpr int kRunFailed = -1;

// Notification codes of on_command.
namespace notify {
inline constexpr int kClicked = 0;         // BN_CLICKED
inline constexpr int kSelectionChange = 1; // CBN_SELCHANGE, LBN_SELCHANGE
inline constexpr int kEditChange = 0x300;  // EN_CHANGE
}  // namespace notify

class DialogView {
 public:
  virtual ~DialogView() = default;

  virtual void set_caption(std::string_view text) = 0;
  // Puts the dialog's top-left corner at (x, y) on the screen, in the
  // topmost band.
  virtual void place_topmost(int x, int y) = 0;
  virtual void set_text(ControlId control, std::string_view text) = 0;
  virtual std::string text(ControlId control) = 0;
  virtual void set_checked(ControlId control, bool checked) = 0;
  virtual bool checked(ControlId control) = 0;
  virtual void enable(ControlId control, bool enabled) = 0;
  virtual void show(ControlId control, bool shown) = 0;

  // List and combo boxes; -1 for no selection.
  virtual void clear_items(ControlId control) = 0;
  virtual void add_item(ControlId control, std::string_view text) = 0;
  virtual void select_item(ControlId control, int index) = 0;
  virtual int selected_item(ControlId control) = 0;

  // Trackbars.
  virtual void set_slider_range(ControlId control, int low, int high) = 0;
  virtual void set_slider_position(ControlId control, int position) = 0;
  virtual int slider_position(ControlId control) = 0;

  // Ends a modal dialog with `result` once the current call returns.
  virtual void end(int result) = 0;
};

class DialogController {
 public:
  virtual ~DialogController() = default;
  virtual void on_init(DialogView& view) = 0;
  // A control's notification. The default ends the dialog with OK or Cancel
  // when those buttons are clicked and ignores the rest.
  virtual void on_command(DialogView& view, ControlId control, int notification) {
    if (notification == notify::kClicked && (control == kIdOk || control == kIdCancel)) view.end(control);
  }
  virtual void on_slider(DialogView& view, ControlId control) {
    (void)view;
    (void)control;
  }
  virtual void on_set_active(DialogView& view) { (void)view; }
  // False keeps the sheet open.
  virtual bool on_apply(DialogView& view) {
    (void)view;
    return true;
  }
};

// One page of a property sheet.
struct DialogPage {
  int template_id;
  DialogController* controller;
};

class DialogHost {
 public:
  virtual ~DialogHost() = default;
  // Runs the dialog of resource `template_id` modally, owned by `owner` (a
  // window handle's value, 0 for none); the result it ended with, or
  // kRunFailed.
  virtual int run_modal(int template_id, DialogController& controller, std::uintptr_t owner) = 0;
  // Runs a property sheet of `pages`, starting at `start_page`; kIdOk when
  // it closed with OK, kIdCancel otherwise, or kRunFailed.
  virtual int run_sheet(std::string_view caption, std::span<const DialogPage> pages, int start_page,
                        std::uintptr_t owner) = 0;
};

}  // namespace zel::dialog
