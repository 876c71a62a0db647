// The install in its order on the simulated machine, with dialogs that
// record when they run and what the system held at that moment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "setup/install/install_sequence.h"
#include "setup/install/install_tables.h"
#include "tests/host/setup/setup_fixture.h"

namespace zel::setup::test {
namespace {

// Logs each dialog call together with a snapshot of the simulated machine, so the expected lines
// pin both the order of steps and what each had done by then.
class RecordingDialogs final : public InstallDialogs {
 public:
  explicit RecordingDialogs(SetupFixture& f) : f_(f) {}

  std::optional<std::string> run_wizard() override {
    lines.push_back("wizard");
    // Setting destination to no value makes the wizard count as cancelled.
    return destination;
  }
  CopyEnd run_copy(CopyStep& step) override {
    lines.push_back("copy, old driver key " + std::string(has_old_driver() ? "present" : "gone"));
    // The real copy step runs against the fixture's view, so a missing source file and scripted
    // message box answers reach it.
    return step.run(f_.view);
  }
  void show_icons_note() override { lines.push_back("icons note, " + state()); }
  void close_icons_note() override { lines.push_back("icons note closed, " + state()); }
  void run_completion() override { lines.push_back("completion"); }
  void close_setup() override { lines.push_back("close"); }

  std::optional<std::string> destination = std::string(kInstall);
  std::vector<std::string> lines;

 private:
  // The key seeded by the fixture's constructor; its absence at the copy dialog shows it was
  // removed before copying.
  bool has_old_driver() const { return f_.machine.registry.has_key(RegRoot::kLocalMachine, "Enum\\Root\\Image\\0000"); }
  // What the steps before have done: win.ini written, the group made.
  std::string state() const {
    // An [AP] section in win.ini marks that the win.ini step has run.
    const bool ap = f_.machine.files.bytes("C:\\WINDOWS\\win.ini").find("[AP]") != std::string::npos;
    return std::string(ap ? "AP written" : "no AP") + ", " +
           std::to_string(f_.machine.program_manager.executed().size()) + " group commands";
  }
  SetupFixture& f_;
};

class InstallSequence : public ::testing::Test {
 protected:
  InstallSequence() {
    // Seeds the old driver's root key before each test.
    f.machine.registry.put(RegRoot::kLocalMachine, "Enum\\Root\\Image\\0000", "HardwareID",
                           RegValue::text("VERADI"));
    start.folders = f.folders();
    start.source_folder = std::string(kSource);
  }
  SetupFixture f;
  RecordingDialogs dialogs{f};
  StartResult start;
};

TEST_F(InstallSequence, RunsEveryStepInItsOrder) {
  EXPECT_EQ(run_install(f.platform, dialogs, start), InstallEnd::kInstalled);
  const std::vector<std::string> expected{
      "wizard",
      "copy, old driver key gone",
      "icons note, AP written, 0 group commands",
      "icons note closed, AP written, 4 group commands",
      "completion",
      "close",
  };
  // The icons note opens after win.ini gets its [AP] section and before any group command; all
  // four group commands run while it is open.
  EXPECT_EQ(dialogs.lines, expected);
  EXPECT_TRUE(f.machine.files.exists(path_in(kInstall, "ZEL.exe")));
  // Ten processes are started over a full install.
  EXPECT_EQ(f.machine.processes.started().size(), 10u);
}

TEST_F(InstallSequence, CancelledWizardChangesNothing) {
  dialogs.destination.reset();
  const std::string registry = f.machine.registry.dump();
  EXPECT_EQ(run_install(f.platform, dialogs, start), InstallEnd::kWizardCancelled);
  EXPECT_EQ(dialogs.lines, (std::vector<std::string>{"wizard", "close"}));
  // The dump is unchanged, so even the old driver key survives a cancelled wizard.
  EXPECT_EQ(f.machine.registry.dump(), registry);
  EXPECT_FALSE(f.machine.files.exists("C:\\WINDOWS\\win.ini"));
}

TEST_F(InstallSequence, AbortedCopyStopsBeforeAnySystemChange) {
  // Without ZEL.ex_ on the medium the copy fails, and the scripted Abort answer to the message box
  // ends it.
  f.machine.files.delete_file(path_in(kSource, "ZEL.ex_"));
  f.machine.message_boxes.script(Answer::kAbort);
  EXPECT_EQ(run_install(f.platform, dialogs, start), InstallEnd::kCopyCancelled);
  // The old driver key is already gone when the copy dialog opens, yet no process has run and
  // win.ini was never written.
  EXPECT_EQ(dialogs.lines, (std::vector<std::string>{"wizard", "copy, old driver key gone", "close"}));
  EXPECT_TRUE(f.machine.processes.started().empty());
  EXPECT_FALSE(f.machine.files.exists("C:\\WINDOWS\\win.ini"));
}

}  // namespace
}  // namespace zel::setup::test
