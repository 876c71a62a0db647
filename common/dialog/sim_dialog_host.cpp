/*
 * Simulates the dialog host for tests. SimDialog keeps each control's state in a map that the
 * DialogView calls and the test's user actions both change; each user action updates that state
 * first and then notifies the controller. Each run method makes its dialogs, loads their template
 * texts and takes the next queued script of its kind to act as the user. It then records what the
 * dialog ended with; a run with no script waiting is marked unexpected and, unless already ended,
 * closes with Cancel.
 */
#include "common/dialog/sim_dialog_host.h"

#include <algorithm>
#include <stdexcept>

#include "common/dialog/sim_wizard.h"

namespace zel::dialog::sim {

void SimDialog::clear_items(ControlId control) {
  // Emptying the list also drops the selection, since any old index would now point past the
  // items.
  ControlState& c = controls_[control];
  c.items.clear();
  c.selection = -1;
}

void SimDialog::add_item(ControlId control, std::string_view text) {
  controls_[control].items.emplace_back(text);
}

void SimDialog::select_item(ControlId control, int index) {
  ControlState& c = controls_[control];
  // An index outside the items, such as 3 with three items or -2, leaves no selection (-1) rather
  // than keeping the old one.
  c.selection = index >= 0 && index < static_cast<int>(c.items.size()) ? index : -1;
}

void SimDialog::set_slider_range(ControlId control, int low, int high) {
  ControlState& c = controls_[control];
  c.slider_low = low;
  c.slider_high = high;
  // The upper bound is held at or above low because std::clamp is undefined otherwise; with low 10
  // and high 5 any position becomes 10.
  c.slider = std::clamp(c.slider, low, std::max(low, high));
}

void SimDialog::set_slider_position(ControlId control, int position) {
  ControlState& c = controls_[control];
  c.slider = std::clamp(position, c.slider_low, std::max(c.slider_low, c.slider_high));
}

void SimDialog::click(ControlId control) {
  controller_.on_command(*this, control, notify::kClicked);
}

void SimDialog::choose_item(ControlId control, int index) {
  // The state changes before the controller hears of it, so on_command reads the new selection.
  select_item(control, index);
  controller_.on_command(*this, control, notify::kSelectionChange);
}

void SimDialog::type_text(ControlId control, std::string_view text) {
  set_text(control, text);
  controller_.on_command(*this, control, notify::kEditChange);
}

void SimDialog::move_slider(ControlId control, int position) {
  set_slider_position(control, position);
  controller_.on_slider(*this, control);
}

void SimDialog::load_template(const TemplateTexts& templates) {
  const auto found = templates.find(template_id_);
  if (found == templates.end()) return;
  for (const auto& [control, text] : found->second) controls_[control].text = text;
}

void SimDialog::fire_timer(int timer) {
  // A timer never set, or already killed, throws, so a test cannot fire a timer the dialog no
  // longer holds.
  if (!timers_.contains(timer)) throw std::logic_error("timer " + std::to_string(timer) + " is not set");
  controller_.on_timer(*this, timer);
}

ControlState& SimDialog::sheet_button(ControlId button) {
  if (sheet_buttons_ == nullptr) throw std::logic_error("dialog " + std::to_string(template_id_) + " is no wizard page");
  return (*sheet_buttons_)[button];
}

// As the platform's wizard does it: Back and Next enabled by their bits;
// Finish shown in Next's place with its bit, Next back in place without it.
void SimDialog::set_wizard_buttons(int buttons) {
  // With the Back and Next bits (3), Back and Next are enabled and Finish is hidden; with Back and
  // Finish (5), Next is disabled and hidden and Finish is shown and enabled.
  sheet_button(sheet::kBack).enabled = (buttons & sheet::kBackButton) != 0;
  ControlState& next = sheet_button(sheet::kNext);
  ControlState& finish = sheet_button(sheet::kFinish);
  next.enabled = (buttons & sheet::kNextButton) != 0;
  const bool finishing = (buttons & sheet::kFinishButton) != 0;
  finish.shown = finishing;
  finish.enabled = finishing;
  next.shown = !finishing;
}

std::string SimDialog::sheet_button_text(ControlId button) { return sheet_button(button).text; }

void SimDialog::set_sheet_button_text(ControlId button, std::string_view text) { sheet_button(button).text = text; }

void SimDialog::show_sheet_button(ControlId button, bool shown) { sheet_button(button).shown = shown; }

int SimDialogHost::run_wizard(std::string_view caption, std::span<const DialogPage> pages, std::uintptr_t) {
  // The wizard brings its first page to the front as it is made, so a sheet with no pages is not
  // run.
  if (pages.empty()) return kRunFailed;
  SimWizard wizard(pages, templates_);
  WizardRun run;
  run.unexpected = wizard_scripts_.empty();
  if (!run.unexpected) {
    // The script leaves the queue before it runs, so a wizard it opens in turn takes the next
    // wizard script.
    const WizardScript script = std::move(wizard_scripts_.front());
    wizard_scripts_.pop_front();
    script(wizard);
  }
  run.caption = std::string(caption);
  run.result = wizard.result().value_or(kIdCancel);
  run.shown_pages = wizard.shown_pages();
  run.buttons = wizard.buttons();
  // Only pages that came to the front were made; the others are left out of the record.
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (const SimDialog* page = wizard.made_page(i)) run.page_controls[page->template_id()] = page->controls();
  }
  wizard_runs_.push_back(run);
  return run.result;
}

