// The panel window on the simulated desktop: the button looks and the
// commands the mouse gives, the cursors, the drag and the volume bar, the key
// map with its gate, and the side-wing toggle.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "panel/core/panel_window.h"
#include "panel/platform/sim/call_diff.h"
#include "panel/skin/panel_looks.h"
#include "tests/common/expect_lines.h"
#include "tests/host/skin_render/render_fixture.h"

namespace zel::app {
namespace {

using platform::Message;
using platform::Point;
using platform::Rect;
using platform::WindowId;
using skin::SurfaceRole;
using skin::test::mouse_at;
using skin::test::shows_itself;
using skin::test::tag_of;
namespace button = skin::button;
namespace wm = platform::wm;

// The mouse over the buttons and the side wing: the panel-window feature on a
// hub with the skin's display.
class PanelWindowTest : public skin::test::RenderTest {
 protected:
  // The hub comes from the fixture, and the pictures of skin set 1 are put in place before any
  // test loads them.
  PanelWindowTest() : window_feature(hub) { skin::test::put_skin_set(drawing, 1); }

  // Loads the layout, applies down-wing layout 0 and the closed-wing bitmaps of set 1, then
  // refreshes the panel. Each test calls this before any mouse input, and the side-wing test calls
  // it again after each change of the skin file.
  void load() {
    display.load_skin_layout();
    display.apply_down_wing_layout(0);
    display.load_skin_bitmaps(skin::kClosedWing, 1);
    refresh_panel();
  }
  // Sends wParam 0, a move or click with no button held; held moves and some presses build their
  // Message with 1 directly.
  void mouse(std::uint32_t message, int x, int y) { to_panel(Message{message, 0, mouse_at(x, y)}); }
  Rect rect_of(int index) { return display.skin().layout().button_rect(index); }
  // Integer halves, so for an odd width or height the point lies one half pixel before the true
  // middle.
  Point centre_of(int index) {
    const Rect r = rect_of(index);
    return {r.left + r.width() / 2, r.top + r.height() / 2};
  }
  void move_to(int index) { mouse(wm::kMouseMove, centre_of(index).x, centre_of(index).y); }
  // The Normal surface by itself, apart from what the window shows.
  const skin::test::Image* normal() const {
    return drawing.surface_image(display.surfaces().id(SurfaceRole::kNormal));
  }
  // The button as the window shows it: its own place in the picture of `role`.
  ::testing::AssertionResult looks(int index, SurfaceRole role) {
    // Passes when the window shows, at the button's own rectangle, the part of the `role` picture
    // that carries set 1's tag.
    return shows_itself(window(), rect_of(index), tag_of(1, role));
  }
  std::uint64_t cursor() const { return drawing.current_cursor().value; }
  int hover_button() { return state().hoverButton; }
  // The commands the panel sent itself.
  std::vector<std::string> commands() const {
    // Keeps only the SendMessage WM_COMMAND calls; posted commands and other messages are left
    // out.
    return platform::sim::calls_starting_with(process.calls(), {"SendMessage(Panel, WM_COMMAND"});
  }

