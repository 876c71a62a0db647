// The channel lists in the settings file: membership, steps with the wrap
// rule, the FM list's add and delete, the fine-tuning readout and the lines
// of the channel-list window.
#include <gtest/gtest.h>

#include "panel/platform/sim/memory_profile_store.h"
#include "panel/tuning/channel_lists.h"

namespace zel::channels {
namespace {

using platform::sim::MemoryProfileStore;

// Only the exact text TRUE lists a channel, so "true", "Yes" and "FALSE" do not. A channel outside
// the range, such as 9 with range 2 to 8, is unlisted even when TRUE. The cable band reads
// [CHANNELLIST].
TEST(ChannelLists, MembershipIsTheExactTrueInsideTheRange) {
  MemoryProfileStore store("[CHANNELLIST]\n3=TRUE\n4=true\n5=FALSE\n6=Yes\n9=TRUE\n");
  const BandRange range{2, 8};
  struct Case {
    int n;
    bool listed;
  };
  for (const Case c : {Case{3, true}, Case{4, false}, Case{5, false}, Case{6, false}, Case{7, false},
                       Case{9, false}}) {
    EXPECT_EQ(in_band_list(store, Band::cable, range, c.n), c.listed) << "channel " << c.n;
  }
  EXPECT_FALSE(in_band_list(store, Band::air, range, 3)) << "the air band has its own section";
}

// The air list holds 2, 5 and 9 in the range 2 to 9. Stepping up from 9 wraps to 2. A start
// outside the range (0 or 40) or on an unlisted channel (3) reaches the nearest listed channel in
// the step's direction, counting the wrap.
TEST(ChannelLists, StepsFindTheNextListedChannelAndWrapAtTheEnds) {
  MemoryProfileStore store("[CHANNELLISTAIR]\n2=TRUE\n5=TRUE\n9=TRUE\n");
  const BandRange range{2, 9};
  struct Case {
    int from;
    Direction direction;
    int reached;
  };
  const Case cases[] = {
      {2, Direction::kUp, 5},   {5, Direction::kUp, 9},    {9, Direction::kUp, 2},
      {5, Direction::kDown, 2}, {2, Direction::kDown, 9},  {0, Direction::kUp, 2},
      {0, Direction::kDown, 9}, {40, Direction::kUp, 2},   {3, Direction::kUp, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(step_band(store, Band::air, range, c.from, c.direction), c.reached)
        << "from " << c.from << (c.direction == Direction::kUp ? " up" : " down");
  }
}

TEST(ChannelLists, AStepThroughAListWithoutChannelsStopsAfterTheSecondWrap) {
  // Nothing is listed, so stepping up from 2 ends on the range start 1, and stepping down ends on
  // the range end 3.
  MemoryProfileStore store("[CHANNELLIST]\n1=FALSE\n2=FALSE\n3=FALSE\n");
  EXPECT_EQ(step_band(store, Band::cable, {1, 3}, 2, Direction::kUp), 1);
  EXPECT_EQ(step_band(store, Band::cable, {1, 3}, 2, Direction::kDown), 3);
  // No channels at all before a country is chosen, and a damaged range.
  EXPECT_EQ(step_band(store, Band::cable, {0, 0}, 0, Direction::kUp), 0);
  // In a reversed range of 5 to 3, stepping up from 4 gives 5. In a range up to 2000000000,
  // stepping up from 7 still returns, giving 1.
  EXPECT_EQ(step_band(store, Band::cable, {5, 3}, 4, Direction::kUp), 5);
  EXPECT_EQ(step_band(store, Band::cable, {1, 2000000000}, 7, Direction::kUp), 1);
}

// Full-scan steps need no store: the entries run from 1 to the count, here 12, and wrap at both
// ends.
TEST(ChannelLists, FullScanStepsWrapBetweenOneAndTheCount) {
  EXPECT_EQ(step_full_scan(1, 12, Direction::kDown), 12);
  EXPECT_EQ(step_full_scan(5, 12, Direction::kDown), 4);
  EXPECT_EQ(step_full_scan(12, 12, Direction::kUp), 1);
  EXPECT_EQ(step_full_scan(5, 12, Direction::kUp), 6);
}

// Adding a code already present returns false and leaves the text byte for byte unchanged. A new
// code takes the key after the count, and the count FM is raised to 3. An empty store gets the
// section, key 1 and a count.
TEST(ChannelLists, FmAddKeepsEachCodeOnce) {
  MemoryProfileStore store("[CHANNELLISTFM]\nFM=2\n1=875\n2=999\n");
  EXPECT_FALSE(fm_add(store, 999));
  EXPECT_EQ(store.text(), "[CHANNELLISTFM]\nFM=2\n1=875\n2=999\n");
  EXPECT_TRUE(fm_add(store, 1012));
  EXPECT_EQ(read_fm_list(store), (std::vector<std::string>{"875", "999", "1012"}));
  EXPECT_EQ(store.read_int("CHANNELLISTFM", "FM", 0), 3);

  MemoryProfileStore empty("");
  EXPECT_TRUE(fm_add(empty, 875));
  EXPECT_EQ(read_fm_list(empty), (std::vector<std::string>{"875"}));
}

// Deleting 900, which is key 2, moves 950 and 1000 down to keys 2 and 3 and lowers FM from 4 to 3.
// Deleting the last key only drops it. A code not in the list returns false.
TEST(ChannelLists, FmDeleteMovesTheKeysAboveDown) {
  MemoryProfileStore store("[CHANNELLISTFM]\nFM=4\n1=875\n2=900\n3=950\n4=1000\n");
  EXPECT_TRUE(fm_delete(store, 900));
  EXPECT_EQ(store.text(), "[CHANNELLISTFM]\nFM=3\n1=875\n2=950\n3=1000\n");
  EXPECT_TRUE(fm_delete(store, 1000));
  EXPECT_EQ(store.text(), "[CHANNELLISTFM]\nFM=2\n1=875\n2=950\n");
  EXPECT_FALSE(fm_delete(store, 1080));
  EXPECT_EQ(read_fm_list(store).size(), 2u);
}

TEST(ChannelLists, FineTuningReadout) {
  struct Case {
    std::optional<std::int64_t> stored;
    std::int64_t nominal;
    FineTuneReadout readout;
  };
  // The cases fit 500 plus the offset in Hz divided by 10000, truncated. For example, -250000
  // gives 475, +5000 gives 500 and +19999 gives 501. The text is the signed offset, or "0" when
  // nothing is stored.
  const Case cases[] = {
      {std::nullopt, 55250000, {500, "0"}},
      {55250000, 55250000, {500, "0"}},
      {55000000, 55250000, {475, "-250000"}},
      {55255000, 55250000, {500, "+5000"}},
      {55269999, 55250000, {501, "+19999"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fine_tune_readout(c.stored, c.nominal), c.readout) << c.readout.text;
  }
  // Fine-tuned frequencies of the air band live in [CHANNELAIRFREQ], so cable channel 5 and air
  // channel 6 read as absent.
  MemoryProfileStore store("[CHANNELAIRFREQ]\n5=175260000\n");
  EXPECT_EQ(read_fine_tuned(store, Band::air, 5), 175260000);
  EXPECT_EQ(read_fine_tuned(store, Band::air, 6), std::nullopt);
  EXPECT_EQ(read_fine_tuned(store, Band::cable, 5), std::nullopt);
}

TEST(ChannelLists, LinesOfEachModeWithAndWithoutNames) {
  MemoryProfileStore store(
      "[CHANNELLISTAIR]\n2=TRUE\n3=FALSE\n4=TRUE\n"
      "[Air channel Name]\n2=One\n4=*-88*-\n"
      "[CHANNELLIST]\n1=TRUE\n9=TRUE\n"
      "[Cable channel Name]\n9=Nine\n"
      "[CHANNELLISTFM]\nFM=2\n1=875\n2=1012\n"
      "[FM channel Name]\n1012=Jazz\n"
      "[FREQCHLIST]\nALLCH=3\n"
      "[FREQCHLISTNAME]\n2=Two\n");
  // The first range belongs to air (2 to 4) and the second to cable (1 to 5). A name follows "n: "
  // with a space, and a line without a name ends in ":.......". Full-scan lines run from 1 to
  // ALLCH, and their names from [FREQCHLISTNAME] follow the colon with no space.
  const BandRanges ranges{{2, 4}, {1, 5}};
  using Lines = std::vector<std::string>;
  EXPECT_EQ(list_lines(store, ListMode::kAir, ranges), (Lines{"2: One", "4:......."}));
  EXPECT_EQ(list_lines(store, ListMode::kCable, ranges), (Lines{"1:......."})) << "9 is beyond the range";
  EXPECT_EQ(list_lines(store, ListMode::kFm, ranges), (Lines{"875:.......", "1012: Jazz"}));
  EXPECT_EQ(list_lines(store, ListMode::kFullScan, ranges), (Lines{"1:.......", "2:Two", "3:......."}));
  EXPECT_EQ(list_lines(store, ListMode::kVideoInput, ranges), Lines{});
}

TEST(ChannelLists, ModeOfTheModel) {
  // A new model gives the cable list. Video input wins over FM, and FM wins over the full-scan
  // flag, which in turn wins over the band.
  ChannelModel m;
  EXPECT_EQ(list_mode(m, false), ListMode::kCable);
  m.band = kAirBand;
  EXPECT_EQ(list_mode(m, false), ListMode::kAir);
  EXPECT_EQ(list_mode(m, true), ListMode::kFullScan);
  m.fmMode = true;
  EXPECT_EQ(list_mode(m, true), ListMode::kFm);
  m.videoInputMode = true;
  EXPECT_EQ(list_mode(m, true), ListMode::kVideoInput);
}

TEST(ChannelLists, LineKeyAndNumber) {
  // The key is the text before the first colon, or the whole line when there is none. The number
  // of a line without a colon is 0.
  EXPECT_EQ(line_key("12: News"), "12");
  EXPECT_EQ(line_number("12: News"), 12);
  EXPECT_EQ(line_key("1012:......."), "1012");
  EXPECT_EQ(line_key("no colon"), "no colon");
  EXPECT_EQ(line_number("no colon"), 0);
}

}  // namespace
}  // namespace zel::channels
