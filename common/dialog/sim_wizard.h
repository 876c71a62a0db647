#pragma once
// A wizard sheet on the simulated host, as the test's script drives it. The
// sheet starts with its first page in front; each page is made (on_init) the
// first time it comes to the front, then gets on_set_active. The buttons
// start as the platform's English wizard shows them: Back, Next and Cancel
// shown and enabled, Finish hidden.
//
// The user's presses follow the platform's order of notifications (see
// dialog_view.h). A press on a button that is hidden or disabled, or on a
// sheet that has ended, throws std::logic_error: the test asked for what no
// user could do.
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "common/dialog/sim_dialog_host.h"

namespace zel::dialog::sim {

class SimWizard {
 public:
  // Pages start with the texts of their templates in `templates`.
  SimWizard(std::span<const DialogPage> pages, const TemplateTexts& templates = {});

  // ---- the user
  void press_next();
  void press_back();
  void press_finish();
  void press_cancel();

  // The page in front.
  SimDialog& page() { return *pages_[current_]; }
  std::size_t page_index() const { return current_; }
  const ControlState& button(ControlId button) { return buttons_[button]; }
  const std::map<ControlId, ControlState>& buttons() const { return buttons_; }
  bool ended() const { return result_.has_value(); }
  std::optional<int> result() const { return result_; }
  // Template ids of the pages as they came to the front.
  const std::vector<int>& shown_pages() const { return shown_pages_; }
  // The page at `index` once made, else null.
  const SimDialog* made_page(std::size_t index) const { return made_[index] ? pages_[index].get() : nullptr; }

 private:
  void press(ControlId button);
  void activate(std::size_t index);

  std::vector<std::unique_ptr<SimDialog>> pages_;
  std::vector<bool> made_;
  std::size_t current_ = 0;
  std::map<ControlId, ControlState> buttons_;
  std::vector<int> shown_pages_;
  std::optional<int> result_;
};

}  // namespace zel::dialog::sim
