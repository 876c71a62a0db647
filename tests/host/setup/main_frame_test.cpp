// The background window's behaviour and the placements of Setup's own
// windows, on the simulated machine with a window that records its timers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "setup/app/frame_ids.h"
#include "setup/app/frame_layout.h"
#include "setup/app/main_frame.h"
#include "setup/platform/sim/sim_machine.h"

namespace zel::setup::app {
namespace {

TEST(FrameLayout, PlacesWindowsAsTheirOwnSizesAndTheScreenSay) {
  struct Case {
    const char* what;
    Placement actual;
    Placement expected;
  };
  // The frame starts at minus the border and is the screen plus three borders wide and high: 1024
  // + 3 = 1027, 800 + 6 = 806. The picture is centred in the frame: (1027 - 640) / 2 = 193 and
  // (771 - 480) / 2 = 145; on a 603 by 403 screen (603 - 640) / 2 = -18.5 shows as -18, so halves
  // are truncated toward zero.
  const Case cases[] = {
      {"frame, border outside the screen", frame_placement(1024, 768, 1), {-1, -1, 1027, 771}},
      {"frame, wide border", frame_placement(800, 600, 2), {-2, -2, 806, 606}},
      {"picture centred", picture_placement(1027, 771), {193, 145, 640, 480}},
      {"picture on a small screen starts above the client", picture_placement(603, 403), {-18, -38, 640, 480}},
      {"copy dialog, fifth of its height above the bottom", copy_dialog_placement(1024, 768, 450, 131),
       {287, 611, 450, 131}},
      {"note centred over its owner", centred_over({-1, -1, 1027, 771}, 200, 61), {412, 354, 200, 61}},
  };
  // The copy dialog gets x = (1024 - 450) / 2 = 287 and y = 768 - 131 - 131 / 5 = 768 - 131 - 26 =
  // 611; the note gets -1 + (1027 - 200) / 2 = 412 and -1 + (771 - 61) / 2 = 354.
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(FrameLayout, BarHoldsAtAHundredPercent) {
  struct Case {
    std::uint32_t percent;
    int width;
    std::string text;
  };
  // 296 × 37 / 100 = 109.52, shown as 109; 250 is held at the full 296 pixels and "100%".
  const Case cases[] = {{0, 0, "0%"}, {37, 109, "37%"}, {100, 296, "100%"}, {250, 296, "100%"}};
  for (const Case& c : cases) {
    EXPECT_EQ(bar_fill_width(296, c.percent), c.width) << c.percent;
    EXPECT_EQ(bar_percent_text(c.percent), c.text) << c.percent;
  }
}

TEST(FrameLayout, TitleNamesProductAndVersion) {
  EXPECT_EQ(frame_title_text(), "Zentavio Tessaro 2.29.0.400 Setup.");
}

// Records what the frame asks of its window and when the flows run.
class RecordingFrame final : public FrameWindow, public InstallDialogs, public UninstallWizard {
 public:
  // Written as "start <id> <ms>", so the expected lines pin both the timer id and its period.
  void start_timer(std::uintptr_t id, std::uint32_t milliseconds) override {
    lines.push_back("start " + std::to_string(id) + " " + std::to_string(milliseconds));
  }
  void stop_timer(std::uintptr_t id) override { lines.push_back("stop " + std::to_string(id)); }
  void post_close() override { lines.push_back("post close"); }

  std::optional<std::string> run_wizard() override {
    lines.push_back("wizard");
    // No destination makes the install sequence end as a cancelled wizard and go straight to
    // close_setup.
    return std::nullopt;
  }
  CopyEnd run_copy(CopyStep&) override { return CopyEnd::kCancelled; }
  void show_icons_note() override {}
  void close_icons_note() override {}
  void run_completion() override {}
  void close_setup() override { lines.push_back("close setup"); }

  // The uninstall flow only logs the folder it was given.
  void run(const std::string& install_folder) override { lines.push_back("uninstall " + install_folder); }

  std::vector<std::string> lines;
};

// Handed to MainFrame; the install test expects on_create to send exactly this value to the
// schedule window.
constexpr std::uint32_t kScheduleMessage = 0xC123;

class MainFrameTest : public ::testing::Test {
 protected:
  MainFrame frame_for(SetupMode mode) {
    // Uninstall mode carries the install folder; install mode gets an empty one.
    start.mode = {mode, mode == SetupMode::kUninstall ? "C:\\Program Files\\Tessaro" : ""};
    // recorder serves both as the install dialogs and as the uninstall wizard.
    return MainFrame(platform, start, recorder, recorder, kScheduleMessage);
  }
  sim::SimMachine machine;
  SetupPlatform platform = machine.platform();
  StartResult start;
  RecordingFrame recorder;
};

TEST_F(MainFrameTest, InstallTellsTheScheduleWindowThenRunsTheInstallOnceFromItsTimer) {
  // The sent record below names this window by its class and title.
  machine.windows.open("RecScheClass", "Schedule Recording");
  MainFrame frame = frame_for(SetupMode::kInstall);
  EXPECT_TRUE(frame.visible());
  frame.on_create(recorder);
  EXPECT_EQ(machine.windows.sent(), (std::vector<std::string>{"SendMessage(RecScheClass/Schedule Recording, 0xC123)"}));
  frame.on_timer(recorder, kUninstallTimer);  // not this mode's timer
  // The timer is stopped before the wizard runs, so the flow runs only once from it.
  frame.on_timer(recorder, kInstallTimer);
  // The cancelled wizard closes the window through the install sequence.
  EXPECT_EQ(recorder.lines, (std::vector<std::string>{"start 101 50", "stop 101", "wizard", "close setup"}));
}

TEST_F(MainFrameTest, UninstallRunsHiddenForItsFolderThenCloses) {
  MainFrame frame = frame_for(SetupMode::kUninstall);
  // The uninstall frame is created hidden.
  EXPECT_FALSE(frame.visible());
  frame.on_create(recorder);
  EXPECT_TRUE(machine.windows.sent().empty());  // no schedule window to tell
  frame.on_timer(recorder, kInstallTimer);
  // The install timer is ignored in this mode; the uninstall timer runs the wizard for the start
  // folder, then posts a close rather than calling close_setup.
  frame.on_timer(recorder, kUninstallTimer);
  EXPECT_EQ(recorder.lines, (std::vector<std::string>{"start 102 50", "stop 102",
                                                      "uninstall C:\\Program Files\\Tessaro", "post close"}));
}

TEST_F(MainFrameTest, GoingAsksZovaderuToClose) {
  bool closed = false;
  // The callback sets closed only for 0x0010, the Windows WM_CLOSE message; the window is found
  // though its class is arbitrary.
  machine.windows.open("AnyClass", "zovaderu", [&](std::uint32_t message) { closed = message == 0x0010; });
  // on_destroyed is enough, on a frame that never got on_create.
  frame_for(SetupMode::kInstall).on_destroyed();
  EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace zel::setup::app
