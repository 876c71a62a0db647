// The skin's display in the running program: start-up draws the panel,
// WM_PAINT and the skin command reach it through the hub, and the shutdown
// releases what the skin made.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/dialog/sim_dialog_host.h"
#include "panel/app/zel_program.h"
#include "panel/core/display_sequences.h"
#include "tests/common/sim_tuner_library.h"
#include "tests/host/skin_render/render_fixture.h"

namespace zel::skin::test {
namespace {

struct Panel {
  explicit Panel(bool bitmaps) : process(desktop.add_process("panel")), drawing(desktop) {
    desktop.win_ini().load(
        "[AP]\n222APDirectory=C:\\ZEL\nZelPanelIniFile=ZelPFile.ini\nZelSettingIniFile=ZelSFile."
        "ini\n");
    desktop.file(kSettingsPath).load("[AudioProcAmp]\nVolumeValue=110\n");
    zel::testing::install_tuner_library(process);
    if (bitmaps) put_skin_set(drawing, 1);
  }

  platform::sim::Desktop desktop;
  platform::sim::Process& process;
  platform::sim::SimDrawing drawing;
  dialog::sim::SimDialogHost dialogs;
  app::ZelProgram app{process.platform(), drawing.drawing(), dialogs};
};

TEST(SkinDisplayInThePanel, StartDrawsThePanelAndCloseReleasesTheSkin) {
  Panel p(true);
  ASSERT_FALSE(p.app.start().has_value());
  p.desktop.pump();
  const platform::WindowId window = p.app.panel().state().panelWindow;
  ASSERT_TRUE(window);

  p.process.send_message(window, platform::Message{platform::wm::kPaint, 0, 0});
  const Image* picture = p.drawing.window_image(window);
  EXPECT_TRUE(shows_itself(picture, {0, 0, 60, 40}, tag_of(1, SurfaceRole::kNormal)));
  // The volume bar and the mute image drawn at creation survive the paint.
  ASSERT_EQ(p.app.panel().state().volume, 110);
  const int lit = 110;
  EXPECT_TRUE(shows_itself(picture, {67, 50, 67 + lit, 81}, tag_of(1, SurfaceRole::kHover)));
  EXPECT_TRUE(shows(picture, {8, 50, 36, 81}, tag_of(1, SurfaceRole::kSheet), {222, 2}));
  ASSERT_NE(p.drawing.tooltip_control(), nullptr);
  EXPECT_EQ(p.drawing.tooltip_control()->tools.size(), 48u);

  // One skin set: the skin command changes nothing.
  p.drawing.clear_records();
  p.process.send_message(window, platform::command_message(core::cmd::kNextSkin, 0));
  EXPECT_TRUE(p.drawing.calls().empty());

  p.process.destroy_window(window);
  EXPECT_EQ(p.drawing.live_surfaces(), 0u);
  EXPECT_EQ(p.drawing.tooltip_control(), nullptr);
  EXPECT_FALSE(p.app.display().cursor(CursorRole::kNormal));
}

TEST(SkinDisplayInThePanel, APanelWithoutBitmapsStartsAndDrawsNothing) {
  Panel p(false);
  ASSERT_FALSE(p.app.start().has_value());
  p.desktop.pump();
  const platform::WindowId window = p.app.panel().state().panelWindow;
  p.process.send_message(window, platform::Message{platform::wm::kPaint, 0, 0});
  core::refresh_panel(p.app.panel());
  EXPECT_TRUE(p.drawing.copies().empty());
  EXPECT_EQ(p.drawing.live_surfaces(), 0u);
  p.process.destroy_window(window);
}

}  // namespace
}  // namespace zel::skin::test
