// ZEL.exe on the simulated desktop: the program's composition and wiring,
// the features meeting through the hub inside the running program.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/dialog/sim_dialog_host.h"
#include "panel/app/zel_program.h"
#include "panel/platform/sim/call_diff.h"
#include "panel/skin/panel_looks.h"
#include "tests/common/sim_tuner_library.h"
#include "tests/host/core/sim_tv_program.h"
#include "tests/host/skin_render/render_fixture.h"

namespace zel::app {
namespace {

using platform::Message;
using platform::Rect;
using platform::WindowId;
using skin::SurfaceRole;
using skin::test::mouse_at;
using skin::test::shows;
using skin::test::tag_of;
namespace button = skin::button;
namespace wm = platform::wm;

// The whole program on the simulated desktop: win.ini as Setup writes it,
// the tuner-data library, the pattern skin set 1 and the dialog host.
class ZelProgramTest : public ::testing::Test {
 protected:
  ZelProgramTest() {
    desktop.win_ini().load(
        "[AP]\n222APDirectory=C:\\ZEL\nZelPanelIniFile=ZelPFile.ini\nZelSettingIniFile=ZelSFile.ini\n");
    skin::test::put_skin_set(drawing, 1);
    zel::testing::install_tuner_library(process);
  }

  // Starts the program with this settings file and the TV program stand-in
  // (its log in tv_log); `traced`: the roles' calls go to trace.
  ZelProgram& start_with_tv(std::string settings, bool traced = false) {
    desktop.file(skin::test::kSettingsPath).load(std::move(settings));
    testing::SimTvProgram::install(desktop, tv_options, tv_log);
    core::Trace tracer;
    if (traced) tracer = [this](std::string line) { trace.push_back(std::move(line)); };
    program.emplace(process.platform(), drawing.drawing(), dialogs, std::move(tracer));
    EXPECT_FALSE(program->start().has_value());
    desktop.pump();
    return *program;
  }
  // A message from another program to the started panel, then the queues run.
  void send(const Message& m) {
    user.send_message(program->panel().state().panelWindow, m);
    desktop.pump();
  }

