// Channel and frequency navigation on the simulated desktop against the TV
// program stand-in: channel steps through the lists, the FM steps, the digit
// keys with their time-out, and recall.
#include <gtest/gtest.h>

#include "tests/host/core/panel_fixture.h"

namespace zel::testing {
namespace {

using platform::sim::calls_starting_with;
using Lines = std::vector<std::string>;

// Adds a cable-list setup, a step time and shortcuts for digit keys and setting reads to the panel
// fixture.
class NavigationTest : public PanelTest {
 protected:
  struct Setting {
    const char* section;
    const char* key;
    const char* value;
  };
  // A watching panel on Cable TV whose list holds channels 1, 3 and 5 of
  // 1..6, then the settings given.
  void watch_cable(std::initializer_list<Setting> more = {}) {
    start_watching();
    // start_watching leaves only channel 1 listed with Max 3; marking 3 and 5 and raising Max to 6
    // gives the list 1, 3, 5 of 1..6.
    for (const Setting& s : {Setting{"CHANNELLIST", "3", "TRUE"}, Setting{"CHANNELLIST", "5", "TRUE"},
                             Setting{"HOVRA", "Max", "6"}}) {
      settings().write_text(s.section, s.key, s.value);
    }
    for (const Setting& s : more) settings().write_text(s.section, s.key, s.value);
    // The state's cable range is set to 1..6 so that it matches the Max=6 just written.
    state().channel.ranges.cable = {1, 6};
    // Recall uses the TV window handle the panel last looked up.
    app().find_tv_window();
    clear_calls();
    tv_log.clear();
  }
  // The TV program's tuning commands since the last clear.
  // The 1 ms step timers tick after the system's shortest period, 10 ms.
  static constexpr std::uint64_t kStepTime = 20;
  // The prefix "cmd 5555" also matches the full-scan commands 55555 and 55556, so one filter
  // catches both.
  Lines tuned() const { return calls_starting_with(tv_commands(), {"cmd 8000", "cmd 2017", "cmd 5555", "cmd 2009"}); }
  // Digit keys are commands 40100 to 40109, so '4' sends 40104.
  void key(char digit) { send_command(static_cast<core::CommandId>(40100 + (digit - '0'))); }
  std::string setting(const char* section, const char* key) {
    // "(none)" tells a missing key apart from a stored empty value.
    return settings().read_text(section, key, "(none)", 260);
  }
};

TEST_F(NavigationTest, ChannelStepsTuneTheNextListedChannelAndKeepTheOneLeftForRecall) {
  watch_cable();
  // Each step is followed by kStepTime so that its step timer fires before the next press.
  send_command(40008);
  desktop.advance(kStepTime);
  send_command(40008);
  desktop.advance(kStepTime);
  send_command(40007);
  desktop.advance(kStepTime);
  // From channel 1, up gives 3, up gives 5, down gives 3. Recall keeps 5, the channel just left.
  EXPECT_EQ(tuned(), (Lines{"cmd 8000 3", "cmd 8000 5", "cmd 8000 3"}));
  EXPECT_EQ(setting("TVTuner", "TVChannelCable"), "3");
  EXPECT_EQ(setting("TVTuner", "recallcable"), "5");
  EXPECT_EQ(state().channel.currentChannel, 3);
  EXPECT_EQ(calls_starting_with(calls(), {"show_channel"}).back(), "show_channel_number(3)");
}

TEST_F(NavigationTest, AStepThroughAListWithNoChannelWrapsTwiceThenTunesTheChannelReached) {
  start_watching();
  // With channel 1 marked FALSE, no channel is listed, yet the step still tunes, ending on channel
  // 1.
  settings().write_text("CHANNELLIST", "1", "FALSE");
  settings().write_text("TVTuner", "TVChannelCable", "2");
  tv_log.clear();
  send_command(40008);
  desktop.advance(kStepTime);
  EXPECT_EQ(tuned(), (Lines{"cmd 8000 1"}));
}

TEST_F(NavigationTest, StepsAreIgnoredInStandbyWhileBusyAndForVideoInputs) {
  watch_cable();
  // The unary + turns each capture-less lambda into a plain function pointer, so the braced list
  // has one element type.
  for (auto set : {+[](core::PanelState& s) { s.standby = true; }, +[](core::PanelState& s) { s.busy = true; },
                   +[](core::PanelState& s) { s.channel.videoInputMode = true; }}) {
    // The whole state is saved and restored, so each case starts from the same watching panel.
    core::PanelState saved = state();
    set(state());
    send_command(40008);
    key('4');
    // 2500 ms is past the digits' 2 s time-out, so a pending number would have been tuned by now.
    desktop.advance(2500);
    EXPECT_EQ(tuned(), Lines{});
    state() = saved;
  }
}

TEST_F(NavigationTest, PageDownOnTheFirstFullScanEntryGoesToTheLast) {
  watch_cable({{"vorne", "UseFullScan", "TRUE"},
               {"FREQCHLIST", "ALLCH", "3"},
               {"FREQCHLIST", "1", "55250000"},
               {"FREQCHLIST", "3", "175250000"},
               {"FREQCHLIST", "CHANNELNOW", "1"}});
  send_command(40007);  // Page Down
  desktop.advance(kStepTime);
  // Page Down from entry 1 wraps to the last entry, 3. Its stored frequency 175250000 goes out as
  // 17525, that value divided by 10000, then 55556 selects entry 3.
  EXPECT_EQ(tuned(), (Lines{"cmd 55555 17525", "cmd 55556 3"}));
  EXPECT_EQ(setting("FREQCHLIST", "CHANNELNOW"), "3");
  EXPECT_EQ(calls_starting_with(calls(), {"show_channel"}), (Lines{"show_channel_number(3)"}));
}

TEST_F(NavigationTest, FmStepsWrapAtTheBandsEndsAndPressesWithin400msGiveOneStep) {
  start_watching();
  // 40039 switches to FM before FMChannel is set to 1080.
  send_command(40039);
  settings().write_text("TVTuner", "FMChannel", "1080");
  tv_log.clear();
  send_command(40008);
  desktop.advance(300);
  send_command(40008);
  desktop.advance(450);
  // Two up presses 300 ms apart make one step, and up from the band's top, 1080, wraps to 875.
  EXPECT_EQ(tuned(), (Lines{"cmd 2017 875"})) << "up at 108.0 MHz, once for two presses";
  EXPECT_EQ(setting("TVTuner", "FMChannel"), "875") << "stored by the TV program";
  send_command(40007);
  desktop.advance(450);
  // Down from 875 wraps back to 1080.
  EXPECT_EQ(tuned(), (Lines{"cmd 2017 875", "cmd 2017 1080"}));
  EXPECT_EQ(calls_starting_with(calls(), {"SendMessage(Tv, WM_COMMAND, 2017"}),
            (Lines{"SendMessage(Tv, WM_COMMAND, 2017, 1080)"}))
      << "down sends, up posts";
  EXPECT_EQ(state().channel.currentFmCode, 1080);
}

TEST_F(NavigationTest, DigitsTuneAtOnceWhenTheNumberIsCompleteOrAfterTwoSeconds) {
  watch_cable({{"HOVRA", "Max", "125"}});
  key('1');
  key('2');
  key('5');
  // With Max 125, the third digit completes the number. Each digit sends 2009 with the number so
  // far, and the complete one is tuned at once with 8000.
  EXPECT_EQ(tuned(), (Lines{"cmd 2009 1", "cmd 2009 12", "cmd 2009 125", "cmd 8000 125"}));
  EXPECT_EQ(setting("TVTuner", "TVChannelCable"), "125");
  EXPECT_EQ(setting("TVTuner", "recallcable"), "1");
  tv_log.clear();
  key('3');
  desktop.advance(1900);
  // A lone '3' could still be followed by more digits under Max 125, so nothing is tuned at 1900
  // ms; by 2100 ms the time-out has tuned it.
  EXPECT_EQ(tuned(), (Lines{"cmd 2009 3"}));
  desktop.advance(200);
  EXPECT_EQ(tuned(), (Lines{"cmd 2009 3", "cmd 8000 3"}));
  desktop.advance(5000);
  EXPECT_EQ(tuned().size(), 2u) << "the time-out does not fire again";
}

TEST_F(NavigationTest, AFullScanEntryWaitsForTheTimeOutAndKeepsTheEntryLeftForRecall) {
  watch_cable({{"vorne", "UseFullScan", "TRUE"}, {"FREQCHLIST", "ALLCH", "125"}, {"FREQCHLIST", "CHANNELNOW", "7"}});
  key('1');
  key('2');
  key('5');
  // In full-scan mode even a complete three-digit entry is not tuned until the time-out.
  EXPECT_EQ(tuned(), (Lines{"cmd 2009 1", "cmd 2009 12", "cmd 2009 125"}));
  desktop.advance(2000);
  EXPECT_EQ(tuned().back(), "cmd 8000 125");
  EXPECT_EQ(setting("FREQCHLIST", "CHANNELNOW"), "125");
  EXPECT_EQ(setting("FREQCHLIST", "RECALLCHANNEL"), "7");
  // R swaps them back, and again.
  send_command(40112);
  EXPECT_EQ(tuned().back(), "cmd 8000 7");
  EXPECT_EQ(setting("FREQCHLIST", "CHANNELNOW"), "7");
  EXPECT_EQ(setting("FREQCHLIST", "RECALLCHANNEL"), "125");
}

TEST_F(NavigationTest, RecallSwapsTheCurrentAndTheRecallChannel) {
  watch_cable({{"TVTuner", "recallCable", "5"}});
  send_command(40112);
  send_command(40112);
  send_command(40112);
  // Each recall tunes the stored recall channel and keeps the one left: 5, then 1, then 5.
  EXPECT_EQ(tuned(), (Lines{"cmd 8000 5", "cmd 8000 1", "cmd 8000 5"}));
  EXPECT_EQ(setting("TVTuner", "recallcable"), "1");
  EXPECT_EQ(setting("TVTuner", "TVChannelCable"), "5");
  EXPECT_EQ(setting("TVTuner", "TVChannel"), "5");
}

TEST_F(NavigationTest, FmDigitsTuneACompleteFrequencyOfTheBand) {
  start_watching();
  send_command(40039);
  tv_log.clear();
  clear_calls();
  // 8, 9 and 5 make 895, which is tuned at once. 1, 0 and 8 reach 1080 without tuning, and the 6
  // after it draws nothing.
  for (const char d : std::string("8951086")) key(d);
  EXPECT_EQ(tuned(), (Lines{"cmd 2017 895"})) << "89.5 MHz; no 6 after 108";
  EXPECT_EQ(calls_starting_with(calls(), {"show_fm"}),
            (Lines{"show_fm_frequency(800, 2)", "show_fm_frequency(890, 1)", "show_fm_frequency(895, 0)",
                   "show_fm_frequency(1000, 3)", "show_fm_frequency(1000, 2)", "show_fm_frequency(1080, 1)"}));
  // A source command drops the digits typed so far.
  key('1');
  send_command(40039);
  // The source command reset the typed FM digit count to 0.
  EXPECT_EQ(state().fmDigitCount, 0);
}

}  // namespace
}  // namespace zel::testing
