// The volume buttons, mute, the S key and the picture and sound adjust modes
// of the Up and Down keys, against the TV program stand-in.
#include <gtest/gtest.h>

#include "tests/host/core/panel_fixture.h"

namespace zel::testing {
namespace {

using platform::sim::calls_starting_with;

class VolumeTest : public PanelTest {
 protected:
  void SetUp() override { start_watching(); }

  std::vector<std::string> tv_got(std::vector<std::string_view> prefixes) const {
    return calls_starting_with(tv_commands(), prefixes);
  }
  void reset_lines() {
    clear_calls();
    tv_log.clear();
  }
};

// A press on a volume button: the volume it leaves, what the mixer and the
// settings file get, and the 2010 the TV program gets changed or not.
TEST_F(VolumeTest, VolumeButtonsStepOnMultiplesOfTenWithinTheRange) {
  struct Case {
    int volume;
    core::CommandId command;
    int expected;
  };
  const Case cases[] = {
      {128, 40005, 110}, {128, 40006, 130}, {5, 40005, 5},   {10, 40005, 0},
      {215, 40006, 220}, {220, 40006, 220}, {0, 40005, 0},   {219, 40005, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.volume) + " by " + std::to_string(c.command));
    state().volume = c.volume;
    settings().write_text("AudioProcAmp", "VolumeValue", "none");
    reset_lines();
    send_command(c.command);
    EXPECT_EQ(state().volume, c.expected);
    EXPECT_LINES(tv_got({"cmd 2010"}), "cmd 2010 " + std::to_string(c.expected));
    const bool changed = c.expected != c.volume;
    EXPECT_EQ(settings().read_text("AudioProcAmp", "VolumeValue", "", 64),
              changed ? std::to_string(c.expected) : "none");
    const std::vector<std::string> shown_and_set{
        "show_volume()", "set_mixer_volume(" + std::to_string(c.expected) + ")"};
    EXPECT_EQ(calls_starting_with(calls(), {"set_mixer_volume", "show_volume"}),
              changed ? shown_and_set : std::vector<std::string>{});
  }
}

TEST_F(VolumeTest, VolumeReachesTheTvProgramOnlyOutsideFmAndTimeShift) {
  state().volume = 100;
  state().channel.fmMode = true;
  send_command(40006);
  EXPECT_TRUE(tv_got({"cmd 2010"}).empty());
  EXPECT_EQ(state().volume, 110) << "stored and shown all the same";
  state().channel.fmMode = false;
  state().timeShift = true;
  send_command(40006);
  EXPECT_TRUE(tv_got({"cmd 2010"}).empty());
  EXPECT_EQ(settings().read_int("AudioProcAmp", "VolumeValue", 0), 120);
  state().timeShift = false;
  state().standby = true;
  send_command(40006);
  EXPECT_EQ(state().volume, 120) << "ignored in standby";
}

TEST_F(VolumeTest, MuteNeedsTheMixerAndAVolumeChangeLiftsIt) {
  state().volume = 70;
  send_command(40037);
  EXPECT_FALSE(state().muted) << "no mixer: mute does nothing";
  EXPECT_TRUE(tv_got({"cmd 201"}).empty());

  state().mixerAvailable = true;
  app().find_tv_window();  // mute goes to the handle an earlier lookup kept
  reset_lines();
  send_command(40037);
  EXPECT_TRUE(state().muted);
  EXPECT_LINES(calls_starting_with(calls(), {"set_mixer", "show_mute"}), "set_mixer_volume(0)",
               "show_mute_images(1)");
  EXPECT_LINES(tv_got({"cmd 2011", "cmd 2012"}), "cmd 2011 0");

  reset_lines();
  send_command(40006);
  EXPECT_FALSE(state().muted);
  EXPECT_LINES(calls_starting_with(calls(), {"set_mixer", "show_"}), "show_volume()",
               "set_mixer_volume(80)", "show_mute_images(0)");

  // Muted with volume 0: sound on sets the mixer to 0 and sends 2012.
  state().volume = 0;
  send_command(40037);
  reset_lines();
  send_command(40037);
  EXPECT_LINES(calls_starting_with(calls(), {"set_mixer"}), "set_mixer_volume(0)");
  EXPECT_LINES(tv_got({"cmd 2011", "cmd 2012"}), "cmd 2012 0");
}

TEST_F(VolumeTest, SKeyAsksForTheAudioModeOutsideFm) {
  send_command(40322);
  EXPECT_LINES(tv_got({"cmd 45000"}), "cmd 45000 0");
  tv_log.clear();
  state().channel.fmMode = true;
  send_command(40322);
  EXPECT_TRUE(tv_got({"cmd 45000"}).empty());
}

TEST_F(VolumeTest, PictureModeStepsTheSelectedItemAndEndsAfterTwoSeconds) {
  state().volume = 100;
  send_command(40321);  // V: brightness
  EXPECT_LINES(tv_got({"cmd 2013", "cmd 402"}), "cmd 2013 50");
  EXPECT_TRUE(state().pictureAdjust);
  tv_log.clear();
  send_command(40323);  // Up
  desktop.advance(10);  // the system's shortest period
  EXPECT_LINES(tv_got({"cmd 2013", "cmd 402", "cmd 2010"}), "cmd 2013 51", "cmd 40200 51");
  EXPECT_EQ(settings().read_text("VideoProcAmp", "BrightnessValue", "", 64), "51");
  EXPECT_EQ(state().brightness, 51) << "the value Close writes back";
  EXPECT_EQ(state().volume, 100);

  desktop.advance(2000);
  EXPECT_FALSE(state().pictureAdjust);
  send_command(40323);
  EXPECT_EQ(state().volume, 110) << "Up is the volume again";

  // At the top of the range nothing is sent.
  settings().write_text("VideoProcAmp", "BrightnessValue", "100");
  send_command(40321);
  tv_log.clear();
  send_command(40323);
  desktop.advance(10);  // the system's shortest period
  EXPECT_TRUE(tv_got({"cmd 2013", "cmd 402"}).empty());
}

TEST_F(VolumeTest, SoundModeSelectsItemsInTurnAndAppliesThemToTheMixer) {
  send_command(40320);  // A: balance
  send_command(40320);  // A: bass
  EXPECT_LINES(tv_got({"cmd 402"}), "cmd 40212 128", "cmd 40210 0");
  tv_log.clear();
  clear_calls();
  send_command(40323);
  desktop.advance(10);  // the system's shortest period
  EXPECT_LINES(tv_got({"cmd 402"}), "cmd 40210 1");
  EXPECT_LINES(calls_starting_with(calls(), {"set_mixer"}), "set_mixer_bass(1)");
  EXPECT_EQ(settings().read_int("AudioProcAmp", "BassValue", -1), 1);

  // V ends the sound mode at once; after the picture mode ends A starts
  // again at balance.
  send_command(40321);
  EXPECT_FALSE(state().soundAdjust);
  EXPECT_TRUE(state().pictureAdjust);
  desktop.advance(2000);
  tv_log.clear();
  send_command(40320);
  EXPECT_LINES(tv_got({"cmd 402"}), "cmd 40212 128");
}

TEST_F(VolumeTest, AdjustKeysNeedATvWindow) {
  send_command(40018);  // standby closes the TV program
  send_command(40018);
  ASSERT_FALSE(tv_window());
  state().standby = false;
  send_command(40321);
  send_command(40320);
  EXPECT_FALSE(state().pictureAdjust);
  EXPECT_FALSE(state().soundAdjust);
}

}  // namespace
}  // namespace zel::testing
