// The Dispatcher's wiring rules and the panel window procedure's hand-over.
#include <gtest/gtest.h>

#include <stdexcept>

#include "panel/core/dispatcher.h"
#include "tests/host/core/panel_fixture.h"

namespace zel::testing {
namespace {

using core::Dispatcher;

TEST(Dispatcher, RefusesASecondOwnerACommandOfNobodyAndAnotherFeaturesTimer) {
  Dispatcher d;
  const auto nothing = [](core::CommandId, std::int32_t) {};
  d.own_command("sources", core::cmd::kSourceAirTv, nothing);
  EXPECT_THROW(d.own_command("other", core::cmd::kSourceAirTv, nothing), std::logic_error);
  EXPECT_THROW(d.own_commands("other", core::cmd::kSourceAvIn, core::cmd::kSourceAirTv, nothing),
               std::logic_error)
      << "a range that overlaps an owned command";
  EXPECT_THROW(d.own_command("other", core::cmd::kOpenList, nothing), std::logic_error)
      << "40117 has no handler at all";
  EXPECT_THROW(d.own_command("other", 12345, nothing), std::logic_error) << "not in the table";
  EXPECT_THROW(d.own_timer("sources", core::timer::kClock, [] {}), std::logic_error);
  d.own_timer("life cycle", core::timer::kClock, [] {});
  EXPECT_THROW(d.own_timer("life cycle", core::timer::kClock, [] {}), std::logic_error);
  d.own_message("display", platform::wm::kPaint, [](const platform::Message&) { return 0; });
  EXPECT_THROW(d.own_message("x", platform::wm::kPaint, [](const platform::Message&) { return 0; }),
               std::logic_error);
  EXPECT_THROW(d.own_message("x", platform::wm::kCommand, [](const platform::Message&) { return 0; }),
               std::logic_error);
  EXPECT_EQ(d.command_owner(core::cmd::kSourceAirTv), "sources");
  EXPECT_EQ(d.command_owner(core::cmd::kSourceCableTv), "");
}

// The command table names each command's owner; no other feature may take it,
// even while its owner has not registered it.
TEST(Dispatcher, RefusesACommandTheTableGivesToAnotherFeature) {
  Dispatcher d;
  const auto nothing = [](core::CommandId, std::int32_t) {};
  EXPECT_EQ(core::panel_command(core::cmd::kMinimize)->owner, "window commands");
  EXPECT_THROW(d.own_command("volume", core::cmd::kMinimize, nothing), std::logic_error);
  EXPECT_THROW(d.own_commands("picture adjust", core::cmd::kPictureAdjust, core::cmd::kUp, nothing),
               std::logic_error)
      << "40322 between them belongs to the volume";
  EXPECT_EQ(d.command_owner(core::cmd::kMinimize), "");
  EXPECT_EQ(d.command_owner(core::cmd::kPictureAdjust), "") << "a refused range takes nothing";
  d.own_command("window commands", core::cmd::kMinimize, nothing);
  EXPECT_EQ(d.command_owner(core::cmd::kMinimize), "window commands");
}

TEST(Dispatcher, NamesTheOwnedCommandsThatNoFeatureRegistered) {
  Dispatcher d;
  std::size_t owned = 0;
  for (const core::PanelCommand& row : core::kPanelCommands) {
    if (row.handling == core::Handling::kOwned) ++owned;
  }
  EXPECT_EQ(d.unowned_commands().size(), owned);
  EXPECT_THROW(d.check_complete(), std::logic_error);
  for (const core::PanelCommand& row : core::kPanelCommands) {
    if (row.handling == core::Handling::kOwned) d.own_command(row.owner, row.number, [](core::CommandId, std::int32_t) {});
  }
  EXPECT_NO_THROW(d.check_complete());
  // A test's stand-in may take a planned command; the program may not.
  d.own_command("stand-in", core::cmd::kAutoScan, [](core::CommandId, std::int32_t) {});
  EXPECT_EQ(d.planned_but_owned_commands(), std::vector<core::CommandId>{core::cmd::kAutoScan});
  EXPECT_THROW(d.check_complete(), std::logic_error);
}

// A command without an owner, one the table gives to nobody or one of a
// feature still to come, reaches the default window procedure; an owned one
// is handled; a dropped one counts as handled.
TEST_F(PanelTest, ACommandWithoutAnOwnerGoesToTheDefaultWindowProcedure) {
  start_watching();
  PanelInstance bare(desktop, "bare");
  EXPECT_EQ(bare.hub.handle(panel_window(), platform::command_message(core::cmd::kOpenList, 0)),
            std::nullopt);
  EXPECT_EQ(bare.hub.handle(panel_window(), platform::command_message(core::cmd::kCapturedFile0, 0)),
            std::nullopt);
  EXPECT_EQ(bare.hub.handle(panel_window(), platform::command_message(12345, 0)), std::nullopt);
  EXPECT_EQ(bare.hub.handle(panel_window(), platform::Message{platform::wm::kTimer, 117, 0}),
            std::nullopt);
  EXPECT_EQ(dispatch(core::cmd::kRequestDone), std::optional<std::intptr_t>{0});
  state().recording = true;
  EXPECT_EQ(dispatch(core::cmd::kSourceAirTv), std::optional<std::intptr_t>{0}) << "gated";
}

}  // namespace
}  // namespace zel::testing
