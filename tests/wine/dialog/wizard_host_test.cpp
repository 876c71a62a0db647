// Wizard sheets on the win32 dialog host under Wine: the page notifications
// arrive in the platform's order with their answers honoured, a page ends the
// sheet from Next, the sheet's buttons take captions and hide, and a page's
// timer reaches it. The user's presses are posted to the sheet, as a click
// would arrive.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <prsht.h>

#include <string>
#include <vector>

#include "common/dialog/win32_dialog_host.h"
#include "tests/common/logging_wizard_page.h"

namespace zel::dialog {
namespace {

void press(DialogView& page, int button) {
  PostMessageA(GetParent(reinterpret_cast<HWND>(page.window())), PSM_PRESSBUTTON, static_cast<WPARAM>(button), 0);
}

// The button's own visibility: the sheet may not be on screen yet.
bool sheet_button_shown(DialogView& page, ControlId button) {
  const HWND item = GetDlgItem(GetParent(reinterpret_cast<HWND>(page.window())), button);
  return (GetWindowLongA(item, GWL_STYLE) & WS_VISIBLE) != 0;
}

using Page = test::LoggingWizardPage;

class WizardHost : public ::testing::Test {
 protected:
  win32::Win32DialogHost host{GetModuleHandleA(nullptr)};
  std::vector<std::string> log;
  Page a{log, 'a'};
  Page b{log, 'b'};
  const DialogPage pages[2] = {{1, &a}, {2, &b}};
};

TEST_F(WizardHost, NextGoesOnAndAPageEndsTheSheetWithOk) {
  std::string next_caption;
  bool back_shown = true;
  a.init = [](DialogView& v) { v.set_timer(5, 20); };
  a.active = [](DialogView& v) { v.set_wizard_buttons(sheet::kNextButton); };
  a.timed = [&](DialogView& v) {
    v.set_sheet_button_text(sheet::kNext, "Yes");
    next_caption = v.sheet_button_text(sheet::kNext);
    press(v, PSBTN_NEXT);
  };
  b.init = [](DialogView& v) { v.show_sheet_button(sheet::kBack, false); };
  b.active = [&](DialogView& v) {
    back_shown = sheet_button_shown(v, sheet::kBack);
    press(v, PSBTN_NEXT);
  };
  b.next = WizardMove::kEndOk;
  EXPECT_EQ(host.run_wizard("Tessaro", pages, 0), kIdOk);
  EXPECT_EQ(next_caption, "Yes");
  EXPECT_FALSE(back_shown);
  // Next asks the page first and takes its leave only when it goes on; a
  // page that ends the sheet stays in front to the end.
  EXPECT_EQ(log, (std::vector<std::string>{"inita", "activea", "timer5a", "nexta", "killa", "initb", "activeb",
                                           "nextb"}));
}

TEST_F(WizardHost, CancelAsksThePageAndFinishEndsWithOk) {
  int asked = 0;
  bool hidden_next_shown = true;
  // Hidden while the first page is made, as a progress page hides them, and
  // looked at once the sheet is up.
  a.init = [](DialogView& v) {
    v.show_sheet_button(sheet::kBack, false);
    v.show_sheet_button(sheet::kNext, false);
    v.set_timer(6, 50);
  };
  a.timed = [&](DialogView& v) {
    hidden_next_shown = sheet_button_shown(v, sheet::kNext);
    press(v, PSBTN_CANCEL);
  };
  a.query_cancel = [&](DialogView& v) {
    if (++asked == 1) {
      press(v, PSBTN_CANCEL);
      return false;
    }
    return true;
  };
  EXPECT_EQ(host.run_wizard("Tessaro", pages, 0), kIdCancel);
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(hidden_next_shown) << "the sheet shows no button its page hid";

  log.clear();
  a.init = nullptr;
  a.timed = nullptr;
  bool next_shown = true;
  bool finish_shown = false;
  a.active = [&](DialogView& v) {
    v.set_wizard_buttons(sheet::kFinishButton);
    next_shown = sheet_button_shown(v, sheet::kNext);
    finish_shown = sheet_button_shown(v, sheet::kFinish);
    press(v, PSBTN_FINISH);
  };
  EXPECT_EQ(host.run_wizard("Tessaro", pages, 0), kIdOk);
  EXPECT_FALSE(next_shown);
  EXPECT_TRUE(finish_shown);
  EXPECT_EQ(log, (std::vector<std::string>{"inita", "activea", "finisha"}));
}

}  // namespace
}  // namespace zel::dialog