  tv::TvOptions tv_options;
  std::vector<std::string> tv_log;
  std::vector<std::string> trace;
  platform::sim::Desktop desktop;
  platform::sim::Process& process = desktop.add_process("panel");
  platform::sim::Process& user = desktop.add_process("user");
  platform::sim::SimDrawing drawing{desktop};
  dialog::sim::SimDialogHost dialogs;
  std::optional<ZelProgram> program;
};

// The program's composition: the core sends itself the side-wing command and
// the button commands, and they reach their owners.
TEST_F(ZelProgramTest, AClickOnSkinChangesTheSetAndStandbyClosesTheOpenWing) {
  desktop.file(skin::test::kSkinPath).load("[Panel]\nPanelNow=1\nHavePanel=2\n");
  skin::test::put_skin_set(drawing, 2);
  ZelProgram& app = start_with_tv("[HovraCrossbar]\nInputSource=4\n[CHANNELLISTAIR]\nALREADYSCAN=TRUE\n");
  const WindowId panel = app.panel().state().panelWindow;

  send(platform::command_message(core::cmd::kChannelListWing, 0));
  ASSERT_TRUE(app.panel().state().leftListOpen);
  const Rect skin_button = app.display().skin().layout().button_rect(button::kSkin);
  const std::intptr_t at = mouse_at(skin_button.left + 5, skin_button.top + 5);
  send(Message{wm::kMouseMove, 0, at});
  send(Message{wm::kLButtonDown, 1, at});
  send(Message{wm::kLButtonUp, 0, at});
  EXPECT_EQ(desktop.file(skin::test::kSkinPath).read_int("Panel", "PanelNow", 0), 2);
  EXPECT_EQ(app.panel().state().wingState, skin::kSideWing) << "the skin change keeps the wing open";
  EXPECT_TRUE(shows(drawing.surface_image(app.display().surfaces().id(SurfaceRole::kNormal)), {0, 0, 10, 10},
                    tag_of(2, SurfaceRole::kNormal), {0, 0}));

  send(platform::command_message(core::cmd::kStandby, 0));
  EXPECT_FALSE(app.panel().state().leftListOpen);
  EXPECT_EQ(app.panel().state().wingState, skin::kClosedWing);
  EXPECT_EQ(drawing.window_rect(panel)->width(), 547);
}

// The side wing's list: its entries tune on activation, a right click names
// one in the channel name dialog (Save keeps it open and the list shows the
// name), and a key in the list is the panel's key.
TEST_F(ZelProgramTest, TheChannelListTunesAndNamesItsEntries) {
  ZelProgram& app = start_with_tv(
      "[HOVRA]\nCountryCode=44\nMin=1\nMax=5\n[HovraCrossbar]\nInputSource=3\n"
      "[CHANNELLIST]\nALREADYSCAN=TRUE\n2=TRUE\n4=TRUE\n[CHANNELLISTAIR]\nALREADYSCAN=TRUE\n"
      "[CHANNELLISTFM]\nFM=1\n1=875\n[Cable channel Name]\n2=Sport\n",
      true);
  const auto list_event = [&](std::uintptr_t event, std::intptr_t argument) {
    send(Message{core::kChannelListMessage, event, argument});
  };
  send(platform::command_message(core::cmd::kChannelListWing, 0));
  tv_log.clear();

  list_event(core::list_event::kActivated, 1);
  EXPECT_EQ(platform::sim::calls_starting_with(tv_log, {"cmd 8000"}), std::vector<std::string>{"cmd 8000 4"});
  EXPECT_EQ(desktop.file(skin::test::kSettingsPath).read_int("TVTuner", "TVChannelCable", 0), 4);
  list_event(core::list_event::kActivated, 7);
  EXPECT_EQ(platform::sim::calls_starting_with(tv_log, {"cmd 8000"}).size(), 1u) << "no such entry";

  dialogs.expect_run([](dialog::sim::SimDialog& d) {
    EXPECT_EQ(d.caption(), "Edit");
    EXPECT_EQ(d.control(1014).text, "2");
    EXPECT_EQ(d.control(1129).text, "Sport");
    d.type_text(1129, "News");
    d.click(dialog::kIdOk);
    EXPECT_FALSE(d.ended()) << "Save keeps the dialog open";
    d.click(dialog::kIdCancel);
  });
  trace.clear();
  list_event(core::list_event::kRightClick, 0);
  ASSERT_EQ(dialogs.runs().size(), 1u);
  EXPECT_EQ(dialogs.runs()[0].template_id, 1327);
  EXPECT_EQ(desktop.file(skin::test::kSettingsPath).read_text("Cable channel Name", "2", "", 260), "News");
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "refill_channel_list()"), 1) << "the list shows the name";

  // Page Up in the list steps the channel, as on the panel.
  tv_log.clear();
  list_event(core::list_event::kKey, 0x21);
  desktop.advance(20);  // the step timer, at the system's shortest period
  EXPECT_EQ(platform::sim::calls_starting_with(tv_log, {"cmd 8000"}), std::vector<std::string>{"cmd 8000 2"});

  // During a recording the panel's own keys meet the key gate, the list's
  // keys do not.
  app.panel().state().recording = true;
  process.clear_calls();
  send(Message{wm::kKeyDown, 0x21, 0});
  EXPECT_TRUE(platform::sim::calls_starting_with(process.calls(), {"SendMessage(Panel, WM_COMMAND"}).empty());
  list_event(core::list_event::kKey, 0x21);
  EXPECT_EQ(platform::sim::calls_starting_with(process.calls(), {"SendMessage(Panel, WM_COMMAND"}),
            std::vector<std::string>{"SendMessage(Panel, WM_COMMAND, 40008, 0)"});
  app.panel().state().recording = false;
}

// Open the TV chosen in the tray menu wakes the panel from standby: the TV
// program runs again and the panel shows.
TEST_F(ZelProgramTest, OpenTheTvInTheTrayMenuWakesThePanelFromStandby) {
  ZelProgram& app =
      start_with_tv("[HOVRA]\nCountryCode=49\n[HovraCrossbar]\nInputSource=4\n[CHANNELLISTAIR]\nALREADYSCAN=TRUE\n");
  const WindowId panel = app.panel().state().panelWindow;
  send(platform::command_message(core::cmd::kStandby, 0));
  ASSERT_TRUE(app.panel().state().standby);
  ASSERT_FALSE(desktop.find("Zentavio Hovra", "Tv"));

  desktop.script_menu_choices({44000});
  send(Message{core::kTrayMessage, 108, 516});
  EXPECT_FALSE(app.panel().state().standby);
  EXPECT_TRUE(desktop.find("Zentavio Hovra", "Tv"));
  EXPECT_TRUE(app.panel().state().panelShown);
  EXPECT_TRUE(desktop.window(panel)->visible);
}

