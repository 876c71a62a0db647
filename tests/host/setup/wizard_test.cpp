// The install wizard and the completion sheet on the simulated host and
// machine: what the pages show, the sheet's buttons they set and put back,
// leaving Setup from each page, the folder chooser's outcomes through Browse,
// and the restart choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/dialog/sim_wizard.h"
#include "setup/install/wizard_sheets.h"
#include "setup/platform/sim/sim_folder_chooser.h"
#include "setup/platform/sim/sim_machine.h"
#include "setup/resources/setup_resource_ids.h"

namespace zel::setup {
namespace {

using dialog::sim::SimDialog;
using dialog::sim::SimWizard;
namespace sheet = dialog::sheet;
namespace ctl = res::ctl;

// The default destination: Program Files on the Windows drive, with the product folder under it.
constexpr std::string_view kDestination = "C:\\Program Files\\Tessaro";

// Members are built in declaration order. sheets takes the host, the platform made from m, m's
// folders and the chooser, so it must stay declared after all of them.
class Wizard : public ::testing::Test {
 protected:
  Wizard() {
    // The English templates' texts the pages fill.
    host.set_template_text(res::kWelcomeDialog, ctl::kWelcomeText, "Welcome to the %s %s Setup program. "
                                                                    "This program will install %s %s on your computer.");
    host.set_template_text(res::kLicenceDialog, ctl::kLicenceProduct, "%s");
    host.set_template_text(res::kDestinationDialog, ctl::kDestinationIntro,
                           "Setup will install %s  in the following directory.");
    host.set_template_text(res::kDestinationDialog, ctl::kDestinationCancelHint,
                           "You can choose not to install %s by clicking Cancel to exit Setup.");
    host.set_template_text(res::kDestinationDialog, ctl::kJapaneseProduct, "%s");
    // The licence page's text is built from the first eight entries, so the six single spaces end
    // it with six spaces. The last two entries become the licence page's Next and Cancel captions.
    m.strings.table = {{57345, "This agreement between %s and you. "}, {57346, "%s grants, %s keeps, %s and %s."},
                       {57347, " "}, {57348, " "}, {57349, " "}, {57350, " "}, {57351, " "}, {57352, " "},
                       {57363, "Yes"}, {57364, "No"}};
    m.files.make_folders("C:\\Program Files");
  }

  // Queues the script for the next wizard and runs it. The result is the chosen folder, or nullopt
  // when Setup is left.
  std::optional<std::string> run(dialog::sim::SimDialogHost::WizardScript script) {
    host.expect_wizard(std::move(script));
    return sheets.run_wizard();
  }
  // The user answers Exit Setup with Resume (OK) or Exit Setup (Cancel).
  void answer_exit_setup(int button) {
    host.expect_run([button](SimDialog& d) { d.click(button); });
  }

