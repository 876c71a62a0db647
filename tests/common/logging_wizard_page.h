#pragma once
// A wizard page for tests of the dialog hosts: it logs each notification as
// "<what><name>" ("inita", "nextb", "timer5a") and answers or acts as the
// test sets it.
#include <functional>
#include <string>
#include <vector>

#include "common/dialog/dialog_view.h"

namespace zel::dialog::test {

struct LoggingWizardPage final : DialogController {
  LoggingWizardPage(std::vector<std::string>& log, char name) : log(log), name(name) {}

  void on_init(DialogView& view) override { note("init", init, view); }
  void on_set_active(DialogView& view) override { note("active", active, view); }
  bool on_kill_active(DialogView& view) override {
    note("kill", nullptr, view);
    return may_leave;
  }
  bool on_query_cancel(DialogView& view) override {
    note("cancel?", nullptr, view);
    return query_cancel ? query_cancel(view) : true;
  }
  WizardMove on_wizard_next(DialogView& view) override {
    note("next", nullptr, view);
    return next;
  }
  bool on_wizard_finish(DialogView& view) override {
    note("finish", nullptr, view);
    return true;
  }
  void on_timer(DialogView& view, int timer) override {
    view.kill_timer(timer);
    note("timer" + std::to_string(timer), timed, view);
  }

  std::vector<std::string>& log;
  char name;
  // Run after the notification is logged.
  std::function<void(DialogView&)> init, active, timed;
  std::function<bool(DialogView&)> query_cancel;
  bool may_leave = true;
  WizardMove next = WizardMove::kGoOn;

 private:
  void note(const std::string& what, const std::function<void(DialogView&)>& then, DialogView& view) {
    log.push_back(what + name);
    if (then) then(view);
  }
};

}  // namespace zel::dialog::test
