// The uninstall wizard on the simulated host: the progress page hides the
// sheet's buttons, removes the desktop shortcut as it opens, starts the
// removal from its 1.5 s timer and ends with "Uninstall completed." and Next;
// the closing page offers the restart with Finish alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/dialog/sim_wizard.h"
#include "setup/install/install_keys.h"
#include "setup/resources/setup_resource_ids.h"
#include "setup/uninstall/uninstall_pages.h"
#include "tests/host/setup/uninstall_fixture.h"

namespace zel::setup::test {
namespace {

using dialog::sim::SimWizard;
namespace sheet = dialog::sheet;
namespace ctl = res::ctl;

// A bar that counts attaches and pumps and records every percent it is given, so the tests can
// compare them with the removal's steps.
class RecordingBar final : public UninstallBar {
 public:
  void attach(std::uintptr_t) override { ++attached; }
  void show_percent(std::uint32_t percent) override { percents.push_back(percent); }
  void dispatch_pending() override { ++pumps; }

  int attached = 0;
  std::vector<std::uint32_t> percents;
  int pumps = 0;
};

constexpr std::string_view kDesktop = "C:\\Documents and Settings\\user\\Desktop";

// Seeds the desktop folder with the shortcut and the install folder with ZEL.EXE. The tests can
// then see the shortcut go as the page opens and the rest only after the timer fires.
class UninstallPages : public UninstallFixture, public ::testing::Test {
 protected:
  UninstallPages() {
    machine.registry.put(RegRoot::kCurrentUser, keys::kShellFolders, "Desktop", RegValue::text(kDesktop));
    machine.files.put(std::string(kDesktop) + "\\Tessaro.lnk", "link");
    machine.files.put(std::string(kInstallFolder) + "\\ZEL.EXE", "panel");
  }
  // Hands the removal, bar and power to the wizard that the host runs; each test's expect_wizard
  // callback drives the pages.
  void run() { run_uninstall_wizard(host, removal, bar, machine.power, 0); }

  dialog::sim::SimDialogHost host;
  RecordingBar bar;
  UninstallRemoval removal{platform, read_machine_folders(platform.system), std::string(kInstallFolder)};
};

// Streams the failing button's id into the message.
void expect_buttons_hidden(SimWizard& w, std::initializer_list<dialog::ControlId> buttons) {
  for (dialog::ControlId b : buttons) EXPECT_FALSE(w.button(b).shown) << b;
}

TEST_F(UninstallPages, ProgressPageRunsTheRemovalOnceFromItsTimer) {
  host.expect_wizard([&](SimWizard& w) {
    expect_buttons_hidden(w, {sheet::kBack, sheet::kNext, sheet::kCancel});
    EXPECT_FALSE(machine.files.exists(std::string(kDesktop) + "\\Tessaro.lnk")) << "removed as the page opens";
    EXPECT_TRUE(machine.files.exists(std::string(kInstallFolder) + "\\ZEL.EXE")) << "nothing else yet";
    EXPECT_EQ(w.page().timers().at(kUninstallStartTimer), 1500u);
    EXPECT_EQ(w.page().text(ctl::kUninstallStatus), "");
    EXPECT_FALSE(w.page().control(ctl::kUninstallCompleted).shown);

    // Firing the 1.5 s timer kills it, so the removal runs once. Then the completion text and Next
    // appear, while Back and Cancel stay hidden.
    w.page().fire_timer(kUninstallStartTimer);
    EXPECT_TRUE(w.page().timers().empty());
    EXPECT_FALSE(machine.files.exists(std::string(kInstallFolder) + "\\ZEL.EXE"));
    EXPECT_EQ(w.page().text(ctl::kUninstallStatus), "");
    EXPECT_TRUE(w.page().control(ctl::kUninstallCompleted).shown);
    EXPECT_TRUE(w.button(sheet::kNext).shown);
    EXPECT_TRUE(w.button(sheet::kNext).enabled);
    expect_buttons_hidden(w, {sheet::kBack, sheet::kCancel});

    // Next leads to the closing page; choosing restart later and then Finish ends the wizard with
    // OK and no power call.
    w.press_next();
    EXPECT_EQ(w.page().template_id(), res::kUninstallCompleteDialog);
    w.page().set_checked(ctl::kUninstallRestartNow, false);
    w.page().set_checked(ctl::kUninstallRestartLater, true);
    w.press_finish();
  });
  run();
  EXPECT_EQ(host.wizard_runs().at(0).result, dialog::kIdOk);
  EXPECT_EQ(host.wizard_runs().at(0).caption, "Tessaro");
  EXPECT_EQ(bar.attached, 1);
  // The bar gets one percent for each step the removal did, ending at 100, and pumps messages as
  // it goes.
  EXPECT_EQ(bar.percents.size(), removal.done_steps());
  EXPECT_EQ(bar.percents.back(), 100u);
  EXPECT_GT(bar.pumps, 0);
  // The status text recorded for the progress page stays empty after the run.
  const auto& progress = host.wizard_runs().at(0).page_controls.at(res::kUninstallDialog);
  EXPECT_EQ(progress.at(ctl::kUninstallStatus).text, "");
  EXPECT_TRUE(machine.power.calls().empty()) << "restart declined";
}

TEST_F(UninstallPages, ClosingPageRestartsByDefault) {
  // Left untouched, the closing page has restart now checked and shows only Finish, so finishing
  // reboots through ExitWindowsEx.
  host.expect_wizard([&](SimWizard& w) {
    w.page().fire_timer(kUninstallStartTimer);
    w.press_next();
    EXPECT_TRUE(w.page().checked(ctl::kUninstallRestartNow));
    EXPECT_FALSE(w.page().checked(ctl::kUninstallRestartLater));
    expect_buttons_hidden(w, {sheet::kBack, sheet::kNext, sheet::kCancel});
    EXPECT_TRUE(w.button(sheet::kFinish).shown);
    w.press_finish();
  });
  run();
  EXPECT_EQ(machine.power.calls(), std::vector<std::string>{"ExitWindowsEx(EWX_REBOOT) = 1"});
}

}  // namespace
}  // namespace zel::setup::test