  sim::SimMachine m;
  SetupPlatform platform = m.platform();
  dialog::sim::SimDialogHost host;
  sim::SimFolderChooser chooser;
  WizardSheets sheets{host, platform, read_machine_folders(m.system), chooser};
};

// The pages run welcome, licence, destination. Both Back and Next from the licence page restore
// the Next and Cancel captions.
TEST_F(Wizard, PagesFillTheirTextsAndTheLicencePutsTheCaptionsBack) {
  const auto destination = run([](SimWizard& w) {
    EXPECT_EQ(w.page().text(ctl::kWelcomeText), "Welcome to the Zentavio Tessaro Setup program. "
                                                "This program will install Zentavio Tessaro on your computer.");
    EXPECT_FALSE(w.button(sheet::kBack).enabled);
    w.press_next();
    EXPECT_EQ(w.page().text(ctl::kLicenceText),
              "This agreement between Morvane Labs Inc. and you. MORVANE grants, MORVANE keeps, MORVANE and MORVANE."
              "      ");
    EXPECT_EQ(w.page().text(ctl::kLicenceProduct), "Tessaro");
    EXPECT_EQ(w.button(sheet::kNext).text, "Yes");
    EXPECT_EQ(w.button(sheet::kCancel).text, "No");
    EXPECT_TRUE(w.button(sheet::kBack).enabled) << "left enabled by the welcome page";
    w.press_back();
    EXPECT_EQ(w.button(sheet::kNext).text, "&Next >");
    EXPECT_EQ(w.button(sheet::kCancel).text, "Cancel");
    w.press_next();
    w.press_next();
    EXPECT_EQ(w.button(sheet::kNext).text, "&Next >");
    EXPECT_EQ(w.button(sheet::kCancel).text, "Cancel");
    EXPECT_EQ(w.page().text(ctl::kDestinationIntro), "Setup will install Tessaro  in the following directory.");
    EXPECT_EQ(w.page().text(ctl::kDestinationCancelHint),
              "You can choose not to install Tessaro by clicking Cancel to exit Setup.");
    EXPECT_EQ(w.page().text(ctl::kJapaneseProduct), "%s") << "not a Japanese system";
    w.press_next();
  });
  // Finishing on the destination page returns the shown default and makes the folder and its three
  // skin folders.
  EXPECT_EQ(destination, std::string(kDestination));
  EXPECT_EQ(host.wizard_runs().at(0).caption, "Tessaro");
  for (const char* folder : {"", "\\panelbmp1", "\\panelbmp2", "\\panelbmp3"}) {
    EXPECT_TRUE(m.files.exists(std::string(kDestination) + folder)) << folder;
  }
}

// The drive comes from the Windows folder even when Program Files names another drive. With no
// Program Files variable, the folder goes at that drive's root. A USER.EXE language of 17 fills
// the Japanese product control, while 9 leaves its template text.
TEST_F(Wizard, DestinationShownFromProgramFilesOnTheWindowsDrive) {
  struct Case {
    const char* program_files;  // nullptr: not defined
    const char* windows;
    std::uint32_t user_exe_language;
    const char* shown;
    const char* japanese_control;
  };
  const Case cases[] = {
      {"E:\\Program Files", "C:\\WINDOWS", 9, "C:\\Program Files\\Tessaro", "%s"},
      {nullptr, "D:\\WINNT", 9, "D:\\Tessaro", "%s"},
      {"C:\\Program Files", "C:\\WINDOWS", 17, "C:\\Program Files\\Tessaro", "Tessaro"},
  };
  for (const Case& c : cases) {
    // m is shared by the cases, so the environment is cleared and set again, with the variable
    // stored under its lower-case name.
    m.system.environment.clear();
    if (c.program_files) m.system.environment["programfiles"] = c.program_files;
    m.system.windows = c.windows;
    m.system.set_file_language(m.system.system + "\\USER.EXE", {c.user_exe_language, 1});
    run([&](SimWizard& w) {
      w.press_next();
      w.press_next();
      EXPECT_EQ(w.page().text(ctl::kDestinationShown), c.shown) << c.windows;
      EXPECT_EQ(w.page().text(ctl::kJapaneseProduct), c.japanese_control) << c.user_exe_language;
    });
  }
}

// Each case passes some pages, presses Cancel and resumes, then presses Cancel again and leaves.
// An empty destination folder survives leaving from the licence page. Leaving from the destination
// page removes it unless it holds a file. No case makes a skin folder.
TEST_F(Wizard, ExitSetupFromEachPage) {
  enum class Folder { kNone, kEmpty, kHoldsAFile };
  struct Case {
    int page;  // pages passed with Next before Cancel
    Folder folder;
    bool folder_left;
  };
  const Case cases[] = {
      {0, Folder::kNone, false},
      {1, Folder::kEmpty, true},  // only the destination page removes it
      {2, Folder::kEmpty, false},
      {2, Folder::kHoldsAFile, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("page " + std::to_string(c.page));
    if (c.folder != Folder::kNone) m.files.make_folders(kDestination);
    if (c.folder == Folder::kHoldsAFile) m.files.put(std::string(kDestination) + "\\mine.txt", "x");
    // The first Cancel is answered with OK to resume, the second with Cancel to exit. Both answers
    // are queued before the wizard starts.
    answer_exit_setup(dialog::kIdOk);
    answer_exit_setup(dialog::kIdCancel);
    const auto destination = run([&](SimWizard& w) {
      for (int i = 0; i < c.page; ++i) w.press_next();
      w.press_cancel();
      EXPECT_FALSE(w.ended()) << "Resume";
      // Resuming keeps the same page.
      EXPECT_EQ(w.page_index(), static_cast<std::size_t>(c.page));
      w.press_cancel();
      EXPECT_TRUE(w.ended()) << "Exit Setup";
    });
    EXPECT_EQ(destination, std::nullopt);
    EXPECT_EQ(m.files.exists(kDestination), c.folder_left);
    EXPECT_EQ(host.runs().back().template_id, res::kExitSetupDialog);
    EXPECT_FALSE(m.files.exists(std::string(kDestination) + "\\panelbmp1"));
    // The machine is shared, so the file and folder are cleared before the next case.
    if (c.folder == Folder::kHoldsAFile) m.files.delete_file(std::string(kDestination) + "\\mine.txt");
    m.files.remove_folder(kDestination);
  }
  // Every queued script was used.
  EXPECT_FALSE(host.scripts_left());
}

// The chooser's script spans three openings. In the first, the refused folder is declined at its
// message box, nothing is made, and Cancel leaves the shown path unchanged. In the second, OK with
// a missing folder makes it on Yes but keeps the chooser open, and a second OK completes. In the
// third, OK picks an existing folder.
TEST_F(Wizard, BrowseTakesTheFolderTheChooserAccepts) {
  const std::string existing = "C:\\Program Files";
  const std::string missing = "C:\\Apps\\Tessaro";
  const std::string refused = "C:\\Refused";
  m.files.make_folders("C:\\Apps");
  chooser.press_ok_with(refused);
  m.message_boxes.script(Answer::kNo);  // nothing made
  chooser.press_cancel();
  chooser.press_ok_with(missing);
  m.message_boxes.script(Answer::kYes);  // made; the chooser stays open
  chooser.press_ok_with(missing);
  chooser.press_ok_with(existing);

  const auto destination = run([&](SimWizard& w) {
    w.press_next();
    w.press_next();
    w.page().click(ctl::kBrowse);
    EXPECT_EQ(w.page().text(ctl::kDestinationShown), kDestination) << "cancelled: unchanged";
    EXPECT_FALSE(m.files.exists(refused));
    w.page().click(ctl::kBrowse);
    EXPECT_EQ(w.page().text(ctl::kDestinationShown), missing);
    w.page().click(ctl::kBrowse);
    EXPECT_EQ(w.page().text(ctl::kDestinationShown), existing);
    w.press_next();
  });
  EXPECT_EQ(destination, existing);
  ASSERT_EQ(chooser.openings().size(), 3u);
  const auto& first = chooser.openings()[0];
  EXPECT_EQ(first.initial_folder, kDestination);
  EXPECT_EQ(first.path_field, kDestination);
  EXPECT_EQ(first.file_name_field, "Tmp");
  EXPECT_FALSE(first.completed);
  EXPECT_EQ(chooser.openings()[1].oks, 2);
  EXPECT_TRUE(chooser.openings()[1].completed);
  // The third opening starts from the folder the second one chose.
  EXPECT_EQ(chooser.openings()[2].initial_folder, missing);
  EXPECT_TRUE(m.files.exists(missing));
  EXPECT_TRUE(chooser.script_used_up());
  EXPECT_TRUE(m.message_boxes.script_used_up());
}

// Restart now is the default, and choosing later makes no power call. When the first reboot call
// fails, SeShutdownPrivilege is enabled and the call is repeated once.
TEST_F(Wizard, CompletionRestartsOnlyWhenChosen) {
  struct Case {
    bool restart_now;
    bool needs_privilege;
    std::vector<std::string> power_calls;
  };
  const Case cases[] = {
      {false, false, {}},
      {true, false, {"ExitWindowsEx(EWX_REBOOT) = 1"}},
      {true, true,
       {"ExitWindowsEx(EWX_REBOOT) = 0", "enable SeShutdownPrivilege = 1", "ExitWindowsEx(EWX_REBOOT) = 1"}},
  };
  for (const Case& c : cases) {
    // A fresh machine per case keeps each case's power calls apart, while the host and chooser
    // stay the fixture's.
    sim::SimMachine machine;
    SetupPlatform p = machine.platform();
    WizardSheets completion(host, p, read_machine_folders(machine.system), chooser);
    machine.power.needs_privilege = c.needs_privilege;
    host.expect_wizard([&](SimWizard& w) {
      EXPECT_TRUE(w.page().checked(ctl::kRestartNow));
      EXPECT_FALSE(w.page().checked(ctl::kRestartLater));
      EXPECT_FALSE(w.button(sheet::kCancel).shown);
      EXPECT_FALSE(w.button(sheet::kBack).enabled);
      if (!c.restart_now) {
        w.page().set_checked(ctl::kRestartNow, false);
        w.page().set_checked(ctl::kRestartLater, true);
      }
      w.press_finish();
    });
    completion.run_completion();
    EXPECT_EQ(host.wizard_runs().back().result, dialog::kIdOk);
    EXPECT_EQ(machine.power.calls(), c.power_calls) << c.restart_now << c.needs_privilege;
  }
}

}  // namespace
}  // namespace zel::setup