// The source commands in the whole program: FM radio and Air TV refill the
// open wing's list with their lines, AV-in closes the wing, and the channel
// buttons' tooltips follow the source.
TEST_F(ZelProgramTest, SourcesRefillOrCloseTheWingAndRetitleTheChannelButtons) {
  desktop.file(skin::test::kSettingsPath)
      .load("[HOVRA]\nCountryCode=44\nMin=1\nMax=5\nMinair=2\nMaxair=4\n[HovraCrossbar]\nInputSource=3\n"
            "[CHANNELLIST]\nALREADYSCAN=TRUE\n2=TRUE\n[CHANNELLISTAIR]\nALREADYSCAN=TRUE\n3=TRUE\n"
            "[CHANNELLISTFM]\nFM=1\n1=875\n[Air channel Name]\n3=News\n");
  tv::TvOptions options;
  std::vector<std::string> tv_log;
  testing::SimTvProgram::install(desktop, options, tv_log);
  ZelProgram app(process.platform(), drawing.drawing(), dialogs);
  ASSERT_FALSE(app.start().has_value());
  desktop.pump();
  const WindowId panel = app.panel().state().panelWindow;
  const auto command = [&](core::CommandId c) {
    user.send_message(panel, platform::command_message(c, 0));
    desktop.pump();
  };
  using Lines = std::vector<platform::ListLine>;
  const auto lines = [&] { return desktop.list_window(app.channel_list().window())->lines; };
  const auto list_shown = [&] { return desktop.window(app.channel_list().window())->visible; };
  const auto tips = [&] {
    const auto& tools = drawing.tooltip_control()->tools;
    return tools[button::kChDown].text + " / " + tools[button::kChUp].text;
  };

  command(core::cmd::kChannelListWing);
  ASSERT_TRUE(app.channel_list().window());
  EXPECT_EQ(lines(), (Lines{{"2:.......", 0}}));
  command(core::cmd::kSourceFmRadio);
  EXPECT_EQ(lines(), (Lines{{"875:.......", 1}}));
  EXPECT_EQ(tips(), "Frequency Down / Frequency Up");
  command(core::cmd::kSourceAirTv);
  EXPECT_EQ(lines(), (Lines{{"3: News", 0}}));
  EXPECT_EQ(tips(), "Channel down / Channel up");

  command(core::cmd::kSourceAvIn);
  EXPECT_FALSE(app.panel().state().leftListOpen);
  EXPECT_EQ(app.panel().state().wingState, skin::kClosedWing);
  EXPECT_FALSE(list_shown());
  EXPECT_EQ(lines(), Lines{}) << "emptied for the video input";
  command(core::cmd::kChannelListWing);
  EXPECT_TRUE(list_shown());
  EXPECT_EQ(lines(), Lines{});
  command(core::cmd::kSourceAirTv);
  EXPECT_EQ(lines(), (Lines{{"3: News", 0}}));
  EXPECT_TRUE(app.panel().state().leftListOpen);
}

// The program's wiring: every command the table gives to the panel has one
// owner; a feature still to come leaves its commands to the default window
// procedure.
TEST_F(ZelProgramTest, EveryOwnedCommandHasOneOwnerAndTheRestGoToTheDefaultWindowProcedure) {
  ZelProgram program(process.platform(), drawing.drawing(), dialogs);
  const core::Dispatcher& d = program.panel().dispatcher();
  EXPECT_TRUE(d.unowned_commands().empty());
  for (const core::PanelCommand& row : core::kPanelCommands) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(d.command_owner(row.number).empty(), row.handling != core::Handling::kOwned);
    EXPECT_EQ(d.command_owner(row.number), row.owner) << "the row names the registered owner";
    // Outside time shift the gates drop the time-shift-only commands first.
    if (row.handling != core::Handling::kOwned && (row.gates & core::gate::kOnlyInTimeShift) == 0) {
      EXPECT_EQ(program.panel().handle(platform::kNoWindow, platform::command_message(row.number, 0)),
                std::nullopt);
    }
  }
  EXPECT_EQ(d.command_owner(core::cmd::kNextSkin), "display");
  EXPECT_EQ(d.command_owner(core::cmd::kChannelListWing), "panel window");
  EXPECT_EQ(d.command_owner(core::cmd::kSourceCableTv), "sources");
}

