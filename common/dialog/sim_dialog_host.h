#pragma once
// The simulated dialog host for host tests. A run keeps its controls' states
// in a map that the test reads and changes; the test's script for the run
// acts as the user (clicks, selections, slider moves), and the run ends when
// a controller ends it, or with Cancel when the script is done without that.
// Every run is recorded: template, caption, the controls as the dialog ended
// and the result.
//
// Scripts are taken in order, one per run; a run without a script waiting is
// one the test did not expect: it is recorded with `unexpected` set and ends
// with Cancel at once after on_init. Wizard sheets take their scripts from a
// queue of their own (sim_wizard.h), so a dialog a page runs while the
// wizard's script is under way takes the next modal script.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/dialog/dialog_view.h"

namespace zel::dialog::sim {

struct ControlState {
  std::string text;
  bool checked = false;
  bool enabled = true;
  bool shown = true;
  std::vector<std::string> items;
  int selection = -1;
  int slider_low = 0;
  int slider_high = 100;
  int slider = 0;
};

// The texts dialog templates give their controls, by template id: a dialog
// starts with them, as a window made from its template does.
using TemplateTexts = std::map<int, std::map<ControlId, std::string>>;

// One dialog or page as the test sees it during its script.
class SimDialog final : public DialogView {
 public:
  SimDialog(int template_id, DialogController& controller)
      : template_id_(template_id), controller_(controller) {}

  // ---- DialogView
  void set_caption(std::string_view text) override { caption_ = text; }
  void set_text(ControlId control, std::string_view text) override { controls_[control].text = text; }
  std::string text(ControlId control) override { return controls_[control].text; }
  void set_checked(ControlId control, bool checked) override { controls_[control].checked = checked; }
  bool checked(ControlId control) override { return controls_[control].checked; }
  void enable(ControlId control, bool enabled) override { controls_[control].enabled = enabled; }
  void show(ControlId control, bool shown) override { controls_[control].shown = shown; }
  void clear_items(ControlId control) override;
  void add_item(ControlId control, std::string_view text) override;
  void select_item(ControlId control, int index) override;
  int selected_item(ControlId control) override { return controls_[control].selection; }
  void set_slider_range(ControlId control, int low, int high) override;
  void set_slider_position(ControlId control, int position) override;
  int slider_position(ControlId control) override { return controls_[control].slider; }
  void end(int result) override {
    if (!result_) result_ = result;
  }
  void set_timer(int timer, unsigned milliseconds) override { timers_[timer] = milliseconds; }
  void kill_timer(int timer) override { timers_.erase(timer); }
  // A dialog outside a wizard sheet has no sheet buttons: these throw
  // std::logic_error.
  void set_wizard_buttons(int buttons) override;
  std::string sheet_button_text(ControlId button) override;
  void set_sheet_button_text(ControlId button, std::string_view text) override;
  void show_sheet_button(ControlId button, bool shown) override;
  std::uintptr_t window() override { return 0; }

  // ---- the user
  // A click on a button, check box or radio button: a check box toggles, a
  // radio button checks, then the controller hears it.
  void click(ControlId control);
  void choose_item(ControlId control, int index);
  void type_text(ControlId control, std::string_view text);
  void move_slider(ControlId control, int position);
  // The timer's period passed: on_timer. A timer that is not set throws
  // std::logic_error.
  void fire_timer(int timer);

  int template_id() const { return template_id_; }
  const std::string& caption() const { return caption_; }
  // A control's state; a control the dialog never touched reads as default.
  const ControlState& control(ControlId control) { return controls_[control]; }
  const std::map<ControlId, ControlState>& controls() const { return controls_; }
  bool ended() const { return result_.has_value(); }
  std::optional<int> result() const { return result_; }
  DialogController& controller() { return controller_; }
  // The timers set and not killed, with their periods.
  const std::map<int, unsigned>& timers() const { return timers_; }
  // Sets the texts its template gives it.
  void load_template(const TemplateTexts& templates);
  // Makes this dialog a page of a wizard sheet whose buttons are these.
  void attach_sheet(std::map<ControlId, ControlState>& buttons) { sheet_buttons_ = &buttons; }

 private:
  ControlState& sheet_button(ControlId button);

  int template_id_;
  DialogController& controller_;
  std::string caption_;
  std::map<ControlId, ControlState> controls_;
  std::optional<int> result_;
  std::map<int, unsigned> timers_;
  std::map<ControlId, ControlState>* sheet_buttons_ = nullptr;
};

struct DialogRun {
  int template_id = 0;
  std::string caption;
  std::map<ControlId, ControlState> controls;
  int result = kIdCancel;
  bool unexpected = false;
};

class SimWizard;


// One wizard sheet as it ended: the pages in the order they came to the
// front (template ids), each page's controls and the sheet's buttons.
struct WizardRun {
  std::string caption;
  std::vector<int> shown_pages;
  std::map<int, std::map<ControlId, ControlState>> page_controls;
  std::map<ControlId, ControlState> buttons;
  int result = kIdCancel;
  bool unexpected = false;
};

class SimDialogHost final : public DialogHost {
 public:
  using Script = std::function<void(SimDialog& dialog)>;
  using WizardScript = std::function<void(SimWizard& wizard)>;
  // The user's part in the next run.
  void expect_run(Script script) { scripts_.push_back(std::move(script)); }
  // The user's part in the next wizard sheet.
  void expect_wizard(WizardScript script) { wizard_scripts_.push_back(std::move(script)); }
  // A control's text in the template `template_id`, for every later run.
  void set_template_text(int template_id, ControlId control, std::string text) {
    templates_[template_id][control] = std::move(text);
  }

  int run_modal(int template_id, DialogController& controller, std::uintptr_t owner) override;
  // Pages get on_init and on_set_active in order; the script gets the first
  // page. The sheet's OK asks every page's on_apply.
  int run_sheet(std::string_view caption, std::span<const DialogPage> pages, int start_page,
                std::uintptr_t owner) override;

  // The script drives the sheet; a sheet the script leaves open ends with
  // Cancel, without asking its page.
  int run_wizard(std::string_view caption, std::span<const DialogPage> pages, std::uintptr_t owner) override;

  const std::vector<DialogRun>& runs() const { return runs_; }
  const std::vector<WizardRun>& wizard_runs() const { return wizard_runs_; }
  bool scripts_left() const { return !scripts_.empty() || !wizard_scripts_.empty(); }

 private:
  std::deque<Script> scripts_;
  std::deque<WizardScript> wizard_scripts_;
  TemplateTexts templates_;
  std::vector<DialogRun> runs_;
  std::vector<WizardRun> wizard_runs_;
};

}  // namespace zel::dialog::sim
