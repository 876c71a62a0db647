// Show or hide, open the TV, minimise, full screen and the two dialog
// commands, against the TV program stand-in.
#include <gtest/gtest.h>

#include "tests/host/core/panel_fixture.h"

namespace zel::testing {
namespace {

using platform::sim::calls_starting_with;

// Each test starts from the state that start_watching sets up, in which the panel is shown, as the
// first test asserts before it acts.
class WindowCommandsTest : public PanelTest {
 protected:
  void SetUp() override { start_watching(); }
};

TEST_F(WindowCommandsTest, ShowOrHideTogglesThePanelAndRestartsAMissingTvProgram) {
  ASSERT_TRUE(state().panelShown);
  // The first press hides the panel, and both the state flag and the desktop's window visibility
  // change, so the test checks both.
  send_command(32771);
  EXPECT_FALSE(state().panelShown);
  EXPECT_FALSE(desktop.window(panel_window())->visible);

  // Standby ends the TV program; the assertion below makes sure the restart check starts with no
  // TV window.
  send_command(40018);  // standby: the TV program ends
  ASSERT_FALSE(tv_window());
  // Calls are cleared so that the single WinExec counted below can only come from this show press
  // and not from startup.
  clear_calls();
  send_command(32771);
  EXPECT_TRUE(state().panelShown);
  EXPECT_EQ(desktop.foreground(), panel_window());
  // Showing the panel again with no TV window brings the panel to the foreground and starts the TV
  // program exactly once from the stored source.
  EXPECT_EQ(calls_starting_with(calls(), {"WinExec"}).size(), 1u) << "the stored source restarts it";

  // While a cable scan runs the same command is dropped, so panelShown stays true from the show
  // just before it.
  state().cableScan = true;
  send_command(32771);
  EXPECT_TRUE(state().panelShown) << "ignored while a scan runs";
}

// The tray icon's double click shows or hides, its right press opens the
// menu, whose items are the panel's commands.
TEST_F(WindowCommandsTest, TrayNotificationsAndTheTrayMenuItems) {
  // Builds a tray notification with the panel's tray message id, a fixed 108 as the second field
  // and the mouse event as the third.
  const auto tray = [&](std::intptr_t mouse) { dispatch(platform::Message{core::kTrayMessage, 108, mouse}); };
  tray(515);
  EXPECT_FALSE(state().panelShown);
  // Across all three notifications the calls list holds exactly one show-or-hide command sent to
  // the panel and one menu open, in that order.
  tray(516);
  tray(512);
  EXPECT_LINES(calls_starting_with(calls(), {"open_tray_menu", "SendMessage(Panel"}),
               "SendMessage(Panel, WM_COMMAND, 32771, 0)", "open_tray_menu()");

  // The Close item destroys the panel window, so panel_window() is empty afterwards.
  send_command(32772);  // Close
  EXPECT_FALSE(panel_window());
}

TEST_F(WindowCommandsTest, OpenTheTvWakesThePanelFromStandby) {
  send_command(40018);
  ASSERT_TRUE(state().standby);
  // 44000 opens the TV program even from standby, and it also leaves standby and shows the panel
  // again.
  send_command(44000);
  EXPECT_TRUE(tv_window());
  EXPECT_FALSE(state().standby);
  EXPECT_TRUE(state().panelShown);
}

TEST_F(WindowCommandsTest, FullScreenClosesTheWingFirstAndDoubleClicksTheTvWindow) {
  // With the left list open, full screen first sends 40316 to the panel, then focuses the TV
  // window, and only then posts the double click; the expected call order checks that sequence.
  state().leftListOpen = true;
  send_command(40325);
  EXPECT_LINES(calls_starting_with(calls(), {"SendMessage(Panel, WM_COMMAND, 40316", "SetFocus",
                                             "PostMessage(Tv, WM_LBUTTONDBLCLK"}),
               "SendMessage(Panel, WM_COMMAND, 40316, 0)", "SetFocus(Tv)",
               "PostMessage(Tv, WM_LBUTTONDBLCLK, 0, 0)");
  EXPECT_EQ(calls_starting_with(tv_log, {"msg WM_LBUTTONDBLCLK"}).size(), 1u);

  clear_calls();
  // In FM mode full screen posts nothing to the TV window.
  state().channel.fmMode = true;
  send_command(40325);
  EXPECT_TRUE(calls_starting_with(calls(), {"PostMessage(Tv"}).empty()) << "not in FM mode";
}

TEST_F(WindowCommandsTest, MinimiseTellsTheKeptTvWindowThenMinimisesThePanel) {
  // The lookup comes first because, as the test name states, minimise tells the TV window that was
  // kept.
  app().find_tv_window();
  send_command(40009);
  EXPECT_LINES(calls_starting_with(calls(), {"PostMessage(Tv", "ShowWindow"}),
               "PostMessage(Tv, WM_COMMAND, 40214, 0)", "ShowWindow(Panel, SW_MINIMIZE)");
  clear_calls();
  // In FM mode the TV window is hidden instead of being sent 40214, and the panel is minimised in
  // both cases, after the TV step.
  state().channel.fmMode = true;
  send_command(40009);
  EXPECT_LINES(calls_starting_with(calls(), {"PostMessage(Tv", "ShowWindow"}), "ShowWindow(Tv, SW_HIDE)",
               "ShowWindow(Panel, SW_MINIMIZE)");
}

TEST_F(WindowCommandsTest, SettingsHasConditionsAndAudioSettingNone) {
  // dispatch(40043) should run the settings sheet only in rows where runs is true, while the audio
  // dialog from 40123 is expected in every row.
  const struct {
    const char* when;
    bool standby, fm, scan;
    bool runs;
  } kCases[] = {{"watching", false, false, false, true},
                {"standby", true, false, false, false},
                {"FM", false, true, false, false},
                {"scanning", false, false, true, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.when);
    state().standby = c.standby;
    state().channel.fmMode = c.fm;
    state().fmScan = c.scan;
    clear_calls();
    dispatch(40043);
    dispatch(40123);
    const std::vector<std::string> both{"run_settings_sheet()", "run_audio_dialog()"};
    const std::vector<std::string> audio_only{"run_audio_dialog()"};
    // Only run_ calls are compared, in order, so when the sheet is allowed it must come before the
    // audio dialog.
    EXPECT_EQ(calls_starting_with(calls(), {"run_"}), c.runs ? both : audio_only);
  }
}

}  // namespace
}  // namespace zel::testing
