// Shutdown, the ways to end, standby and wake, and the device watch.
#include <gtest/gtest.h>

#include "tests/host/core/panel_fixture.h"

namespace zel::testing {
namespace {

using platform::PowerFeature;
using platform::sim::calls_starting_with;

// Close, command 32772, on a watching panel. The expected order is: find the TV window and post it
// WM_CLOSE, send the panel its own WM_DESTROY, kill timer 40313, tear down the interface pieces,
// write back the three power settings, and post the quit message last.
TEST_F(PanelTest, CloseEndsTheTvProgramAndRunsTheShutdownInOrder) {
  start_watching();
  // Each picture value is different, so each settings check below proves that its own value was
  // written and not a neighbour's.
  state().brightness = 61;
  state().contrast = 62;
  state().hue = 63;
  state().saturation = 64;
  send_command(32772);
  EXPECT_LINES(calls(),
               "FindWindow(Zentavio Hovra, Tv) = Tv", "PostMessage(Tv, WM_CLOSE, 0, 0)",
               "SendMessage(Panel, WM_DESTROY, 0, 0)", "KillTimer(Panel, 40313)",
               "destroy_tooltips()", "destroy_channel_list_window()", "remove_tray_icon()",
               "release_skin_bitmaps()", "SystemParametersInfo(86, 1, 3)",
               "SystemParametersInfo(85, 1, 3)", "SystemParametersInfo(17, 1, 3)",
               "PostQuitMessage(0)");
  // Exit code 0 is the argument of the PostQuitMessage(0) call expected above.
  EXPECT_EQ(panel->process.exit_code(), 0);
  EXPECT_FALSE(panel_window());
  EXPECT_FALSE(tv_window());
  // The shutdown sends the TV program WM_CLOSE and no command.
  EXPECT_EQ(tv_commands(), (std::vector<std::string>{"msg WM_CLOSE"}));
  EXPECT_EQ(settings().read_text("VideoProcAmp", "BrightnessValue", "", 260), "61");
  EXPECT_EQ(settings().read_text("VideoProcAmp", "ContrastValue", "", 260), "62");
  EXPECT_EQ(settings().read_text("VideoProcAmp", "HueValue", "", 260), "63");
  EXPECT_EQ(settings().read_text("VideoProcAmp", "SaturationValue", "", 260), "64");
  // All three power features read 1 again, the values start-up found on the desktop.
  EXPECT_EQ(desktop.power(PowerFeature::kScreenSaver), 1);
  EXPECT_EQ(desktop.power(PowerFeature::kLowPower), 1);
  EXPECT_EQ(desktop.power(PowerFeature::kPowerOff), 1);
}

// Two features are set to 0 before start, so start-up finds 0, 1, 0.
TEST_F(PanelTest, PowerFeaturesGoBackToTheValuesFoundAtStart) {
  desktop.set_power(PowerFeature::kScreenSaver, 0);
  desktop.set_power(PowerFeature::kPowerOff, 0);
  start_watching();
  // While the panel runs, the low-power feature reads 0 even though it was 1 before start.
  EXPECT_EQ(desktop.power(PowerFeature::kLowPower), 0);
  // Command 105 also runs the power restore, as the expected calls show, so it serves here in
  // place of Close.
  send_command(105);
  // Every set call is made, whatever the saved value.
  EXPECT_LINES(calls_starting_with(calls(), {"SystemParametersInfo"}),
               "SystemParametersInfo(86, 0, 3)", "SystemParametersInfo(85, 1, 3)",
               "SystemParametersInfo(17, 0, 3)");
  // Shutdown writes 0, 1, 0 back, the values found at start, not a fixed 1.
  EXPECT_EQ(desktop.power(PowerFeature::kScreenSaver), 0);
  EXPECT_EQ(desktop.power(PowerFeature::kLowPower), 1);
}

// After the shutdown sequence the panel handles no command: a source command
// queued behind Close would start the TV program again.
TEST_F(PanelTest, ASourceCommandQueuedBehindCloseDoesNothing) {
  // Both commands come from another process's queue, and one pump delivers them in order: Close
  // first, then the Cable TV source command.
  start_watching();
  platform::sim::Process& other = desktop.add_process("other");
  other.post_message(panel_window(), platform::command_message(core::cmd::kClose, 0));
  other.post_message(panel_window(), platform::command_message(core::cmd::kSourceCableTv, 0));
  desktop.pump();
  // The only WinExec or FindWindow call is Close's own look-up; the later source command neither
  // starts the TV program nor looks for it.
  EXPECT_TRUE(platform::sim::calls_starting_with(calls(), {"WinExec", "FindWindow"}).size() == 1u)
      << "only Close's look-up of the TV window";
  EXPECT_FALSE(tv_window());
  EXPECT_EQ(tv_commands(), (std::vector<std::string>{"msg WM_CLOSE"}));
}

// A power switch whose value start-up could not read is left as the user has it.
TEST_F(PanelTest, ShutdownPutsBackOnlyThePowerValuesStartUpRead) {
  // The start-up read keyed "SystemParametersInfo(16)" fails, so the feature it reads has no saved
  // value.
  panel->process.fail("SystemParametersInfo(16)");
  start_watching();
  send_command(core::cmd::kClose);
  // No set call 17 is made for that feature, and the other two are restored as usual.
  EXPECT_TRUE(platform::sim::calls_starting_with(calls(), {"SystemParametersInfo(17"}).empty());
  EXPECT_EQ(platform::sim::calls_starting_with(calls(), {"SystemParametersInfo("}),
            (std::vector<std::string>{"SystemParametersInfo(86, 1, 3)", "SystemParametersInfo(85, 1, 3)"}));
  EXPECT_EQ(desktop.power(platform::PowerFeature::kScreenSaver), 1);
}

// With cableScan set, 105 is dropped and the panel window survives; once the scan ends, 105
// destroys the panel.
TEST_F(PanelTest, Command105DestroysThePanelButLeavesTheTvProgram) {
  start_watching();
  state().cableScan = true;
  send_command(105);
  EXPECT_TRUE(panel_window()) << "105 during an automatic scan is ignored";
  state().cableScan = false;
  send_command(105);
  EXPECT_LINES(calls_starting_with(calls(), {"DestroyWindow", "KillTimer", "PostQuitMessage"}),
               "DestroyWindow(Panel)", "KillTimer(Panel, 40313)", "PostQuitMessage(0)");
  EXPECT_FALSE(panel_window());
  // Unlike Close, 105 posts nothing to the TV window, so the TV program keeps running.
  EXPECT_TRUE(tv_window());
  EXPECT_EQ(panel->process.exit_code(), 0);
}

TEST_F(PanelTest, CloseIsIgnoredDuringAutomaticScansAndRunsTheShutdownOnce) {
  start_watching();
  // A pointer-to-member loop sets one scan flag at a time. calls().front() in the failure text is
  // evaluated only when the check fails, when calls is not empty.
  for (bool core::PanelState::*scan :
       {&core::PanelState::airScan, &core::PanelState::cableScan, &core::PanelState::fmScan}) {
    state().*scan = true;
    send_command(32772);
    EXPECT_TRUE(calls().empty()) << calls().front();
    state().*scan = false;
  }
  // Two Close commands queued before the loop ends: one shutdown.
  post_command(32772);
  // The posted Close has ended the first process before the second panel is built.
  ASSERT_TRUE(panel->process.ended());
  clear_calls();
  // A second panel on the same desktop gets Close sent and then a separate WM_DESTROY. Exactly one
  // PostQuitMessage shows that the shutdown does not run again when WM_DESTROY follows a Close
  // that already ran it.
  PanelInstance second(desktop);
  // No value from start() means this panel reached its message loop.
  ASSERT_FALSE(second.life.start().has_value());
  second.process.send_message(desktop.find("Zentavio Driftcam", "Panel"),
                              platform::command_message(32772, 0));
  second.process.send_message(desktop.find("Zentavio Driftcam", "Panel"),
                              platform::Message{platform::wm::kDestroy, 0, 0});
  EXPECT_EQ(calls_starting_with(second.process.calls(), {"PostQuitMessage"}).size(), 1u);
}

TEST_F(PanelTest, StandbyHidesThePanelAndClosesTheTvProgram) {
  start_watching();
  state().leftListOpen = true;
  // Standby, 40018, with the left list open: hide the panel, close the TV program, then send the
  // panel 40316. The recorded "command(40316, 0)" line comes from the fixture's default handler,
  // because no feature here owns 40316.
  send_command(40018);
  EXPECT_LINES(calls(),
               "FindWindow(Zentavio Hovra, Tv) = Tv", "ShowWindow(Panel, SW_HIDE)",
               "PostMessage(Tv, WM_CLOSE, 0, 0)", "SendMessage(Panel, WM_COMMAND, 40316, 0)",
               "command(40316, 0)", "show_channel_list_window(0)");
  EXPECT_TRUE(state().standby);
  EXPECT_FALSE(state().panelShown);
  EXPECT_FALSE(desktop.window(panel_window())->visible);
  EXPECT_FALSE(tv_window());
  // Process, tray icon and hot key stay.
  EXPECT_FALSE(panel->process.ended());
  // The hot key with modifiers 3 and key 115 stays registered, so standby can be left again.
  EXPECT_TRUE(desktop.hot_key(3, 115).has_value());

  // Standby without a TV window.
  clear_calls();
  state().leftListOpen = false;
  send_command(40018);
  // With no TV window and the list closed, standby posts nothing and sends no 40316.
  EXPECT_LINES(calls(), "FindWindow(Zentavio Hovra, Tv) = null", "ShowWindow(Panel, SW_HIDE)",
               "show_channel_list_window(0)");
}

TEST_F(PanelTest, HotKeyTogglesBetweenWatchingAndStandby) {
  start_watching();
  settings().write_text("HovraCrossbar", "InputSource", "4");
  // The first press while watching makes the panel send itself 40018, so the standby sequence
  // follows; the panel is hidden twice.
  desktop.press_hot_key(3, 115);
  desktop.pump();
  EXPECT_LINES(calls(),
               "SendMessage(Panel, WM_COMMAND, 40018, 0)", "FindWindow(Zentavio Hovra, Tv) = Tv",
               "ShowWindow(Panel, SW_HIDE)", "PostMessage(Tv, WM_CLOSE, 0, 0)",
               "show_channel_list_window(0)", "ShowWindow(Panel, SW_HIDE)");
  EXPECT_TRUE(state().standby);
  EXPECT_FALSE(tv_window());

  clear_calls();
  // Clearing the TV log leaves only the restarted program's start line.
  tv_log.clear();
  desktop.press_hot_key(3, 115);
  desktop.pump();
  // Waking shows and paints the panel, brings it forward, and posts it 40012, which launches
  // video.ex_. The start line carries source=4 from the InputSource value written above.
  EXPECT_LINES(calls_starting_with(calls(), {"ShowWindow", "PostMessage", "SetForeground", "WinExec"}),
               "ShowWindow(Panel, SW_SHOW)", "PostMessage(Panel, WM_PAINT, 0, 0)",
               "SetForegroundWindow(Panel)", "PostMessage(Panel, WM_COMMAND, 40012, 0)",
               "WinExec(C:\\ZEL\\video.ex_, SW_HIDE) = 33");
  EXPECT_FALSE(state().standby);
  EXPECT_TRUE(state().panelShown);
  EXPECT_TRUE(tv_window());
  EXPECT_FALSE(state().busy) << "the restarted TV program confirms its start";
  EXPECT_EQ(tv_commands(), (std::vector<std::string>{"start show=0 source=4 channel=2 fm=875"}));
}

TEST_F(PanelTest, HotKeyDoesNothingWhileBusyCapturingOrScanning) {
  start_watching();
  for (bool core::PanelState::*flag :
       {&core::PanelState::recording, &core::PanelState::cableScan, &core::PanelState::airScan,
        &core::PanelState::preview, &core::PanelState::timeShift, &core::PanelState::fmScan,
        &core::PanelState::fullScan, &core::PanelState::busy}) {
    // Any one of these flags alone makes a press do nothing: no call and no standby.
    state().*flag = true;
    desktop.press_hot_key(3, 115);
    desktop.pump();
    EXPECT_TRUE(calls().empty()) << calls().front();
    EXPECT_FALSE(state().standby);
    state().*flag = false;
  }
  // Another hot-key id is not the panel's.
  dispatch(platform::Message{platform::wm::kHotKey, 1, 0});
  EXPECT_TRUE(calls().empty());
}

TEST_F(PanelTest, DeviceWatchClosesThePanelOnceTheTvWindowIsGone) {
  start_watching();
  desktop.device_change();
  // A device event arms timer 222 with a 3000 ms period.
  EXPECT_EQ(desktop.timer_period(panel_window(), 222), 3000u);
  desktop.advance(2000);
  desktop.device_change();  // restarts the 3 s
  // The second event at 2000 ms restarted the period, so 2999 ms later there has been no look-up;
  // the first tick comes 3000 ms after the second event.
  desktop.advance(2999);
  EXPECT_EQ(calls_starting_with(calls(), {"FindWindow"}).size(), 0u);
  desktop.advance(1);
  // The TV window still exists, so the tick only looks it up.
  EXPECT_LINES(calls_starting_with(calls(), {"FindWindow", "PostMessage"}),
               "FindWindow(Zentavio Hovra, Tv) = Tv");
  // Standby closes the TV program; the next tick ends the panel.
  send_command(40018);
  clear_calls();
  desktop.advance(3000);
  // After standby the tick finds no TV window and posts the panel Close, 32772. Close's own
  // look-up also finds nothing, so WM_CLOSE goes to a null handle, and the quit follows.
  EXPECT_LINES(calls_starting_with(calls(), {"FindWindow", "PostMessage", "PostQuitMessage"}),
               "FindWindow(Zentavio Hovra, Tv) = null", "PostMessage(Panel, WM_COMMAND, 32772, 0)",
               "FindWindow(Zentavio Hovra, Tv) = null", "PostMessage(null, WM_CLOSE, 0, 0)",
               "PostQuitMessage(0)");
  EXPECT_TRUE(panel->process.ended());
  EXPECT_EQ(panel->process.exit_code(), 0);
  EXPECT_EQ(desktop.power(PowerFeature::kScreenSaver), 1);
}

TEST_F(PanelTest, ClockTimerTicksEveryThirdOfASecond) {
  start_watching();
  desktop.advance(1000);
  // Three clock redraws in 1000 ms, one about every 333 ms.
  EXPECT_EQ(calls_starting_with(calls(), {"show_clock"}).size(), 3u);
  desktop.advance(3000);
  // The device watch timer is armed only by device_change, so 3000 quiet ms bring no TV look-up.
  EXPECT_TRUE(calls_starting_with(calls(), {"FindWindow"}).empty()) << "no device watch without a device event";
}

}  // namespace
}  // namespace zel::testing