// The roles of the areas still to come refuse every call, and say so; the
// display is built and refuses nothing.
TEST_F(ZelProgramTest, TheAreasStillToComeRefuseEachCall) {
  std::vector<std::string> refused;
  ZelProgram program(process.platform(), drawing.drawing(), dialogs, {},
                     [&refused](std::string_view operation) { refused.emplace_back(operation); });
  ASSERT_FALSE(program.start().has_value());
  desktop.pump();
  const auto has = [&](const char* operation) {
    return std::find(refused.begin(), refused.end(), operation) != refused.end();
  };
  ASSERT_FALSE(dialogs.runs().empty());
  EXPECT_EQ(dialogs.runs()[0].template_id, 312) << "a first start asks for the country";
  EXPECT_TRUE(has("Mixer::set_input_line_control"));
  EXPECT_TRUE(std::none_of(refused.begin(), refused.end(), [](const std::string& op) {
    return op.starts_with("Display::") || op.starts_with("DigitEntry::");
  }));
}

// Destroying the program first destroys a panel window that still exists:
// the shutdown sequence runs with every part of the panel still there.
TEST_F(ZelProgramTest, GoingAwayWithTheWindowOpenRunsTheShutdownFirst) {
  {
    ZelProgram program(process.platform(), drawing.drawing(), dialogs);
    ASSERT_FALSE(program.start().has_value());
    ASSERT_TRUE(desktop.find("Zentavio Driftcam", "Panel"));
    EXPECT_EQ(desktop.power(platform::PowerFeature::kScreenSaver), 0);
  }
  EXPECT_FALSE(desktop.find("Zentavio Driftcam", "Panel"));
  EXPECT_EQ(drawing.live_surfaces(), 0u);
  EXPECT_EQ(desktop.power(platform::PowerFeature::kScreenSaver), 1) << "the shutdown put it back";
}

// The About command and its two accelerator keys open dialog 103 with the
// texts of the current skin set; OK and Cancel close it and change nothing.
TEST_F(ZelProgramTest, AboutShowsTheSkinsTextsAndClosesWithOkOrCancel) {
  desktop.file(skin::test::kSkinPath)
      .load("[Panel]\nPanelNow=2\nHavePanel=2\n[2PANEL_BTN]\nABOUTBOX_CAPTION=Info\nBIDOK=Close the box now\n");
  desktop.file(skin::test::kSettingsPath).load("[HOVRA]\nCountryCode=49\n");
  ZelProgram program(process.platform(), drawing.drawing(), dialogs);
  ASSERT_FALSE(program.start().has_value());
  desktop.pump();
  const std::string settings_before = desktop.file(skin::test::kSettingsPath).text();

  for (const int button : {dialog::kIdOk, dialog::kIdCancel}) {
    dialogs.expect_run([button](dialog::sim::SimDialog& box) {
      EXPECT_EQ(box.caption(), "Info");
      EXPECT_EQ(box.control(1177).text, "Zentavio Driftcam TV Panel, Version 3.00Beta");
      EXPECT_EQ(box.control(dialog::kIdOk).text, "Close the") << "BIDOK is cut to 9 characters";
      box.click(button);
      EXPECT_TRUE(box.ended());
    });
    user.send_message(program.panel().state().panelWindow,
                      platform::command_message(core::cmd::kAbout, 0));
  }
  ASSERT_EQ(dialogs.runs().size(), 2u);
  EXPECT_EQ(dialogs.runs()[0].template_id, 103);
  EXPECT_EQ(dialogs.runs()[0].result, dialog::kIdOk);
  EXPECT_EQ(dialogs.runs()[1].result, dialog::kIdCancel);
  EXPECT_FALSE(dialogs.runs()[0].unexpected);
  EXPECT_EQ(desktop.file(skin::test::kSettingsPath).text(), settings_before);
  // Alt+"/" and Alt+"?" give the same command.
  for (const core::Accelerator& key : core::kAcceleratorTable) {
    EXPECT_TRUE(key.alt);
    EXPECT_EQ(key.command, core::cmd::kAbout) << key.key;
  }
}

}  // namespace
}  // namespace zel::app