int SimDialogHost::run_modal(int template_id, DialogController& controller, std::uintptr_t) {
  SimDialog dialog(template_id, controller);
  dialog.load_template(templates_);
  // on_init runs even for an unexpected run; a dialog that ends during on_init skips its script,
  // though the script is still used up.
  controller.on_init(dialog);
  DialogRun run;
  run.unexpected = scripts_.empty();
  if (!run.unexpected) {
    const Script script = std::move(scripts_.front());
    scripts_.pop_front();
    if (!dialog.ended()) script(dialog);
  }
  run.template_id = template_id;
  run.caption = dialog.caption();
  run.controls = dialog.controls();
  run.result = dialog.result().value_or(kIdCancel);
  runs_.push_back(run);
  return run.result;
}

int SimDialogHost::run_sheet(std::string_view caption, std::span<const DialogPage> pages, int start_page,
                             std::uintptr_t) {
  if (pages.empty()) return kRunFailed;
  std::vector<SimDialog> dialogs;
  dialogs.reserve(pages.size());
  for (const DialogPage& page : pages) dialogs.emplace_back(page.template_id, *page.controller);
  for (SimDialog& d : dialogs) d.load_template(templates_);
  for (SimDialog& d : dialogs) d.controller().on_init(d);
  // An out-of-range start page is clamped: 5 with three pages starts at page 2, and -1 at page 0.
  const auto first = static_cast<std::size_t>(std::clamp(start_page, 0, static_cast<int>(pages.size()) - 1));
  dialogs[first].controller().on_set_active(dialogs[first]);
  DialogRun run;
  run.unexpected = scripts_.empty();
  if (!run.unexpected) {
    const Script script = std::move(scripts_.front());
    scripts_.pop_front();
    script(dialogs[first]);
  }
  // The script ends the sheet like the user: its first page's result is the
  // button pressed (OK asks every page to apply).
  run.result = dialogs[first].result().value_or(kIdCancel);
  if (run.result == kIdOk) {
    for (SimDialog& d : dialogs) {
      // Every page is asked, even after one refuses; any refusal turns the result into Cancel.
      if (!d.controller().on_apply(d)) run.result = kIdCancel;
    }
  }
  run.template_id = pages[first].template_id;
  run.caption = std::string(caption);
  run.controls = dialogs[first].controls();
  runs_.push_back(run);
  return run.result;
}

}  // namespace zel::dialog::sim
