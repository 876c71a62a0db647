// The simulated wizard sheet: pages made when first shown, the platform's
// order of notifications, the buttons as pages set them, and presses no user
// could make refused.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/dialog/sim_wizard.h"
#include "tests/common/logging_wizard_page.h"

namespace zel::dialog::sim {
namespace {

using LoggingPage = test::LoggingWizardPage;

// The page sets the given wizard buttons each time it becomes active; the lambda captures buttons
// by value, so it outlives this call.
void set_buttons(LoggingPage& page, int buttons) {
  page.active = [buttons](DialogView& view) { view.set_wizard_buttons(buttons); };
}

TEST(SimWizard, PagesFollowThePlatformsOrderAndEndAsTheyAnswer) {
  std::vector<std::string> log;
  LoggingPage a(log, 'a'), b(log, 'b'), c(log, 'c');
  // Page a keeps its default buttons, which shows Next visible and Finish hidden, while b and c
  // set their own buttons on activation.
  set_buttons(b, sheet::kBackButton | sheet::kNextButton);
  set_buttons(c, sheet::kBackButton | sheet::kFinishButton);
  const DialogPage pages[] = {{1, &a}, {2, &b}, {3, &c}};
  SimDialogHost host;
  host.expect_wizard([&](SimWizard& w) {
    EXPECT_EQ(w.button(sheet::kNext).text, "&Next >");
    EXPECT_FALSE(w.button(sheet::kFinish).shown);
    // Traced in the log below: Next on a gives nexta and killa, then b is made on its first show
    // (initb) and activated; Back kills b and activates a again with no second init.
    w.press_next();
    w.press_back();
    w.press_next();
    // With may_leave false the log gets a second nextb and killb right after the first, with no
    // activeb between them, and shown_pages gains no entry.
    b.may_leave = false;
    w.press_next();  // b keeps the front
    b.may_leave = true;
    w.press_next();
    EXPECT_TRUE(w.button(sheet::kFinish).shown);
    EXPECT_FALSE(w.button(sheet::kNext).shown) << "Finish stands in Next's place";
    // On the last page Next is hidden, so pressing it is a press no user could make, and the
    // simulator throws logic_error.
    EXPECT_THROW(w.press_next(), std::logic_error);
    // Page c turns Cancel down through query_cancel; the log records cancel?c and the sheet stays
    // open until Finish.
    c.query_cancel = [](DialogView&) { return false; };
    w.press_cancel();
    EXPECT_FALSE(w.ended());
    w.press_finish();
  });
  // Finish ends the sheet with kIdOk, and the log ends at finishc with no kill for c.
  EXPECT_EQ(host.run_wizard("Tessaro", pages, 0), kIdOk);
  EXPECT_EQ(log, (std::vector<std::string>{"inita", "activea", "nexta", "killa", "initb", "activeb", "killb",
                                           "activea", "nexta", "killa", "activeb", "nextb", "killb", "nextb", "killb",
                                           "initc", "activec", "cancel?c", "finishc"}));
  const WizardRun& run = host.wizard_runs().at(0);
  // Each activation adds the page's id, returns included; the refused Next adds none.
  EXPECT_EQ(run.shown_pages, (std::vector<int>{1, 2, 1, 2, 3}));
  EXPECT_EQ(run.caption, "Tessaro");
  EXPECT_FALSE(run.unexpected);
}

TEST(SimWizard, APageEndsTheSheetFromNextAndCancelEndsIt) {
  std::vector<std::string> log;
  LoggingPage a(log, 'a'), b(log, 'b');
  // Page a ends the sheet from its Next handler, so page b is never made and none of its controls
  // are recorded.
  a.next = WizardMove::kEndOk;
  const DialogPage pages[] = {{1, &a}, {2, &b}};
  SimDialogHost host;
  host.expect_wizard([](SimWizard& w) { w.press_next(); });
  EXPECT_EQ(host.run_wizard("Tessaro", pages, 0), kIdOk);
  EXPECT_EQ(host.wizard_runs().back().page_controls.count(2), 0u) << "page b never made";

  // With kStay, Next leaves page a at the front at index 0.
  a.next = WizardMove::kStay;
  host.expect_wizard([](SimWizard& w) {
    w.press_next();
    EXPECT_EQ(w.page_index(), 0u);
    // Pressing a hidden Cancel is a logic error; once it is shown again, one press ends the sheet
    // and a second press on the ended sheet throws.
    w.page().show_sheet_button(sheet::kCancel, false);
    EXPECT_THROW(w.press_cancel(), std::logic_error) << "hidden";
    w.page().show_sheet_button(sheet::kCancel, true);
    w.press_cancel();
    EXPECT_THROW(w.press_cancel(), std::logic_error) << "ended";
  });
  EXPECT_EQ(host.run_wizard("Tessaro", pages, 0), kIdCancel);

  // Unscripted: recorded, cancelled.
  EXPECT_EQ(host.run_wizard("Tessaro", pages, 0), kIdCancel);
  EXPECT_TRUE(host.wizard_runs().back().unexpected);
}

TEST(SimWizard, TimersFireOnlyWhileSet) {
  // The page starts timer 7 with 1500 on init and kills it the first time it fires.
  struct TimedPage final : DialogController {
    void on_init(DialogView& view) override { view.set_timer(7, 1500); }
    void on_timer(DialogView& view, int timer) override {
      fired.push_back(timer);
      view.kill_timer(timer);
    }
    std::vector<int> fired;
  } page;
  const DialogPage pages[] = {{1, &page}};
  SimDialogHost host;
  host.expect_wizard([](SimWizard& w) {
    // timers() maps each timer id to its period, so the timer from on_init can be seen before it
    // fires.
    EXPECT_EQ(w.page().timers().at(7), 1500u);
    w.page().fire_timer(7);
    // The handler killed timer 7, so firing it again throws instead of reaching on_timer, and
    // fired keeps exactly one entry.
    EXPECT_THROW(w.page().fire_timer(7), std::logic_error);
  });
  host.run_wizard("Tessaro", pages, 0);
  EXPECT_EQ(page.fired, std::vector<int>{7});
}

}  // namespace
}  // namespace zel::dialog::sim
