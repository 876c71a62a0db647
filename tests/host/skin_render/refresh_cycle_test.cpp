// The full refresh after new bitmaps and the skin command.
#include <gtest/gtest.h>

#include <algorithm>

#include "panel/core/commands.h"
#include "panel/platform/sim/call_diff.h"
#include "tests/host/skin_render/render_fixture.h"

namespace zel::skin::test {
namespace {

class RefreshCycleTest : public RenderTest {
 protected:
  // Only set 1's pictures are installed; tests that switch sets add the others themselves.
  RefreshCycleTest() { put_skin_set(drawing, 1); }

  // Sends the next-skin command to the panel window the same way a menu or button command would
  // arrive.
  void skin_command() { to_panel(platform::command_message(core::cmd::kNextSkin, 0)); }
  // The command the TV window was given last (there is none: lost).
  std::string last_post() const {
    const auto posts = platform::sim::calls_starting_with(process.calls(), {"PostMessage"});
    // An empty string stands for no post at all, so comparing it to an expected post fails instead
    // of indexing an empty list.
    return posts.empty() ? std::string() : posts.back();
  }
};

TEST_F(RefreshCycleTest, RefreshRedrawsWhatTheSourceShows) {
  struct Case {
    int source;
    const char* fm_channel;  // [TVTuner] FMChannel, nullptr for none
    bool tooltips;
    std::vector<std::string> readouts;  // after mute images and volume
  };
  // Each source adds its own readouts after the mute images and volume. FM shows plate 2, lamp 5
  // and the FMChannel frequency, or 875 when the key is absent. Air and Cable show plate 1 and the
  // channel number. AV-in and S-Video show only plate 3 and their lamps. An unknown source 0 shows
  // plate 1 alone. build_tooltips in the trace comes from the refresh itself, only when tooltips
  // exist.
  const Case cases[] = {
      {core::source::kFmRadio,
       "1023",
       false,
       {"show_plate(2)", "show_source_lamp(5)", "show_fm_frequency(1023, 4)"}},
      {core::source::kFmRadio,
       nullptr,
       true,
       {"build_tooltips()", "show_plate(2)", "show_source_lamp(5)", "show_fm_frequency(875, 4)"}},
      {core::source::kAirTv,
       nullptr,
       false,
       {"show_plate(1)", "show_source_lamp(1)", "show_channel_number(42)"}},
      {core::source::kCableTv,
       nullptr,
       false,
       {"show_plate(1)", "show_source_lamp(2)", "show_channel_number(42)"}},
      {core::source::kAvIn, nullptr, false, {"show_plate(3)", "show_source_lamp(3)"}},
      {core::source::kSVideo, nullptr, false, {"show_plate(3)", "show_source_lamp(4)"}},
      {0, nullptr, false, {"show_plate(1)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "source " << c.source);
    settings_file().load(c.fm_channel ? std::string("[TVTuner]\nFMChannel=") + c.fm_channel + "\n"
                                      : "");
    state().currentSource = c.source;
    state().channel.currentChannel = 42;
    state().muted = true;
    state().volume = 100;
    load();
    if (c.tooltips) {
      display.build_tooltips();
    } else {
      display.destroy_tooltips();
    }
    trace.clear();
    drawing.clear_records();
    refresh_panel();
    // muted is true, hence the 1.
    std::vector<std::string> expected = {"show_mute_images(1)", "show_volume()"};
    expected.insert(expected.end(), c.readouts.begin(), c.readouts.end());
    EXPECT_LINES(trace, expected);
    // The refresh first copies the whole 547 × 176 Normal picture to the window before any
    // readout.
    EXPECT_EQ(copies().front(), copy("panel", {0, 0, 547, 176}, "Panel", {0, 0})) << "paints first";
  }
}

TEST_F(RefreshCycleTest, SkinCommandGoesToTheNextSetAndAfterTheLastToTheFirst) {
  put_skin_set(drawing, 2);
  put_skin_set(drawing, 3);
  struct Case {
    int sets;
    const char* now;
    int next;
  };
  // After the last set comes set 1, including PanelNow 2147483647 with two sets, which must not
  // overflow. PanelNow values of 0, negative or unreadable also lead to set 1.
  for (const Case c : {Case{3, "3", 1}, Case{3, "1", 2}, Case{3, "2", 3}, Case{2, "2147483647", 1},
                       Case{3, "0", 1}, Case{3, "-4", 1}, Case{3, "x", 1}}) {
    SCOPED_TRACE(::testing::Message() << "HavePanel " << c.sets << ", PanelNow " << c.now);
    skin_file().load("[Panel]\nHavePanel=" + std::to_string(c.sets) + "\nPanelNow=" + c.now + "\n");
    load();
    drawing.clear_records();
    skin_command();
    // The new set is written back to the skin file and mirrored in the panel state and the layout,
    // and that set's panel.bmp is loaded.
    EXPECT_EQ(skin_file().read_text("Panel", "PanelNow", "", 20), std::to_string(c.next));
    EXPECT_EQ(state().skinSet, c.next);
    EXPECT_EQ(layout().skin_set, c.next);
    const std::string loaded =
        "LoadImage(C:\\ZEL\\panelbmp" + std::to_string(c.next) + "\\panel.bmp) = panel";
    EXPECT_NE(std::find(drawing.calls().begin(), drawing.calls().end(), loaded),
              drawing.calls().end());
    // The TV window is told of the change with command 55557, posted to the null window in this
    // simulation.
    EXPECT_EQ(last_post(), "PostMessage(null, WM_COMMAND, 55557, 0)");
  }
}

TEST_F(RefreshCycleTest, SkinCommandReloadsLayoutWindowAndBitmapsThenRedrawsWithTheClockStopped) {
  put_skin_set(drawing, 3);
  skin_file().load(
      "[Panel]\nHavePanel=3\nPanelNow=3\n"
      "[Panel1Point]\nHavePoint=4\n1=0\n2=0\n3=547\n4=0\n5=547\n6=176\n7=0\n8=176\n");
  load();
  // The clock timer runs at 333 before the command, so the test can check that it is restarted
  // with the same period.
  process.set_timer(panel, core::timer::kClock, 333);
  state().currentSource = core::source::kCableTv;
  state().channel.currentChannel = 7;
  state().volume = 30;
  process.clear_calls();
  drawing.clear_records();
  trace.clear();

  skin_command();

  // The layout is read again before the outline and bitmaps, and the readouts are redrawn for the
  // cable source with channel 7, unmuted.
  EXPECT_LINES(trace, "load_skin_layout()", "apply_down_wing_layout(0)",
               "apply_window_outline(1, 1)", "load_skin_bitmaps(1, 1)", "show_mute_images(0)",
               "show_volume()", "show_plate(1)", "show_source_lamp(2)", "show_channel_number(7)");
  // The new set's four pictures are loaded before the old four surfaces are deleted, then three
  // cursors are loaded.
  EXPECT_LINES(drawing.calls(), "ResizeWindow(Panel, 547x176)", "SetWindowRgn(Panel, 4 points)",
               "LoadImage(C:\\ZEL\\panelbmp1\\panel.bmp) = panel",
               "LoadImage(C:\\ZEL\\panelbmp1\\panelover.bmp) = panelover",
               "LoadImage(C:\\ZEL\\panelbmp1\\panelbdown.bmp) = panelbdown",
               "LoadImage(C:\\ZEL\\panelbmp1\\otherbmp.bmp) = otherbmp", "DeleteSurface(panel)",
               "DeleteSurface(panelover)", "DeleteSurface(panelbdown)", "DeleteSurface(otherbmp)",
               "LoadCursor(132)", "LoadCursor(135)", "LoadCursor(136)");
  const std::vector<std::string> timers =
      platform::sim::calls_starting_with(process.calls(), {"KillTimer", "SetTimer"});
  // The clock is stopped during the reload and restarted afterwards with the period it had.
  EXPECT_LINES(timers, "KillTimer(Panel, 40313)", "SetTimer(Panel, 40313, 333)");
  EXPECT_LINES(platform::sim::calls_starting_with(process.calls(), {"SetWindowPos", "PostMessage"}),
               "SetWindowPos(Panel, HWND_NOTOPMOST)", "PostMessage(null, WM_COMMAND, 55557, 0)");

  // The window shows set 1 with the readouts drawn again.
  EXPECT_TRUE(shows_itself(window(), {0, 0, 60, 30}, tag_of(1, SurfaceRole::kNormal)));
  // Channel 7's units digit is cut from set 1's sheet, not from set 3's.
  EXPECT_TRUE(shows(window(), {423, 36, 432, 49}, tag_of(1, SurfaceRole::kSheet), {85 + 63, 29}));
  EXPECT_TRUE(shows(surface(SurfaceRole::kNormal), {397, 124, 479, 143},
                    tag_of(1, SurfaceRole::kSheet), {1, 21}));
}

TEST_F(RefreshCycleTest, SkinCommandWithOneSetChangesNothing) {
  // One set, no HavePanel key, HavePanel 0 or an empty file all mean there is nowhere to go.
  for (const char* file : {"[Panel]\nHavePanel=1\nPanelNow=1\n", "[Panel]\nPanelNow=1\n",
                           "[Panel]\nHavePanel=0\nPanelNow=2\n", ""}) {
    SCOPED_TRACE(file);
    skin_file().load(file);
    load();
    process.set_timer(panel, core::timer::kClock, 333);
    const std::string before = skin_file().text();
    process.clear_calls();
    drawing.clear_records();
    trace.clear();

    skin_command();

    // Nothing is written, drawn, called or traced, and the timer keeps its period.
    EXPECT_EQ(skin_file().text(), before);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(process.calls().empty());
    EXPECT_TRUE(drawing.calls().empty());
    EXPECT_TRUE(copies().empty());
    EXPECT_EQ(desktop.timer_period(panel, core::timer::kClock), 333u);
  }
}

TEST_F(RefreshCycleTest, SkinCommandKeepsTheSideWingOpenWithEachSetsSide) {
  // Set 1 opens the side wing on the left, set 2 on the right.
  put_skin_set(drawing, 2);
  // The "2" prefix applies the keys to set 2 only. LORR=1 and a 700-wide open list make set 2's
  // side wing differ from set 1's.
  skin_file().load("[Panel]\nHavePanel=2\nPanelNow=1\n2PANEL_LORR=1\n2PANEL_OPENLEFTLIST_W=700\n");
  load();
  enter_wing_state(kSideWing);
  // Set 1's side wing opens left, shifting the content 96 pixels right; the window is 547 + 96 =
  // 643 wide.
  ASSERT_EQ(layout().content_offset, 96);

  skin_command();
  EXPECT_EQ(wing_state(), kSideWing);
  EXPECT_EQ(layout().content_offset, 0);
  // Set 2 opens on the right with no shift, so its left-open button moves to 700 - 547 = 153.
  EXPECT_EQ(layout().button(button::kLeftOpen)->x, 700 - 547);
  EXPECT_EQ(drawing.window_rect(panel)->width(), 700);
  EXPECT_EQ(drawing.surface_name(display.surfaces().id(SurfaceRole::kNormal)), "panellorr");
  EXPECT_NE(std::find(drawing.calls().begin(), drawing.calls().end(),
                      "LoadImage(C:\\ZEL\\panelbmp2\\panellorr.bmp) = panellorr"),
            drawing.calls().end());

  skin_command();
  EXPECT_EQ(layout().skin_set, 1);
  EXPECT_EQ(layout().content_offset, 96);
  EXPECT_EQ(layout().button(button::kLeftOpen)->x, 0);
  EXPECT_EQ(drawing.window_rect(panel)->width(), 643);
}

// Paint returns 0 and so is handled here. Mouse moves give nullopt and are left to other handlers.
TEST_F(RefreshCycleTest, PaintMessageAndOtherCommandsPassThrough) {
  load();
  EXPECT_EQ(to_panel(platform::Message{platform::wm::kPaint, 0, 0}),
            std::optional<std::intptr_t>{0});
  EXPECT_EQ(to_panel(platform::Message{platform::wm::kMouseMove, 0, 0}), std::nullopt);
  trace.clear();
  drawing.clear_records();
  // kMute belongs to another area, so this handler neither handles it nor draws.
  EXPECT_EQ(to_panel(platform::command_message(core::cmd::kMute, 0)), std::nullopt)
      << "a command of another area";
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(drawing.calls().empty());
}

}  // namespace
}  // namespace zel::skin::test
