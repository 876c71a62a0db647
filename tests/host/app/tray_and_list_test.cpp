// The panel's other windows inside the running program on the simulated
// desktop: the tray icon with its menu, and the side wing's channel list.
#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/dialog/sim_dialog_host.h"
#include "panel/app/zel_program.h"
#include "tests/common/sim_tuner_library.h"
#include "tests/host/skin_render/render_fixture.h"

namespace zel::app {
namespace {

using platform::ListEvent;
using platform::ListLine;
using platform::Message;
using platform::WindowId;

class OtherWindowsTest : public ::testing::Test {
 protected:
  OtherWindowsTest() {
    desktop.win_ini().load(
        "[AP]\n222APDirectory=C:\\ZEL\nZelPanelIniFile=ZelPFile.ini\nZelSettingIniFile=ZelSFile.ini\n");
    desktop.file(skin::test::kSkinPath)
        .load("[Panel]\nPanelNow=1\nHavePanel=1\n[1PANEL_BTN]\nIDS_PRODUCT=Tessaro TV\n"
              "IDMOPENALLFILE=Watch\nIDMDESTROY=Quit\n");
    desktop.file(skin::test::kSettingsPath).load("[HOVRA]\nCountryCode=49\n");
    skin::test::put_skin_set(drawing, 1);
    zel::testing::install_tuner_library(process);
    EXPECT_FALSE(program.start().has_value());
    desktop.pump();
  }
  WindowId panel() { return program.panel().state().panelWindow; }
  void send(const Message& m) {
    user.send_message(panel(), m);
    desktop.pump();
  }
  void send_command(core::CommandId command, std::int32_t argument = 0) {
    send(platform::command_message(command, argument));
  }

  platform::sim::Desktop desktop;
  platform::sim::Process& process = desktop.add_process("panel");
  platform::sim::Process& user = desktop.add_process("user");
  platform::sim::SimDrawing drawing{desktop};
  dialog::sim::SimDialogHost dialogs;
  ZelProgram program{process.platform(), drawing.drawing(), dialogs};
};

// Added at start with the skin's product name, its menu captioned from the
// skin; choosing Close there ends the panel, which removes the icon.
TEST_F(OtherWindowsTest, TheTrayIconLivesWithThePanelAndItsMenuClosesIt) {
  ASSERT_EQ(desktop.tray_icons().size(), 1u);
  const platform::sim::TrayIconState& icon = desktop.tray_icons()[0];
  EXPECT_EQ(icon.owner, panel());
  EXPECT_EQ(icon.id, 108u);
  EXPECT_EQ(icon.callback_message, 2024u);
  EXPECT_EQ(icon.icon_resource, 108);
  EXPECT_EQ(icon.tip, "Tessaro TV");

  desktop.script_menu_choices({});
  send(Message{core::kTrayMessage, 108, 516});
  ASSERT_EQ(desktop.menus().size(), 1u);
  const platform::sim::MenuRecord& menu = desktop.menus()[0];
  EXPECT_EQ(menu.owner, "Panel");
  EXPECT_EQ(menu.menu_resource, 133);
  ASSERT_EQ(menu.items.size(), 2u);
  EXPECT_EQ(menu.items[0].command, 44000u);
  EXPECT_EQ(menu.items[0].text, "Watch");
  EXPECT_EQ(menu.items[1].command, 32772u);
  EXPECT_EQ(menu.items[1].text, "Quit");
  EXPECT_FALSE(menu.chosen) << "dismissed";
  EXPECT_EQ(desktop.foreground(), panel());
  EXPECT_TRUE(panel());

  desktop.script_menu_choices({32772});
  send(Message{core::kTrayMessage, 108, 516});
  EXPECT_FALSE(desktop.find("Zentavio Driftcam", "Panel")) << "Close ended the panel";
  EXPECT_TRUE(desktop.tray_icons().empty());
  EXPECT_TRUE(process.ended());
}

// Made once when the wing first opens, shown and hidden with the wing and
// by the TV window's full-screen report, placed by the paint beside the
// panel, filled by whoever owns the content, destroyed at shutdown.
TEST_F(OtherWindowsTest, TheChannelListWindowFollowsTheWing) {
  EXPECT_FALSE(program.channel_list().window()) << "not before the wing opens";
  send_command(core::cmd::kChannelListWing);
  const WindowId list = program.channel_list().window();
  ASSERT_TRUE(list);
  const core::ChannelListItem items[] = {{"5: ", core::ChannelListIcon::kTv}, {"875:.......", core::ChannelListIcon::kFm}};
  program.channel_list().set_items(items);
  const platform::sim::ListWindowState* state = desktop.list_window(list);
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->owner, panel());
  EXPECT_EQ(state->icons, (std::vector<int>{1324, 1325}));
  EXPECT_EQ(state->notify_message, core::kChannelListMessage);
  EXPECT_EQ(state->lines, (std::vector<ListLine>{{"5: ", 0}, {"875:.......", 1}}));
  EXPECT_TRUE(desktop.window(list)->visible);
  const platform::Rect at = *drawing.window_rect(panel());
  EXPECT_EQ(drawing.window_rect(list), (platform::Rect{at.left + 6, at.top + 20, at.left + 6 + 90, at.top + 20 + 110}))
      << "the skin's default place and size";