  // Handles the panel's messages on the fixture's hub for as long as the fixture lives.
  core::PanelWindow window_feature;
};

TEST_F(PanelWindowTest, HoverPressAndReleaseShowTheLooksOnTheWindowAndTheReleaseSendsTheCommand) {
  load();
  // Hover, press and release each change both the look and the cursor; the cursor values are
  // compared just as the drawing recorded them.
  move_to(button::kVolUp);
  EXPECT_TRUE(looks(button::kVolUp, SurfaceRole::kHover));
  EXPECT_EQ(hover_button(), button::kVolUp);
  EXPECT_EQ(cursor(), 132u);

  to_panel(
      Message{wm::kLButtonDown, 1, mouse_at(centre_of(button::kVolUp).x, centre_of(button::kVolUp).y)});
  EXPECT_TRUE(looks(button::kVolUp, SurfaceRole::kPressed));
  EXPECT_EQ(cursor(), 135u);
  EXPECT_TRUE(commands().empty()) << "nothing is sent on the press";

  mouse(wm::kLButtonUp, centre_of(button::kVolUp).x, centre_of(button::kVolUp).y);
  EXPECT_TRUE(looks(button::kVolUp, SurfaceRole::kHover));
  EXPECT_EQ(cursor(), 132u);
  // The command goes out on the release, and it is sent, not posted.
  EXPECT_EQ(commands(), (std::vector<std::string>{"SendMessage(Panel, WM_COMMAND, 40006, 0)"}));

  // Looks go to the window only: the Normal surface keeps the normal look.
  EXPECT_TRUE(shows_itself(normal(), rect_of(button::kVolUp), tag_of(1, SurfaceRole::kNormal)));

  // Moving to another button gives the previous one its normal look at once.
  move_to(button::kChUp);
  EXPECT_TRUE(looks(button::kVolUp, SurfaceRole::kNormal));
  EXPECT_TRUE(looks(button::kChUp, SurfaceRole::kHover));

  // Off every button: the last one normal again and the window to repaint.
  mouse(wm::kMouseMove, 0xFFFF, 0xFFFF);
  EXPECT_TRUE(looks(button::kChUp, SurfaceRole::kNormal));
  EXPECT_EQ(hover_button(), core::kNoButton);
  EXPECT_TRUE(drawing.needs_paint(panel));
  EXPECT_EQ(cursor(), 132u);
}

TEST_F(PanelWindowTest, TransportButtonsGetNoHoverLookButAreClickedLikeAnyOther) {
  load();
  // Moving first to REC and then to Play: REC keeps the hover look from the first move, while Play
  // stays normal under the mouse.
  move_to(button::kRec);
  move_to(button::kPlay);
  EXPECT_TRUE(looks(button::kRec, SurfaceRole::kHover)) << "left as it was until the next repaint";
  EXPECT_TRUE(looks(button::kPlay, SurfaceRole::kNormal));
  mouse(wm::kLButtonDown, centre_of(button::kPlay).x, centre_of(button::kPlay).y);
  EXPECT_TRUE(looks(button::kPlay, SurfaceRole::kPressed));
  mouse(wm::kLButtonUp, centre_of(button::kPlay).x, centre_of(button::kPlay).y);
  EXPECT_TRUE(looks(button::kPlay, SurfaceRole::kPressed)) << "the release draws no hover look";
  EXPECT_EQ(commands(), (std::vector<std::string>{"SendMessage(Panel, WM_COMMAND, 40017, 0)"}));
}

TEST_F(PanelWindowTest, PressesAwayFromTheButtonsDoNothing) {
  load();
  const struct {
    const char* where;
    Point at;
  } kCases[] = {
      {"the background", {400, 160}},
      {"the left edge of REC (edges are outside)", {36, 30}},
      {"the top edge of REC", {50, 23}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.where);
    // Clearing the records first means an empty copy list shows that the move, press and release
    // drew nothing.
    drawing.clear_records();
    mouse(wm::kMouseMove, c.at.x, c.at.y);
    mouse(wm::kLButtonDown, c.at.x, c.at.y);
    mouse(wm::kLButtonUp, c.at.x, c.at.y);
    EXPECT_TRUE(drawing.copies().empty());
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(hover_button(), core::kNoButton);
  }
}

// A held repeating button fires at 600, 750 and 900 ms and once more on its
// release; a click fires once.
TEST_F(PanelWindowTest, HeldVolumeButtonRepeatsAndFiresOnceMoreOnRelease) {
  load();
  const Point at = centre_of(button::kVolDown);
  const std::string volume_down = "SendMessage(Panel, WM_COMMAND, 40005, 0)";
  move_to(button::kVolDown);
  // A press with wParam 1 and an immediate release; one second of waiting afterwards shows that a
  // click brings no repeat.
  to_panel(Message{wm::kLButtonDown, 1, mouse_at(at.x, at.y)});
  mouse(wm::kLButtonUp, at.x, at.y);
  desktop.advance(1000);
  EXPECT_EQ(commands(), std::vector<std::string>{volume_down}) << "a click";

  process.clear_calls();
  to_panel(Message{wm::kLButtonDown, 1, mouse_at(at.x, at.y)});
  const struct {
    std::uint64_t after_ms;
    std::size_t sent;
  } kTimeline[] = {{599, 0}, {1, 1}, {149, 1}, {1, 2}, {150, 3}, {100, 3}};
  for (const auto& step : kTimeline) {
    desktop.advance(step.after_ms);
    EXPECT_EQ(commands().size(), step.sent) << "at +" << step.after_ms;
  }
  // The release adds the fourth command, and the second after it adds none.
  mouse(wm::kLButtonUp, at.x, at.y);
  desktop.advance(1000);
  EXPECT_EQ(commands(), std::vector<std::string>(4, volume_down));
}

// Held mouse moves: from the background the window is dragged, on the volume
// bar the volume follows, from a button nothing is dragged.
TEST_F(PanelWindowTest, HeldMovesDragTheWindowOrSetTheVolume) {
  load();
  // VolumeValue starts at 50, so a stored volume can be told apart from one that was only set.
  settings_file().load("[AudioProcAmp]\nVolumeValue=50\n");
  const std::string drag = "SendMessage(Panel, WM_SYSCOMMAND, 61458, 0)";
  const auto sent = [&] {
    return platform::sim::calls_starting_with(process.calls(), {"SendMessage(Panel"});
  };
  mouse(wm::kMouseMove, 400, 160);
  mouse(wm::kLButtonDown, 400, 160);
  // A held move of 2 pixels from the background is enough to start the drag.
  to_panel(Message{wm::kMouseMove, 1, mouse_at(402, 160)});
  EXPECT_EQ(sent(), std::vector<std::string>{drag});
  EXPECT_EQ(cursor(), 136u);

  // The default bar: x 67, y 50, 220 x 31, left to right. A press sets the
  // volume without storing it; a held move stores it.
  process.clear_calls();
  // The volume is the x offset into the bar: 178 - 67 gives 111, and 188 - 67 gives 121.
  mouse(wm::kMouseMove, 178, 60);
  mouse(wm::kLButtonDown, 178, 60);
  EXPECT_EQ(state().volume, 111);
  EXPECT_EQ(settings_file().read_int("AudioProcAmp", "VolumeValue", 0), 50);
  to_panel(Message{wm::kMouseMove, 1, mouse_at(188, 60)});
  EXPECT_EQ(state().volume, 121);
  EXPECT_EQ(settings_file().read_int("AudioProcAmp", "VolumeValue", 0), 121);
  // x 67 is the bar's left edge and so counts as background: the volume stays, and the one drag is
  // the only message sent after the clear.
  to_panel(Message{wm::kMouseMove, 1, mouse_at(67, 60)});
  EXPECT_EQ(state().volume, 121) << "edges are outside the bar";
  EXPECT_EQ(sent(), std::vector<std::string>{drag}) << "and the background there drags";

  process.clear_calls();
  // The press on REC takes the mouse capture and the release gives it back; the held move off the
  // button sends nothing to the panel.
  move_to(button::kRec);
  mouse(wm::kLButtonDown, centre_of(button::kRec).x, centre_of(button::kRec).y);
  to_panel(Message{wm::kMouseMove, 1, mouse_at(400, 160)});
  EXPECT_TRUE(sent().empty()) << "the move off a button is no drag";
  EXPECT_LINES(platform::sim::calls_starting_with(process.calls(), {"SetCapture", "ReleaseCapture"}),
               "SetCapture(Panel)", "ReleaseCapture()");
}

// A press off the buttons and a held move onto one is a drag: the move loop
// gets the mouse, and the release over the button sends no command.
TEST_F(PanelWindowTest, APressOffTheButtonsThenAHeldMoveOntoOneDragsTheWindow) {
  load();
  const Point on = centre_of(button::kVolDown);
  mouse(wm::kMouseMove, 400, 160);
  mouse(wm::kLButtonDown, 400, 160);
  // The drag begins with the press off the buttons, so moving onto VolDown neither hovers it nor,
  // after a second, sends its command.
  to_panel(Message{wm::kMouseMove, 1, mouse_at(on.x, on.y)});
  mouse(wm::kLButtonUp, on.x, on.y);
  desktop.advance(1000);
  EXPECT_EQ(platform::sim::calls_starting_with(process.calls(), {"SendMessage(Panel"}),
            std::vector<std::string>{"SendMessage(Panel, WM_SYSCOMMAND, 61458, 0)"});
  EXPECT_EQ(hover_button(), core::kNoButton);
}

// REC (skin x 36, width 31) is hit strictly inside its edges, moved by the
// content offset (96) once the wing opens on the left.
TEST_F(PanelWindowTest, RecIsHitInsideItsEdgesBeforeAndAfterTheWingOpens) {
  load();
  const struct {
    bool wing_open;
    int first, last;
  } kCases[] = {{false, 37, 66}, {true, 133, 162}};
  for (const auto& c : kCases) {
    // The wing command goes out once, before the second case, and the wing stays open for all of
    // that case.
    if (c.wing_open) to_panel(platform::command_message(core::cmd::kChannelListWing, 0));
    // Each bound and its outer neighbour are probed, and the mouse leaves after each probe so the
    // next one starts with no hover.
    for (const int x : {c.first - 1, c.first, c.last, c.last + 1}) {
      SCOPED_TRACE(::testing::Message() << "x " << x << (c.wing_open ? " wing open" : ""));
      mouse(wm::kMouseMove, x, 24);
      EXPECT_EQ(hover_button() == button::kRec, x >= c.first && x <= c.last);
      mouse(wm::kMouseMove, 0xFFFF, 0xFFFF);
    }
  }
}

TEST_F(PanelWindowTest, APressDestroysAStrayRendererWindow) {
  load();
  // A window of class Renderer, titled ActiveMovie Window, in another process; its handler answers
  // no message itself.
  platform::sim::Process& player = desktop.add_process("player");
  struct Quiet final : platform::WindowHandler {
    std::optional<std::intptr_t> handle(WindowId, const Message&) override { return std::nullopt; }
  } quiet;
  player.register_window_class(platform::WindowClassSpec{"Renderer", 0, 0, 0, ""});
  const WindowId stray = player.create_window(platform::WindowSpec{0, "Renderer", "ActiveMovie Window", 0, {}, {}}, quiet);
  ASSERT_TRUE(stray);
  // A press on the background has to leave no window with that title anywhere on the desktop.
  mouse(wm::kLButtonDown, 400, 160);
  EXPECT_EQ(desktop.find(std::nullopt, "ActiveMovie Window"), platform::kNoWindow);
}

// The keyboard map and its gate: while the panel records, scans, previews or
// runs time shift only Up, Down and F.
TEST_F(PanelWindowTest, KeysGiveTheirCommandsAndTheGateKeepsUpDownAndF) {
  load();
  const struct {
    std::uint32_t key;
    const char* line;  // with recording off
    bool while_busy;
  } kKeys[] = {
      {0x20, "SendMessage(Panel, WM_COMMAND, 40040, 0)", false},
      {0x21, "SendMessage(Panel, WM_COMMAND, 40008, 0)", false},
      {0x26, "SendMessage(Panel, WM_COMMAND, 40323, 0)", true},
      {0x28, "SendMessage(Panel, WM_COMMAND, 40324, 0)", true},
      {'7', "SendMessage(Panel, WM_COMMAND, 40107, 0)", false},
      {0x63, "SendMessage(Panel, WM_COMMAND, 40103, 0)", false},
      {'F', "PostMessage(Panel, WM_COMMAND, 40325, 0)", true},
      {'M', "PostMessage(Panel, WM_COMMAND, 40037, 0)", false},
      {'V', "SendMessage(Panel, WM_COMMAND, 40321, 0)", false},
      {0x6D, "PostMessage(Panel, WM_COMMAND, 40015, 0)", false},
      {'Q', nullptr, false},
  };
  const struct {
    const char* name;
    bool core::PanelState::*flag;  // null: the panel is idle
  } kStates[] = {{"idle", nullptr},         {"recording", &core::PanelState::recording},
                 {"cable scan", &core::PanelState::cableScan}, {"air scan", &core::PanelState::airScan},
                 {"preview", &core::PanelState::preview},   {"time shift", &core::PanelState::timeShift},
                 {"FM scan", &core::PanelState::fmScan},    {"full scan", &core::PanelState::fullScan}};
  for (const auto& busy : kStates) {
    // One flag is set at a time and cleared after its keys, so each busy state is checked on its
    // own.
    if (busy.flag != nullptr) state().*busy.flag = true;
    for (const auto& k : kKeys) {
      SCOPED_TRACE(::testing::Message() << "key " << k.key << ", " << busy.name);
      process.clear_calls();
      to_panel(Message{wm::kKeyDown, k.key, 0});
      const auto given =
          platform::sim::calls_starting_with(process.calls(), {"SendMessage(Panel", "PostMessage(Panel"});
      // A key gives its line when the panel is idle, and while it is busy only when its row is
      // marked while_busy; 'Q' gives nothing in any state.
      const bool expected = k.line != nullptr && (busy.flag == nullptr || k.while_busy);
      EXPECT_EQ(given, expected ? std::vector<std::string>{k.line} : std::vector<std::string>{});
      // Runs the queue so posted commands are handled before the calls are cleared for the next
      // key.
      desktop.pump();
    }
    if (busy.flag != nullptr) state().*busy.flag = false;
  }
}

TEST_F(PanelWindowTest, TheSideWingCommandTogglesBetweenClosedAndSide) {
  const struct {
    int side;  // PANEL_LORR
    int offset;
    int left_open_x;
  } kCases[] = {{0, 96, 0}, {1, 0, 96}};
  for (const auto& c : kCases) {
    SCOPED_TRACE("PANEL_LORR " + std::to_string(c.side));
    // The open outline is 643 wide and the closed one 547, so the wing adds 96 pixels; each case
    // loads its own skin file.
    desktop.file(skin::test::kSkinPath)
        .load("[Panel]\n1PANEL_LORR=" + std::to_string(c.side) +
              "\n[Panel1LorRPoint]\nHavePoint=4\n1=0\n2=0\n3=643\n4=0\n5=643\n6=176\n7=0\n8=176\n"
              "[Panel1Point]\nHavePoint=4\n1=0\n2=0\n3=547\n4=0\n5=547\n6=176\n7=0\n8=176\n");
    // Starts closed and clears the trace and the drawing records, so the checks below see only the
    // two toggles.
    state().leftListOpen = false;
    load();
    trace.clear();
    drawing.clear_records();

    to_panel(platform::command_message(core::cmd::kChannelListWing, 0));
    EXPECT_TRUE(state().leftListOpen);
    // The window keeps its place at 239, 552, and only its width changes.
    EXPECT_EQ(drawing.window_rect(panel), (Rect{239, 552, 239 + 643, 552 + 176}));
    EXPECT_EQ(drawing.window_polygon(panel), (std::vector<Point>{{0, 0}, {643, 0}, {643, 176}, {0, 176}}));
    EXPECT_EQ(display.skin().layout().content_offset, c.offset);
    EXPECT_EQ(rect_of(button::kLeftOpen).left, c.left_open_x);
    EXPECT_EQ(wing_state(), skin::kSideWing);
    EXPECT_NE(std::find(drawing.calls().begin(), drawing.calls().end(),
                        "LoadImage(C:\\ZEL\\panelbmp1\\panellorr.bmp) = panellorr"),
              drawing.calls().end());
    // x 547 to 643 is the strip the open window gained over the closed one.
    EXPECT_TRUE(shows_itself(window(), {547, 0, 643, 8}, tag_of(1, SurfaceRole::kNormal)))
        << "the refresh painted the part the window gained";
    EXPECT_EQ(desktop.foreground(), panel);
    EXPECT_EQ(desktop.focus(), panel);
    // Hit-testing follows the content offset.
    mouse(wm::kMouseMove, 36 + c.offset + 1, 24);
    EXPECT_EQ(hover_button(), button::kRec);
    mouse(wm::kMouseMove, 0xFFFF, 0xFFFF);

    // The second command closes the wing again: the 547-wide outline, a zero offset and the
    // closed-wing state come back.
    to_panel(platform::command_message(core::cmd::kChannelListWing, 0));
    EXPECT_FALSE(state().leftListOpen);
    EXPECT_EQ(drawing.window_rect(panel), (Rect{239, 552, 239 + 547, 552 + 176}));
    EXPECT_EQ(drawing.window_polygon(panel).size(), 4u);
    EXPECT_EQ(drawing.window_polygon(panel)[1], (Point{547, 0}));
    EXPECT_EQ(display.skin().layout().content_offset, 0);
    EXPECT_EQ(rect_of(button::kLeftOpen).left, 0);
    EXPECT_EQ(wing_state(), skin::kClosedWing);

    // Across the two toggles, the channel list is refilled and its window is both shown and
    // hidden.
    const auto has = [&](const std::string& line) {
      return std::find(trace.begin(), trace.end(), line) != trace.end();
    };
    EXPECT_TRUE(has("refill_channel_list()"));
    EXPECT_TRUE(has("show_channel_list_window(1)"));
    EXPECT_TRUE(has("show_channel_list_window(0)"));
  }
}

}  // namespace
}  // namespace zel::app
