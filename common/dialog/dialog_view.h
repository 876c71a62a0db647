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
// A wizard sheet (run_wizard) makes each page when it first comes to the
// front: on_init, then on_set_active. Next asks the page on_wizard_next, and
// when that goes on, on_kill_active; Back asks on_kill_active and goes to the
// page before;
// Finish asks on_wizard_finish; Cancel asks on_query_cancel. A page sets the
// sheet's buttons through its view (set_wizard_buttons, the sheet_button_
// calls). A timer a page sets comes back to it as on_timer until killed.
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

// The wizard sheet's own buttons, and the PSM_SETWIZBUTTONS bits.
namespace sheet {
inline constexpr ControlId kBack = 12323;
inline constexpr ControlId kNext = 12324;
inline constexpr ControlId kFinish = 12325;
inline constexpr ControlId kCancel = kIdCancel;
inline constexpr int kBackButton = 1;
inline constexpr int kNextButton = 2;
inline constexpr int kFinishButton = 4;
}  // namespace sheet

// What a wizard page answers to Next.
enum class WizardMove {
  kGoOn,  // to the next page
  kStay,
  kEndOk,  // the whole sheet ends with OK
};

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

  // A timer of this dialog: on_timer with `timer` every `milliseconds` until
  // killed. Setting it again restarts it.
  virtual void set_timer(int timer, unsigned milliseconds) = 0;
  virtual void kill_timer(int timer) = 0;

  // A page of a wizard sheet: the sheet's buttons (sheet::), enabled by
  // PSM_SETWIZBUTTONS bits; with kFinishButton, Finish stands in Next's place.
  virtual void set_wizard_buttons(int buttons) = 0;
  virtual std::string sheet_button_text(ControlId button) = 0;
  virtual void set_sheet_button_text(ControlId button, std::string_view text) = 0;
  virtual void show_sheet_button(ControlId button, bool shown) = 0;

  // The dialog's window handle as a value, for owning the dialogs it runs and
  // for what the platform layer draws on it; 0 on a host without windows.
  virtual std::uintptr_t window() = 0;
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
  virtual void on_timer(DialogView& view, int timer) {
    (void)view;
    (void)timer;
  }

  // ---- wizard pages
  // False keeps the page in front.
  virtual bool on_kill_active(DialogView& view) {
    (void)view;
    return true;
  }
  // False keeps the sheet open.
  virtual bool on_query_cancel(DialogView& view) {
    (void)view;
    return true;
  }
  virtual WizardMove on_wizard_next(DialogView& view) {
    (void)view;
    return WizardMove::kGoOn;
  }
  // True closes the sheet with OK.
  virtual bool on_wizard_finish(DialogView& view) {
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
  // Runs `pages` as a wizard sheet from the first; kIdOk when it ended with
  // Finish or a page's WizardMove::kEndOk, kIdCancel when cancelled, or
  // kRunFailed.
  virtual int run_wizard(std::string_view caption, std::span<const DialogPage> pages, std::uintptr_t owner) = 0;
};

}  // namespace zel::dialog
