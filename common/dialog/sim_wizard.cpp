/*
 * Drives a wizard sheet for tests: one SimDialog per page, all sharing the sheet's button map,
 * with current_ naming the page in front. Each press first checks that the button could be
 * pressed, then asks the front page's controller. Depending on the answer, it moves to another
 * page through activate or sets the result.
 */
#include "common/dialog/sim_wizard.h"

#include <stdexcept>
#include <string>

namespace zel::dialog::sim {

SimWizard::SimWizard(std::span<const DialogPage> pages, const TemplateTexts& templates) : made_(pages.size(), false) {
  for (const DialogPage& page : pages) {
    pages_.push_back(std::make_unique<SimDialog>(page.template_id, *page.controller));
    pages_.back()->attach_sheet(buttons_);
    pages_.back()->load_template(templates);
  }
  // Default texts are set after the pages attach but before the first page is activated, so that
  // page's on_init can change them.
  buttons_[sheet::kBack].text = "< &Back";
  buttons_[sheet::kNext].text = "&Next >";
  buttons_[sheet::kFinish].text = "Finish";
  buttons_[sheet::kFinish].shown = false;
  buttons_[sheet::kCancel].text = "Cancel";
  activate(0);
}

void SimWizard::activate(std::size_t index) {
  current_ = index;
  SimDialog& p = page();
  if (!made_[index]) {
    made_[index] = true;
    p.controller().on_init(p);
  }
  // A page is recorded each time it comes to the front, so going back and forth records it again.
  shown_pages_.push_back(p.template_id());
  p.controller().on_set_active(p);
}

void SimWizard::press(ControlId button) {
  const ControlState& b = buttons_[button];
  if (ended()) throw std::logic_error("button " + std::to_string(button) + " pressed after the sheet ended");
  if (!b.shown || !b.enabled) {
    throw std::logic_error("button " + std::to_string(button) + " pressed while " +
                           (b.shown ? "disabled" : "hidden"));
  }
}

void SimWizard::press_next() {
  press(sheet::kNext);
  SimDialog& p = page();
  switch (p.controller().on_wizard_next(p)) {
    case WizardMove::kGoOn:
      // Next on the last page has nowhere to go.
      if (current_ + 1 < pages_.size() && p.controller().on_kill_active(p)) activate(current_ + 1);
      return;
    case WizardMove::kStay:
      return;
    case WizardMove::kEndOk:
      result_ = kIdOk;
      return;
  }
}

void SimWizard::press_back() {
  press(sheet::kBack);
  SimDialog& p = page();
  // Back on the first page does nothing and does not ask on_kill_active.
  if (current_ == 0 || !p.controller().on_kill_active(p)) return;
  activate(current_ - 1);
}

void SimWizard::press_finish() {
  press(sheet::kFinish);
  if (page().controller().on_wizard_finish(page())) result_ = kIdOk;
}

void SimWizard::press_cancel() {
  press(sheet::kCancel);
  if (page().controller().on_query_cancel(page())) result_ = kIdCancel;
}

}  // namespace zel::dialog::sim
