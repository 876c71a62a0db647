// Process start-up: its order, the early ends, the window's place and band.
#include <gtest/gtest.h>

#include "panel/core/roles/null_roles.h"
#include "panel/tuning/tuner_exports.h"
#include "tests/host/core/panel_fixture.h"

namespace zel::testing {
namespace {

using platform::PowerFeature;

// A first start: empty settings file, no country, TV program not running.
TEST_F(PanelTest, StartUpRunsInOrderAndTheWindowStartUpInsideCreation) {
  // Settings file empty and no TV program: this is the first-start path.
  start_panel();
  // The calls nested inside CreateWindow run as part of the window's creation. The source command
  // posted there, 40034, is only queued; this test never pumps, so the TV program does not start
  // here.
  EXPECT_LINES(calls(),
               "SystemParametersInfo(84) = 1", "SystemParametersInfo(86, 0, 3)",
               "SystemParametersInfo(83) = 1", "SystemParametersInfo(85, 0, 3)",
               "SystemParametersInfo(16) = 1", "SystemParametersInfo(17, 0, 3)",
               "GetProfileString(AP, 222APDirectory) = C:\\ZEL", "SetCurrentDirectory(C:\\ZEL)",
               "GetProfileString(AP, ZelPanelIniFile) = ZelPFile.ini",
               "GetProfileString(AP, ZelSettingIniFile) = ZelSFile.ini",
               "OpenProfile(C:\\ZEL\\ZelPFile.ini)", "OpenProfile(C:\\ZEL\\ZelSFile.ini)",
               "GetSystemDirectory() = C:\\windows\\system32",
               "LoadLibraryEx(C:\\windows\\system32\\ZtTV.dll) = ZtTV.dll",
               "GetProcAddress(ZtTV.dll, ZtGetFreqInfo) = found",
               "GetProcAddress(ZtTV.dll, ZtGetContryInfo) = found",
               "load_skin_layout()", "apply_down_wing_layout(0)",
               "FindWindow(Zentavio Driftcam, Panel) = null",
               "RegisterClass(Zentavio Driftcam, style 0, icon 107, cursor 132, menu Panel)",
               "GetScreenSize() = 1024x768",
               "CreateWindow(0, Zentavio Driftcam, Panel, 2147483648, 239, 552, 547, 176, parent null)",
               // The window start-up sequence, inside the creation.
               "apply_window_outline(1, 1)", "load_skin_bitmaps(1, 1)", "load_skin_layout()",
               "build_tooltips()", "add_tray_icon()", "open_mixer()", "run_country_dialog()",
               "set_up_mixer_for_country()", "set_mixer_volume(128)", "show_volume()",
               "show_mute_images(0)", "PostMessage(Panel, WM_COMMAND, 40034, 0)",
               "ShowWindow(Panel, SW_SHOW)", "SetForegroundWindow(Panel)",
               // Back in the process start-up.
               "SetWindowPos(Panel, HWND_NOTOPMOST)", "SetTimer(Panel, 40313, 333)",
               "UpdateWindow(Panel)", "LoadAccelerators(109)", "set_input_line_control(0)",
               "RegisterHotKey(Panel, 0, 3, 115)");

  // The country count comes from the tuner library's export, kept in the panel state and in the
  // tuner object alike.
  EXPECT_EQ(state().countryCount, ZtGetContryInfo());
  ASSERT_NE(app().tuner(), nullptr);
  EXPECT_EQ(app().tuner()->country_count(), ZtGetContryInfo());
  EXPECT_TRUE(state().panelShown);
  EXPECT_EQ(desktop.foreground(), panel_window());
  EXPECT_EQ(panel->process.accelerators(), 109);
  EXPECT_EQ(desktop.hot_key(3, 115), std::make_pair(panel_window(), 0));
  // A running panel keeps all three power features switched off.
  EXPECT_EQ(desktop.power(PowerFeature::kScreenSaver), 0);
  EXPECT_EQ(desktop.power(PowerFeature::kLowPower), 0);
  EXPECT_EQ(desktop.power(PowerFeature::kPowerOff), 0);

  // The settings the window start-up seeds and reads.
  EXPECT_EQ(settings().read_text("VideoProcAmp", "BrightnessValue", "", 260), "50");
  // With an empty file, the window start-up writes these defaults and then reads volume 128 and
  // brightness 50 back into the state.
  EXPECT_EQ(settings().read_text("AudioProcAmp", "VolumeValue", "", 260), "128");
  EXPECT_EQ(settings().read_text("TVTuner", "FMChannel", "", 260), "875");
  EXPECT_EQ(state().volume, 128);
  EXPECT_EQ(state().brightness, 50);
  EXPECT_FALSE(state().muted);
}

// The first source command then starts the TV program hidden and, the cable
// list never having been scanned, prompts for a scan after a 6 s wait.
TEST_F(PanelTest, FirstStartStartsTheTvProgramAndPromptsForAScan) {
  // Min=1 and Max=3 give the three cable list entries that the find at 496 expects.
  settings().load("[HOVRA]\nCountryCode=49\nMin=1\nMax=3\n");
  start_panel();
  clear_calls();
  desktop.pump();
  // The pump runs the queued 40034. WinExec uses SW_HIDE, and the scan prompt is posted only after
  // Sleep(6000).
  EXPECT_LINES(calls(),
               "reset_digit_entry()", "FindWindow(Zentavio Hovra, Tv) = null",
               "WinExec(C:\\ZEL\\video.ex_, SW_HIDE) = 33", "show_plate(1)",
               "show_channel_number(8)", "Sleep(6000)", "PostMessage(Panel, WM_COMMAND, 40044, 0)",
               "FindWindow(Zentavio Hovra, Tv) = null", "show_source_lamp(2)",
               "use_channel_captions()", "build_tooltips()", "SetFocus(Panel)",
               "command(40044, 0)");
  EXPECT_EQ(settings().text().find("[CHANNELLIST]\nALREADYSCAN=FALSE\n1=TRUE\n2=TRUE\n3=TRUE\n") !=
                std::string::npos,
            true)
      << settings().text();
  // The TV program came up with the stored source, got no source command and
  // confirmed its start.
  EXPECT_EQ(tv_commands(), (std::vector<std::string>{"start show=0 source=3 channel=8 fm=875"}));
  // busy is cleared because the started TV program confirmed its start.
  EXPECT_FALSE(state().busy);
  EXPECT_FALSE(desktop.window(tv_window())->visible);
  EXPECT_EQ(state().currentSource, core::source::kCableTv);
}

// Without the library, or with one that lacks an entry point, the only thing
// the user sees is the box; whatever was loaded is released.
TEST_F(PanelTest, MissingTunerLibraryShowsOnlyTheBoxAndEndsWithZero) {
  // A start that got further would post source command 40012 for InputSource=4 and make the window
  // topmost. The empty filter at 526 shows it never gets that far.
  settings().load("[HovraCrossbar]\nInputSource=4\n[vorne]\nAlwaysOnTop=TRUE\n");
  // -1 installs no library. 0 and 1 install one that the start-up still rejects.
  for (int exports : {-1, 0, 1}) {
    SCOPED_TRACE(exports);
    platform::sim::Desktop d;
    d.win_ini().load(desktop.win_ini().text());
    d.file(kSettingsPath).load(settings().text());
    PanelInstance p(d, "panel", false);
    if (exports >= 0) install_tuner_library(p.process, exports);
    EXPECT_EQ(p.life.run(), 0);
    ASSERT_EQ(d.message_boxes().size(), 1u);
    const auto& box = d.message_boxes()[0];
    EXPECT_EQ(box.owner, "null");
    EXPECT_EQ(box.text, "Can't find frequency table!!");
    EXPECT_FALSE(box.caption.has_value());
    EXPECT_EQ(box.type, platform::mb::kOk);
    EXPECT_TRUE(platform::sim::calls_starting_with(
                    p.process.calls(), {"FindWindow", "RegisterClass", "CreateWindow", "WinExec",
                                        "load_skin", "PostMessage", "SetWindowPos"})
                    .empty());
    // Every library the start loaded has been released again.
    EXPECT_EQ(p.process.libraries().open_loads(), 0);
    EXPECT_EQ(p.hub.tuner(), nullptr);
    // The screen saver and power switches are not left off by a start that failed.
    EXPECT_EQ(d.power(PowerFeature::kScreenSaver), 1);
    // The failed start restored each feature it had switched off.
    EXPECT_EQ(d.power(PowerFeature::kLowPower), 1);
    EXPECT_EQ(d.power(PowerFeature::kPowerOff), 1);
  }
}

TEST_F(PanelTest, EarlyEndsPutBackOnlyWhatTheyHadSwitchedOff) {
  // This feature is already off before the start.
  desktop.set_power(PowerFeature::kLowPower, 0);
  panel->process.fail("RegisterClass");
  EXPECT_EQ(panel->life.run(), 0);
  // The third query reports 0, so the start neither switches that feature off nor restores it.
  // Only the two it did switch off are set back to 1 after RegisterClass fails.
  EXPECT_LINES(platform::sim::calls_starting_with(calls(), {"SystemParametersInfo"}),
               "SystemParametersInfo(84) = 1", "SystemParametersInfo(86, 0, 3)",
               "SystemParametersInfo(83) = 0", "SystemParametersInfo(16) = 1",
               "SystemParametersInfo(17, 0, 3)", "SystemParametersInfo(86, 1, 3)",
               "SystemParametersInfo(17, 1, 3)");
  // Unlike the missing library, this failure shows no message box.
  EXPECT_TRUE(desktop.message_boxes().empty());

  PanelInstance second(desktop, "panel");
  // The window creation fails in a second process on the same desktop, so no panel window is left.
  second.process.fail("CreateWindow");
  EXPECT_EQ(second.life.run(), 0);
  EXPECT_FALSE(panel_window());
  EXPECT_EQ(desktop.power(PowerFeature::kScreenSaver), 1);
}

// A second start hands over to the running panel and creates nothing.
TEST_F(PanelTest, SecondStartHandsOverToTheRunningPanel) {
  start_watching();
  settings().write_text("HovraCrossbar", "InputSource", "4");
  // The minimized panel tells us the hand-over restores it (SW_RESTORE below).
  panel->process.show_window(panel_window(), platform::Show::kMinimize);
  panel->process.clear_calls();

  PanelInstance second(desktop, "panel");
  EXPECT_EQ(second.life.run(), 0);
  // The filter would catch any registration, creation or power switch by the second process; only
  // the hand-over calls appear. 40012 is the command stored as InputSource 4.
  EXPECT_LINES(platform::sim::calls_starting_with(
                   second.process.calls(),
                   {"FindWindow", "SetForeground", "ShowWindow", "PostMessage", "Register", "Create",
                    "SystemParametersInfo(17", "SystemParametersInfo(85", "SystemParametersInfo(86"}),
               "FindWindow(Zentavio Driftcam, Panel) = Panel", "SetForegroundWindow(Panel)",
               "ShowWindow(Panel, SW_RESTORE)", "PostMessage(Panel, WM_COMMAND, 40012, 0)");
  EXPECT_FALSE(desktop.window(panel_window())->minimized);
  // The running panel selects the stored source again.
  desktop.pump();
  // On the pump the running panel handles the posted 40012, sends the TV program cmd 2002 and ends
  // on Air TV.
  EXPECT_EQ(tv_commands(), (std::vector<std::string>{"cmd 2002 0"}));
  EXPECT_EQ(state().currentSource, core::source::kAirTv);
  // Power: the running panel had switched everything off; nothing changed.
  EXPECT_EQ(desktop.power(PowerFeature::kScreenSaver), 0);

  // A stored value outside 1..5 posts nothing.
  settings().write_text("HovraCrossbar", "InputSource", "7");
  // InputSource 7 has no source command, so the hand-over still brings the panel forward but posts
  // nothing.
  PanelInstance third(desktop, "panel");
  EXPECT_EQ(third.life.run(), 0);
  EXPECT_TRUE(platform::sim::calls_starting_with(third.process.calls(), {"PostMessage"}).empty());
}

TEST_F(PanelTest, PanelIsCentredFortyPixelsAboveTheBottom) {
  struct Case {
    platform::Size screen;
    platform::Size panel;
    platform::Rect expected;
  };
  // The panel is centred across and sits 40 pixels above the bottom. For 1024x768 with 547x176: x
  // = (1024 − 547) / 2 = 238.5, expected 239; y = 768 − 176 − 40 = 552. For 800x600: 126.5 gives
  // 127, and 600 − 216 = 384.
  const Case cases[] = {
      {{1024, 768}, {547, 176}, {239, 552, 239 + 547, 552 + 176}},
      {{800, 600}, {547, 176}, {127, 384, 127 + 547, 384 + 176}},
      {{1280, 1024}, {643, 271}, {319, 713, 319 + 643, 713 + 271}},
  };
  for (const Case& c : cases) {
    platform::sim::Desktop d(c.screen);
    d.win_ini().load("[AP]\n222APDirectory=C:\\ZEL\nZelSettingIniFile=ZelSFile.ini\n");
    // This display reports the case's panel size, so the window takes its size from the skin
    // rather than from a fixed value.
    struct SizedDisplay final : core::NullDisplay {
      SizedDisplay() : NullDisplay({}) {}
      platform::Size size;
      platform::Size panel_size() override { return size; }
    } display;
    display.size = c.panel;
    PanelInstance p(d, "panel", true, &display);
    ASSERT_FALSE(p.life.start().has_value());
    EXPECT_EQ(d.window(d.find("Zentavio Driftcam", "Panel"))->rect, c.expected)
        << c.screen.width << "x" << c.screen.height;
    // This is the same style that the CreateWindow call logs in decimal as 2147483648.
    EXPECT_EQ(d.window(d.find("Zentavio Driftcam", "Panel"))->style, 0x80000000u);
  }
}

TEST_F(PanelTest, AlwaysOnTopMustBeExactlyTrue) {
  // Only the exact text TRUE counts. Other casings and an empty value leave the window not
  // topmost.
  const std::pair<const char*, bool> cases[] = {
      {"TRUE", true}, {"true", false}, {"True", false}, {"FALSE", false}, {"", false}};
  for (const auto& [value, topmost] : cases) {
    platform::sim::Desktop d;
    d.win_ini().load("[AP]\n222APDirectory=C:\\ZEL\nZelSettingIniFile=ZelSFile.ini\n");
    d.file(kSettingsPath).write_text("vorne", "AlwaysOnTop", value);
    PanelInstance p(d);
    ASSERT_FALSE(p.life.start().has_value());
    EXPECT_EQ(d.window(d.find("Zentavio Driftcam", "Panel"))->topmost, topmost) << "'" << value << "'";
  }
}

TEST_F(PanelTest, EmptyInstallDirectoryBuildsRootedPathsAndStartsFromTheCurrentDirectory) {
  // win.ini has no install directory, so the start-up works with an empty one.
  desktop.win_ini().load("[AP]\nZelSettingIniFile=ZelSFile.ini\n");
  start_and_settle();
  // The paths are built as a backslash plus the file name, so they are rooted.
  EXPECT_EQ(app().paths().settings_file, "\\ZelSFile.ini");
  EXPECT_EQ(app().paths().skin_file, "\\");
  ASSERT_FALSE(desktop.program_starts().empty());
  // The TV program path resolves against the simulated current directory.
  EXPECT_EQ(desktop.program_starts()[0].command_line, "C:\\video.ex_");
}

TEST_F(PanelTest, InstallFolderWithBlanksIsQuotedForWinExec) {
  desktop.win_ini().write_text("AP", "222APDirectory", "C:\\Program Files\\ZEL");
  start_and_settle();
  ASSERT_FALSE(desktop.program_starts().empty());
  // The path contains a blank, so the whole command line is quoted. The TV window still appears,
  // so the quoted form starts the program.
  EXPECT_EQ(desktop.program_starts()[0].command_line, "\"C:\\Program Files\\ZEL\\video.ex_\"");
  EXPECT_TRUE(tv_window());
}

}  // namespace
}  // namespace zel::testing
