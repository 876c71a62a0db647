// Channel and frequency entry with the digit keys, and the FM steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel/tuning/channel_digits.h"

namespace zel::channels {
namespace {

// What a sequence of TV digits does: per digit "2009 <n>" for a partial
// number, and "tune <n>" when the entry completes. "timeout" in the input
// is the 2 s time-out: it commits the value typed (a value of 0 tunes
// nothing), as the panel's commit does.
std::vector<std::string> type_tv(const std::string& keys, std::int32_t limit, bool full_scan) {
  // Each call starts from an empty entry and collects the panel's readout lines in order, so a
  // case's expected list is the whole trace of its keys.
  TvDigits s;
  std::vector<std::string> out;
  // A value of 0 and, in full-scan mode, a value above `limit` return before the reset, so the
  // digits stay in `s`. For example, "9t" with limit 5 in full scan shows "2009 9", and the
  // time-out then tunes nothing.
  auto commit = [&] {
    if (s.value == 0) return;
    if (full_scan && s.value > limit) return;
    out.push_back("tune " + std::to_string(s.value));
    s = TvDigits{};
  };
  for (const char k : keys) {
    if (k == 't') {
      commit();
      continue;
    }
    // `k - '0'` turns the key character into the digit 0 to 9 that `take_tv_digit` expects.
    const TvDigitOutcome o = take_tv_digit(s, k - '0', limit, full_scan);
    if (o.partial) out.push_back("2009 " + std::to_string(*o.partial));
    // A completed entry is committed at once, with no time-out. For example, "67" with limit 65
    // completes on the 7 because 67 is above the limit: the partial stays 6 and 6 is tuned.
    if (o.complete) commit();
  }
  return out;
}

TEST(TvDigitEntry, Examples) {
  using Lines = std::vector<std::string>;
  struct Case {
    const char* keys;  // digits, 't' for the time-out
    std::int32_t limit;
    bool full_scan;
    Lines result;
  };
  // A two-digit value completes when no third digit could stay within M. "12" with M = 125 waits
  // because 120 to 125 are still possible, while "13" completes. In full scan even "125" waits for
  // the time-out, and a digit beyond the limit ("1257t") adds no readout.
  const Case cases[] = {
      {"7", 69, false, {"2009 7", "tune 7"}},
      {"65", 69, false, {"2009 6", "2009 65", "tune 65"}},
      {"69", 69, false, {"2009 6", "2009 69", "tune 69"}},
      {"3", 69, false, {"2009 3"}},
      {"3t", 69, false, {"2009 3", "tune 3"}},
      {"1t", 69, false, {"2009 1", "tune 1"}},
      {"67", 65, false, {"2009 6", "2009 6", "tune 6"}},
      {"126", 125, false, {"2009 1", "2009 12", "2009 12", "tune 12"}},
      {"125", 125, false, {"2009 1", "2009 12", "2009 125", "tune 125"}},
      {"13", 125, false, {"2009 1", "2009 13", "tune 13"}},
      {"125", 125, true, {"2009 1", "2009 12", "2009 125"}},
      {"125t", 125, true, {"2009 1", "2009 12", "2009 125", "tune 125"}},
      {"1257t", 125, true, {"2009 1", "2009 12", "2009 125", "tune 125"}},
      {"9t", 5, true, {"2009 9"}},
      {"0t4", 69, false, {"2009 0", "2009 4", "tune 4"}},
      {"5", 0, false, {"2009 5", "tune 5"}},
      {"0t", 0, false, {"2009 0"}},
      {"99", 125, false, {"2009 9", "2009 99", "tune 99"}},
      {"12", 125, false, {"2009 1", "2009 12"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(type_tv(c.keys, c.limit, c.full_scan), c.result)
        << "\"" << c.keys << "\" with M = " << c.limit << (c.full_scan ? " (fully scan)" : "");
  }
}

// A digit past a full-scan list of 5 completes the entry, but the 9 is kept rather than cleared.
// The next digit therefore replaces it instead of extending it.
TEST(TvDigitEntry, AFullScanEntryBeyondTheListStaysTheEntrysState) {
  TvDigits s;
  take_tv_digit(s, 9, 5, true);
  EXPECT_EQ(s, (TvDigits{0, 9, false})) << "complete, value kept for the commit";
  take_tv_digit(s, 3, 5, true);
  EXPECT_EQ(s.value, 3) << "the next digit starts a new entry";
}

// The readouts and the tuned code of a sequence of FM digits, as text.
std::string type_fm(const std::string& keys, std::int32_t country) {
  FmDigits s;
  std::string out;
  for (const char k : keys) {
    const FmDigitOutcome o = take_fm_digit(s, k - '0', country);
    out += k;
    if (o.show) out += " show(" + std::to_string(o.show->value) + "," + std::to_string(o.show->first_digit) + ")";
    if (o.tune) out += " tune(" + std::to_string(*o.tune) + ")";
    out += ";";
  }
  return out;
}

// In country 44 a first digit of 1 opens a four-digit code (show(1000,3)), and 8 or 9 opens a
// three-digit one. The second number of show counts the digits still expected. "86" refuses the 6
// because 860 to 869 lie below 875, and "5" is refused outright. Country 81 uses the band 760 to
// 900.
TEST(FmDigitEntry, Examples) {
  struct Case {
    const char* keys;
    std::int32_t country;
    const char* result;
  };
  const Case cases[] = {
      {"895", 44, "8 show(800,2);9 show(890,1);5 show(895,0) tune(895);"},
      {"1025", 44, "1 show(1000,3);0 show(1000,2);2 show(1020,1);5 show(1025,0) tune(1025);"},
      {"999", 44, "9 show(900,2);9 show(990,1);9 show(999,0) tune(999);"},
      {"86", 44, "8 show(800,2);6;"},
      {"11", 44, "1 show(1000,3);1;"},
      {"109", 44, "1 show(1000,3);0 show(1000,2);9;"},
      {"1081", 44, "1 show(1000,3);0 show(1000,2);8 show(1080,1);1;"},
      {"1080", 44, "1 show(1000,3);0 show(1000,2);8 show(1080,1);0 show(1080,0) tune(1080);"},
      {"874", 44, "8 show(800,2);7 show(870,1);4;"},
      {"875", 44, "8 show(800,2);7 show(870,1);5 show(875,0) tune(875);"},
      {"5", 44, "5;"},
      {"75", 81, "7 show(700,2);5;"},
      {"901", 81, "9 show(900,2);0 show(900,1);1;"},
      {"900", 81, "9 show(900,2);0 show(900,1);0 show(900,0) tune(900);"},
      {"91", 81, "9 show(900,2);1;"},
      {"765", 81, "7 show(700,2);6 show(760,1);5 show(765,0) tune(765);"},
      {"3", 81, "3;"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(type_fm(c.keys, c.country), c.result) << "\"" << c.keys << "\", country " << c.country;
  }
}

TEST(FmDigitEntry, ATunedFrequencyStartsTheEntryAgain) {
  // The entry starts with 1012 already tuned. After 8 and 9 the state is {3, 89}, so the earlier
  // frequency does not take part. The 5 tunes 895 and clears the state to {0, 0}.
  FmDigits s{0, 1012};
  for (const int d : {8, 9}) take_fm_digit(s, d, 44);
  EXPECT_EQ(s, (FmDigits{3, 89}));
  EXPECT_EQ(take_fm_digit(s, 5, 44).tune, 895);
  EXPECT_EQ(s, (FmDigits{0, 0}));
}

TEST(FmSteps, WrapAtBothEndsAndNeverLeaveTheBand) {
  const FmLimits europe = fm_limits(44);
  const FmLimits japan = fm_limits(81);
  EXPECT_EQ(europe, (FmLimits{875, 1080}));
  EXPECT_EQ(japan, (FmLimits{760, 900}));
  struct Case {
    std::int32_t code;
    FmLimits limits;
    FmDirection direction;
    std::int32_t next;
  };
  // Stepping wraps from one band end to the other. A code outside the band, such as 1012 in the
  // Japanese band or 0, goes to the lower end when stepping up and to the upper end when stepping
  // down.
  const Case cases[] = {
      {1080, europe, FmDirection::kUp, 875},   {875, europe, FmDirection::kDown, 1080},
      {950, europe, FmDirection::kUp, 951},    {950, europe, FmDirection::kDown, 949},
      {900, japan, FmDirection::kUp, 760},     {760, japan, FmDirection::kDown, 900},
      {1012, japan, FmDirection::kUp, 760},    {1012, japan, FmDirection::kDown, 900},
      {0, europe, FmDirection::kUp, 875},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(step_fm(c.code, c.limits, c.direction), c.next) << c.code;
  }
}

}  // namespace
}  // namespace zel::channels
