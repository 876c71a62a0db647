// The uninstaller's removal against a running panel and TV program on one
// simulated desktop: the windows it ends are real windows of the panel's
// simulated platform, with the panel's own features behind them.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/host/core/panel_fixture.h"
#include "tests/host/setup/uninstall_fixture.h"

namespace zel::testing {
namespace {

class UninstallPanelTest : public PanelTest {
 protected:
  // The position of a delivery line, or -1.
  std::ptrdiff_t delivery(std::string_view line) const {
    const auto& lines = desktop.deliveries();
    const auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : it - lines.begin();
  }
};

TEST_F(UninstallPanelTest, TheRemovalClosesTheTvWindowThenDestroysThePanel) {
  start_watching();
  ASSERT_TRUE(panel_window());
  setup::test::UninstallFixture uninstaller(&desktop.core());
  uninstaller.uninstall();

  EXPECT_EQ(uninstaller.machine.windows.sent(), (std::vector<std::string>{
                                                    "SendMessage(Zentavio Hovra/Tv, 0x0010)",
                                                    "SendMessage(Zentavio Driftcam/Panel, 0x0002)",
                                                }))
      << "no schedule window or remote agent runs";
  const std::ptrdiff_t tv_closed = delivery("Tv <- WM_CLOSE, 0, 0 (sent)");
  const std::ptrdiff_t panel_destroyed = delivery("Panel <- WM_DESTROY, 0, 0 (sent)");
  ASSERT_NE(tv_closed, -1);
  ASSERT_NE(panel_destroyed, -1);
  EXPECT_LT(tv_closed, panel_destroyed);
  EXPECT_FALSE(tv_window()) << "the TV program closed its window";
  EXPECT_TRUE(state().shutDown) << "the panel ran its shutdown inside the uninstaller's send";

  desktop.pump();
  EXPECT_TRUE(panel->process.ended());
  EXPECT_FALSE(panel_window()) << "the panel's windows went with it";
}

// Each program sees the other's windows; a window Setup's test opens without a
// handler gets the default window procedure, which closes it on WM_CLOSE.
TEST_F(UninstallPanelTest, BothProgramsSeeOneAnothersWindows) {
  start_watching();
  setup::test::UninstallFixture uninstaller(&desktop.core());
  setup::sim::SimWindows& windows = uninstaller.machine.windows;
  windows.open("Other", "Plain");
  EXPECT_TRUE(desktop.find(std::string_view("other"), std::string_view("PLAIN"))) << "FindWindow ignores case";
  EXPECT_TRUE(windows.is_open("Zentavio Driftcam", "Panel"));
  EXPECT_TRUE(windows.send_message("", "Plain", setup::window_message::kClose));
  EXPECT_FALSE(windows.is_open("Other", "Plain"));
  EXPECT_FALSE(windows.send_message("", "Plain", setup::window_message::kClose));
}

}  // namespace
}  // namespace zel::testing