  send_command(core::cmd::kChannelListWing);
  EXPECT_FALSE(desktop.window(list)->visible);
  send_command(core::cmd::kChannelListWing);
  EXPECT_EQ(program.channel_list().window(), list) << "made once";
  EXPECT_TRUE(desktop.window(list)->visible);

  send_command(40326, 1);
  EXPECT_FALSE(desktop.window(list)->visible) << "the TV window went full screen";
  send_command(40326, 0);
  EXPECT_TRUE(desktop.window(list)->visible);

  send_command(32772);
  EXPECT_FALSE(desktop.window(list)->alive) << "the shutdown destroys it";
}

// Up and Down belong to the list while it has the keyboard focus: the volume
// stays; with the focus back on the panel Up raises it.
TEST_F(OtherWindowsTest, UpAndDownLeaveTheVolumeWhileTheListHasTheFocus) {
  send_command(core::cmd::kChannelListWing);
  const WindowId list = program.channel_list().window();
  ASSERT_TRUE(list);
  core::PanelState& state = program.panel().state();
  state.volume = 100;
  process.platform().windows.set_focus(list);
  send_command(core::cmd::kUp);
  EXPECT_EQ(state.volume, 100);
  send_command(core::cmd::kDown);
  EXPECT_EQ(state.volume, 100);
  process.platform().windows.set_focus(panel());
  send_command(core::cmd::kUp);
  EXPECT_EQ(state.volume, 110);
}

// The list's user events reach the panel window as one message that the
// feature owning the list's content can take.
TEST_F(OtherWindowsTest, TheListsEventsReachThePanelAsOneMessage) {
  send_command(core::cmd::kChannelListWing);
  const WindowId list = program.channel_list().window();
  const std::size_t before = desktop.deliveries().size();
  desktop.list_event(list, ListEvent::kKey, 0x26);
  desktop.list_event(list, ListEvent::kActivate, 3);
  desktop.list_event(list, ListEvent::kRightClick, -1);
  // Each event is one message sent to the panel window, wParam the event.
  const std::vector<std::string> heard(desktop.deliveries().begin() + static_cast<std::ptrdiff_t>(before),
                                       desktop.deliveries().end());
  ASSERT_GE(heard.size(), 3u);
  for (const char* tail : {", 1, 38 (sent)", ", 2, 3 (sent)", ", 3, -1 (sent)"}) {
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(),
                            [&](const std::string& line) {
                              return line.ends_with(tail) && line.find("Panel") != std::string::npos;
                            }),
              1)
        << tail << " in " << ::testing::PrintToString(heard);
  }
}

}  // namespace
}  // namespace zel::app
