#pragma once
// A panel window on the simulated desktop with the skin's display drawing
// into it, and skin sets made of pattern pictures.
//
// Every pixel of a pattern picture tells where it came from: its picture's
// tag and its own coordinates. So comparing a window or surface region with
// the place a readout should have copied it from catches any wrong source,
// offset, size or order, and failures read "sheet 1 (148, 29)".
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "panel/platform/sim/desktop.h"
#include "tests/common/expect_lines.h"
#include "panel/platform/sim/sim_drawing.h"
#include "panel/core/display_sequences.h"
#include "panel/core/panel.h"
#include "panel/core/roles/null_roles.h"
#include "panel/core/roles/recording_roles.h"
#include "panel/skin/skin_cycle.h"
#include "panel/skin/skin_display.h"

namespace zel::skin::test {

using platform::Point;
using platform::Rect;
using platform::Size;
using platform::sim::Image;

inline constexpr const char* kInstallDirectory = "C:\\ZEL";
inline constexpr const char* kSkinPath = "C:\\ZEL\\ZelPFile.ini";
inline constexpr const char* kSettingsPath = "C:\\ZEL\\ZelSFile.ini";
inline constexpr Size kSheetSize{320, 110};

// The lparam of a mouse message at client point (x, y).
inline std::intptr_t mouse_at(int x, int y) {
  return static_cast<std::intptr_t>((static_cast<std::uint32_t>(y) << 16) | static_cast<std::uint32_t>(x));
}

// The tag of a picture of skin set `set` (1-3) in its role.
int tag_of(int set, SurfaceRole role);
std::uint32_t pattern_pixel(int tag, int x, int y);
Image pattern_image(int tag, Size size);
// "sheet 1 (148, 29)", "unpainted", ...
std::string describe_pixel(std::uint32_t pixel);

// Puts the thirteen bitmaps of set `set` under C:\ZEL\panelbmp<set>, each at
// the size of its wing state with the default layout.
void put_skin_set(platform::sim::SimDrawing& drawing, int set);

// Whether every pixel of `where` in `picture` is expected(x, y); names the
// first that is not.
::testing::AssertionResult shows_pixels(const Image* picture, const Rect& where,
                                        const std::function<std::uint32_t(int, int)>& expected);
// Whether `where` of `picture` shows the pattern picture `tag` from
// `source` on (its top-left corner); names the first pixel that differs.
::testing::AssertionResult shows(const Image* picture, const Rect& where, int tag, Point source);
// Whether `where` of `picture` is untouched: the same place of picture `tag`.
::testing::AssertionResult shows_itself(const Image* picture, const Rect& where, int tag);

// The side wing's list window as far as the display asks for it.
struct FakeListWindow final : core::ChannelListWindow {
  void refill() override {}
  void set_items(std::span<const core::ChannelListItem>) override {}
  void show(bool) override {}
  void destroy() override {}
  platform::WindowId window() override { return list_window; }
  platform::WindowId list_window;
};

// A panel hub on the simulated desktop with the skin's display in it (every
// role call through the hub recorded into `trace`), the display feature
// registered, and a panel window the hub handles.
class RenderTest : public ::testing::Test {
 protected:
  RenderTest();

  // The layout of the skin file, then the bitmaps of `wing_state`.
  void load(int wing_state = kClosedWing);
  const Image* window() const { return drawing.window_image(panel); }
  const Image* surface(SurfaceRole role) const {
    return drawing.surface_image(display.surfaces().id(role));
  }
  const SkinLayout& layout() { return display.skin().layout(); }
  core::PanelState& state() { return hub.state(); }
  platform::sim::MemoryProfileStore& skin_file() { return desktop.file(kSkinPath); }
  platform::sim::MemoryProfileStore& settings_file() { return desktop.file(kSettingsPath); }
  // The copies since the last clear, as lines.
  std::vector<std::string> copies() const { return drawing.copy_lines(); }
  // The hub's sequences and the panel window procedure.
  void refresh_panel() { core::refresh_panel(hub); }
  void enter_wing_state(int wing_state) { core::enter_wing_state(hub, wing_state); }
  std::optional<std::intptr_t> to_panel(const platform::Message& message) {
    return hub.handle(panel, message);
  }
  int wing_state() { return state().wingState; }

  platform::sim::Desktop desktop;
  platform::sim::Process& process;
  platform::sim::SimDrawing drawing;
  std::vector<std::string> trace;
  core::Trace note;
  FakeListWindow list;
  core::RecordingDisplay recorded_display;
  core::RecordingChannelListWindow channel_list;
  core::NullMixer mixer;
  core::NullDialogs dialogs;
  core::NullTrayIcon tray;
  core::NullDigitEntry digits;
  core::Panel hub;
  SkinDisplay display;
  SkinCycle cycle;
  platform::WindowId panel;
};

// A rectangle by its corner and size.
constexpr Rect xywh(int x, int y, int w, int h) { return Rect::from_origin({x, y}, {w, h}); }

// A copy line as SimDrawing writes it.
std::string copy(std::string_view from, const Rect& source, std::string_view to, Point at);

}  // namespace zel::skin::test
