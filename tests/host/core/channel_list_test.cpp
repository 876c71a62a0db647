// The channel lists as the panel edits and shows them: Add and Delete with
// their ignore rules, and the lines of the side wing's list in each mode.
#include <gtest/gtest.h>

#include "tests/host/core/panel_fixture.h"

namespace zel::testing {
namespace {

using platform::sim::calls_starting_with;
using Lines = std::vector<std::string>;

// Fixture helpers for the channel-list tests: they read and write the settings file, pick the TV
// program's list-edit commands out of its log, and read the lines the wing's list window currently
// holds.
class ChannelListTest : public PanelTest {
 protected:
  void put(const char* section, const char* key, const char* value) { settings().write_text(section, key, value); }
  std::string setting(const char* section, const char* key) {
    // A missing key reads as "(none)", so a test can tell a removed entry from one that holds an
    // empty value.
    return settings().read_text(section, key, "(none)", 260);
  }
  // Only "cmd 2022" and "cmd 2023" calls count, the two list edits the TV program is told about.
  Lines edits() const { return calls_starting_with(tv_commands(), {"cmd 2022", "cmd 2023"}); }
  const Lines& list() const { return panel->list_window.lines; }
  // The list as the wing shows it after a refill request.
  const Lines& refilled() {
    // The wing is marked open first because 44002 leaves a closed list alone, as the last check of
    // TheListShowsTheModesLinesWithTheirIcons shows.
    state().leftListOpen = true;
    send_command(44002);
    return list();
  }
};

TEST_F(ChannelListTest, AddAndDeleteMarkTheCurrentChannelTellTheTvAndShowTheList) {
  start_watching();
  // 40015 writes FALSE for the current channel 1, tells the TV program with cmd 2022, and sends
  // 40316 to open the closed wing.
  send_command(40015);
  EXPECT_EQ(setting("CHANNELLIST", "1"), "FALSE");
  EXPECT_EQ(edits(), (Lines{"cmd 2022 1"}));
  EXPECT_EQ(calls_starting_with(calls(), {"command(40316"}), (Lines{"command(40316, 0)"})) << "the wing opens";

  // With the wing already open, 40014 refills the list instead of sending 40316 again.
  state().leftListOpen = true;
  clear_calls();
  send_command(40014);
  EXPECT_EQ(setting("CHANNELLIST", "1"), "TRUE");
  EXPECT_EQ(edits(), (Lines{"cmd 2022 1", "cmd 2023 1"}));
  EXPECT_EQ(calls_starting_with(calls(), {"command(40316", "refill"}), (Lines{"refill_channel_list()"}));
  EXPECT_EQ(list(), (Lines{"TV 1:......."}));

  // While the TV window has the panel's windows away the list stays as it is.
  state().leftListOpen = false;
  // The setting still changes in full screen; only the wing command and the refill are left out.
  state().tvFullScreen = true;
  clear_calls();
  send_command(40015);
  EXPECT_EQ(setting("CHANNELLIST", "1"), "FALSE");
  EXPECT_EQ(calls_starting_with(calls(), {"command(40316", "refill"}), Lines{});
}

TEST_F(ChannelListTest, AddAndDeleteAreIgnoredInStandbyForVideoWhileScanningAndForTheFullScanList) {
  start_watching();
  const std::string before = settings().text();
  struct Case {
    const char* why;
    void (*set)(core::PanelState&);
    bool full_scan_list;
  };
  // Four cases set one panel state each; the last leaves the state alone and turns on UseFullScan
  // in section "vorne" instead.
  const Case cases[] = {
      {"standby", [](core::PanelState& s) { s.standby = true; }, false},
      {"video input", [](core::PanelState& s) { s.channel.videoInputMode = true; }, false},
      {"air scan", [](core::PanelState& s) { s.airScan = true; }, false},
      {"FM scan", [](core::PanelState& s) { s.fmScan = true; }, false},
      {"fully-scan list", [](core::PanelState&) {}, true},
  };
  for (const Case& c : cases) {
    // State and settings are put back around each case so one case cannot leak into the next.
    const core::PanelState saved = state();
    settings().load(before);
    c.set(state());
    if (c.full_scan_list) put("vorne", "UseFullScan", "TRUE");
    // The snapshot comes after the case's own setup, so only the effect of 40014 and 40015 is
    // compared.
    const std::string edited = settings().text();
    send_command(40014);
    send_command(40015);
    EXPECT_EQ(settings().text(), edited) << c.why;
    EXPECT_EQ(edits(), Lines{}) << c.why;
    state() = saved;
  }
}

TEST_F(ChannelListTest, FmAddAndDeleteTheTunedFrequency) {
  start_watching();
  send_command(40039);
  state().leftListOpen = true;
  put("TVTuner", "FMChannel", "999");
  send_command(40014);
  // A second 40014 on the same frequency 999 keeps the count at 2, one entry from the settings
  // plus 999.
  send_command(40014);
  EXPECT_EQ(setting("CHANNELLISTFM", "FM"), "2") << "each code once";
  EXPECT_EQ(list(), (Lines{"FM 875:.......", "FM 999:......."}));
  put("TVTuner", "FMChannel", "875");
  // Deleting 875 at key 1 moves 999 down to key 1 and removes key 2, so the keys stay numbered
  // from 1.
  send_command(40015);
  EXPECT_EQ(settings().read_int("CHANNELLISTFM", "FM", 0), 1);
  EXPECT_EQ(setting("CHANNELLISTFM", "1"), "999");
  EXPECT_EQ(setting("CHANNELLISTFM", "2"), "(none)");
  EXPECT_EQ(list(), (Lines{"FM 999:......."}));
  EXPECT_EQ(edits(), Lines{}) << "the FM list is the panel's own";
}

TEST_F(ChannelListTest, TheListShowsTheModesLinesWithTheirIcons) {
  start_watching();
  put("CHANNELLIST", "3", "TRUE");
  put("Cable channel Name", "3", "News");
  put("Air channel Name", "2", "*-88*-");
  put("FM channel Name", "875", "Jazz");
  put("FREQCHLIST", "ALLCH", "2");
  put("FREQCHLISTNAME", "1", "First");
  // Cable lines read "TV n:" followed by a space and the stored name, or by dots when no name is
  // stored.
  EXPECT_EQ(refilled(), (Lines{"TV 1:.......", "TV 3: News"}));
  state().channel.band = 1;
  EXPECT_EQ(refilled(), (Lines{"TV 2:......."}));
  put("vorne", "UseFullScan", "TRUE");
  // Full-scan lines come from FREQCHLIST and carry no space before the name: "TV 1:First".
  EXPECT_EQ(refilled(), (Lines{"TV 1:First", "TV 2:......."}));
  state().channel.fmMode = true;
  EXPECT_EQ(refilled(), (Lines{"FM 875: Jazz"}));
  state().channel.fmMode = false;
  state().channel.videoInputMode = true;
  // The video input has no list, so the refill leaves it empty.
  EXPECT_EQ(refilled(), Lines{});
  // 44002 leaves a closed list alone.
  state().channel.videoInputMode = false;
  state().leftListOpen = false;
  clear_calls();
  send_command(44002);
  EXPECT_EQ(calls_starting_with(calls(), {"refill"}), Lines{});
}

}  // namespace
}  // namespace zel::testing

namespace zel::testing {
namespace {

// The source commands refill an open list with the new source's lines; a
// video input empties it before the wing closes.
TEST_F(ChannelListTest, SourceCommandsRefillAnOpenListForTheNewSource) {
  start_watching();
  state().leftListOpen = true;
  send_command(40039);
  EXPECT_EQ(list(), (Lines{"FM 875:......."}));
  // 40012 shows the air list, 40034 the cable list, and 40010, the video input, empties the list
  // before closing the wing.
  send_command(40012);
  EXPECT_EQ(list(), (Lines{"TV 2:......."}));
  send_command(40034);
  EXPECT_EQ(list(), (Lines{"TV 1:......."}));
  send_command(40010);
  EXPECT_EQ(list(), Lines{});
  EXPECT_EQ(calls_starting_with(calls(), {"command(40316"}).back(), "command(40316, 0)") << "the wing closes";
}

}  // namespace
}  // namespace zel::testing
