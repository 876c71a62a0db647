// The LCD readouts compared pixel by pixel with the sprite sheet and the bar
// pictures, their copy order, the clamps for values they cannot show, and
// skins whose sizes are zero or whose places lie outside the pictures.
#include <gtest/gtest.h>

#include <climits>

#include "panel/skin/readout_math.h"
#include "tests/host/skin_render/render_fixture.h"

namespace zel::skin::test {
namespace {

// The pattern tags of skin set 1's four pictures as tag_of gives them: Normal 1, Hover 2, Pressed
// 3 and the sprite sheet 4, in the role order describe_pixel names.
constexpr int kNormal1 = 1;
constexpr int kHover1 = 2;
constexpr int kPressed1 = 3;
constexpr int kSheet1 = 4;

class ReadoutsTest : public RenderTest {
 protected:
  // Installs set 1's pictures, reads its layout and bitmaps, then drops the records of that
  // loading, so each test's copies() holds only what the test itself drew.
  ReadoutsTest() {
    put_skin_set(drawing, 1);
    load();
    drawing.clear_records();
  }

  // The window and the Normal surface show sheet digit `d` of a strip at
  // `origin` with `pitch` and `cell` at `at`.
  void expect_digit(Point at, Size cell, Point origin, int pitch, int d, const char* what) {
    const Rect where = Rect::from_origin(at, cell);
    // Digit d sits d pitches right of the strip origin. For example, digit 7 of the channel strip
    // at 85 with pitch 9 starts at 85 + 63 = 148.
    const Point from{origin.x + d * pitch, origin.y};
    EXPECT_TRUE(shows(window(), where, kSheet1, from)) << what << " in the window";
    EXPECT_TRUE(shows(surface(SurfaceRole::kNormal), where, kSheet1, from)) << what << " in Normal";
  }
};

std::string cell(Point sheet, Size size, Point at, const char* to) {
  // Every readout digit and plate is cut from the sheet bitmap named "otherbmp", so the expected
  // line fixes that source.
  return copy("otherbmp", Rect::from_origin(sheet, size), to, at);
}

TEST_F(ReadoutsTest, ChannelDigitsUnitsFirstEachToTheWindowThenNormal) {
  // 127 is drawn units first: 7 from 148 to 423, then 2 from 103 to 412, then 1 from 94 to 401.
  // Each goes to the window ("Panel") before the Normal surface ("panel").
  display.show_channel_number(127);
  const Size c{9, 13};
  EXPECT_LINES(copies(), cell({148, 29}, c, {423, 36}, "Panel"),
               cell({148, 29}, c, {423, 36}, "panel"), cell({103, 29}, c, {412, 36}, "Panel"),
               cell({103, 29}, c, {412, 36}, "panel"), cell({94, 29}, c, {401, 36}, "Panel"),
               cell({94, 29}, c, {401, 36}, "panel"));

  struct Case {
    int channel;
    int digits[3];  // hundreds, tens, units
  };
  // Only the three lowest places are kept, so 1234 shows 234 rather than a clamped 999. Negative
  // values, INT_MIN included, show 000.
  for (const Case& k : {Case{127, {1, 2, 7}}, Case{5, {0, 0, 5}}, Case{0, {0, 0, 0}},
                        Case{1234, {2, 3, 4}}, Case{-1, {0, 0, 0}}, Case{INT_MIN, {0, 0, 0}}}) {
    SCOPED_TRACE(k.channel);
    display.show_channel_number(k.channel);
    // The places are 11 pixels apart from 401, and the digits come from the strip at 85, 29 with
    // pitch 9.
    for (int i = 0; i < 3; ++i)
      expect_digit({401 + 11 * i, 36}, c, {85, 29}, 9, k.digits[i], "digit");
  }
}

TEST_F(ReadoutsTest, FmFrequencyRedrawsFromTheFirstChangedPlaceUpward) {
  // With first place 1 the FM plate is copied whole over all four places. Then tens (7), hundreds
  // (8) and thousands (0) are drawn in that order, and the units place is left as plate.
  display.show_fm_frequency(875, 1);
  const Size c{9, 13};
  EXPECT_LINES(copies(), copy("otherbmp", xywh(85, 15, 55, 13), "Panel", {377, 36}),
               copy("otherbmp", xywh(85, 15, 55, 13), "panel", {377, 36}),
               cell({148, 29}, c, {397, 36}, "Panel"), cell({148, 29}, c, {397, 36}, "panel"),
               cell({157, 29}, c, {387, 36}, "Panel"), cell({157, 29}, c, {387, 36}, "panel"),
               cell({85, 29}, c, {377, 36}, "Panel"), cell({85, 29}, c, {377, 36}, "panel"));
  // The units place (407) shows the plate, not a digit.
  EXPECT_TRUE(shows(window(), {407, 36, 416, 49}, kSheet1, {85 + 30, 15}));

  struct Case {
    int frequency;
    int first;
    int digits[4];  // thousands ... units
  };
  // Only the four lowest places are kept (12345 shows 2345), and a negative frequency shows 0000.
  // The places are 10 pixels apart from 377.
  for (const Case& k :
       {Case{875, 4, {0, 8, 7, 5}}, Case{1080, 0, {1, 0, 8, 0}}, Case{960, 7, {0, 9, 6, 0}},
        Case{12345, 4, {2, 3, 4, 5}}, Case{-875, 4, {0, 0, 0, 0}}}) {
    SCOPED_TRACE(k.frequency);
    display.show_fm_frequency(k.frequency, k.first);
    for (int i = 0; i < 4; ++i)
      expect_digit({377 + 10 * i, 36}, c, {85, 29}, 9, k.digits[i], "digit");
  }
}

TEST_F(ReadoutsTest, PlatesLampsAndRecordLampComeFromTheirSheetPlaces) {
  struct Case {
    const char* what;
    // A pointer to a member function, so one table drives both show_plate and show_source_lamp.
    void (SkinDisplay::*show)(int);
    int value;
    Point sheet;
    Rect where;
  };
  const Case cases[] = {
      {"TV plate", &SkinDisplay::show_plate, 1, {85, 1}, {377, 36, 432, 49}},
      {"FM plate", &SkinDisplay::show_plate, 2, {85, 15}, {377, 36, 432, 49}},
      {"video plate", &SkinDisplay::show_plate, 3, {143, 1}, {377, 36, 432, 49}},
      {"Air lamp", &SkinDisplay::show_source_lamp, 1, {1, 1}, {397, 124, 479, 143}},
      {"Cable lamp", &SkinDisplay::show_source_lamp, 2, {1, 21}, {397, 124, 479, 143}},
      {"AV-in lamp", &SkinDisplay::show_source_lamp, 3, {1, 41}, {397, 124, 479, 143}},
      {"S-Video lamp", &SkinDisplay::show_source_lamp, 4, {1, 61}, {397, 124, 479, 143}},
      {"FM lamp", &SkinDisplay::show_source_lamp, 5, {1, 81}, {397, 124, 479, 143}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    (display.*c.show)(c.value);
    EXPECT_TRUE(shows(window(), c.where, kSheet1, c.sheet));
    EXPECT_TRUE(shows(surface(SurfaceRole::kNormal), c.where, kSheet1, c.sheet));
  }
  // The lit record lamp comes from sheet 85, 65 and the unlit one from 144, 65, at the same place
  // 340, 62.
  display.show_record_lamp(true);
  EXPECT_TRUE(shows(surface(SurfaceRole::kNormal), {340, 62, 395, 74}, kSheet1, {85, 65}));
  display.show_record_lamp(false);
  EXPECT_TRUE(shows(window(), {340, 62, 395, 74}, kSheet1, {144, 65}));

  drawing.clear_records();
  // Values with no sheet place (plate 0, 4 and -1; lamp 0, 6 and -1) must copy nothing at all.
  for (const int bad : {0, 4, -1}) display.show_plate(bad);
  for (const int bad : {0, 6, -1}) display.show_source_lamp(bad);
  EXPECT_TRUE(copies().empty());
}

// The six places of the clock and the capture clock, tens of hours first.
constexpr int kClockX[6] = {422, 430, 441, 449, 460, 468};
// Both clocks space a pair's digits 8 apart and leave 11 between pairs; the capture clock lies 25
// pixels left of the clock.
constexpr int kCaptureX[6] = {397, 405, 416, 424, 435, 443};

TEST_F(ReadoutsTest, ClockShowsLocalTimeSecondsFirstNormalBeforeTheWindow) {
  drawing.set_local_time({7, 5, 9});
  // 07:05:09 is drawn seconds units first. Unlike the channel digits, each digit goes to Normal
  // ("panel") before the window, so there are 6 places × 2 = 12 copies. The first copy is 9 from
  // 86 + 54.
  display.show_clock();
  const auto lines = copies();
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], cell({86 + 54, 46}, {6, 10}, {468, 63}, "panel"));
  EXPECT_EQ(lines[1], cell({86 + 54, 46}, {6, 10}, {468, 63}, "Panel"));
  EXPECT_EQ(lines[11], cell({86, 46}, {6, 10}, {422, 63}, "Panel"));
  const int digits[6] = {0, 7, 0, 5, 0, 9};
  for (int i = 0; i < 6; ++i)
    expect_digit({kClockX[i], 63}, {6, 10}, {86, 46}, 6, digits[i], "clock");
}

TEST_F(ReadoutsTest, CaptureTimeShowsTheLengthOrInTimeShiftTheWallClock) {
  struct Case {
    const char* what;
    bool time_shift;
    platform::LocalTime start;
    int seconds;
    int digits[6];
  };
  // Outside time shift the seconds are split into hours, minutes and seconds: 3725 is 01:02:05.
  // Only the hours clamp at 99, so 360000 shows 99:00:00, and a negative length shows zeros. In
  // time shift the wall clock is start plus seconds, wrapping each day. For example, INT_MAX is
  // 2147483647 mod 86400 = 11647 s; added to 86399 that gives 98046, less 86400 leaves 11646,
  // which is 03:14:06. A negative length in time shift shows the start time itself.
  const Case cases[] = {
      {"3725 s", false, {}, 3725, {0, 1, 0, 2, 0, 5}},
      {"100 hours", false, {}, 360000, {9, 9, 0, 0, 0, 0}},
      {"99:59:59", false, {}, 359999, {9, 9, 5, 9, 5, 9}},
      {"negative", false, {}, -30, {0, 0, 0, 0, 0, 0}},
      {"across midnight", true, {23, 59, 50}, 20, {0, 0, 0, 0, 1, 0}},
      {"a day later", true, {12, 0, 0}, 86400 + 61, {1, 2, 0, 1, 0, 1}},
      {"negative in time shift", true, {10, 20, 30}, -5, {1, 0, 2, 0, 3, 0}},
      {"longest", true, {23, 59, 59}, INT_MAX, {0, 3, 1, 4, 0, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state().timeShift = c.time_shift;
    state().timeShiftStartHour = c.start.hour;
    state().timeShiftStartMinute = c.start.minute;
    state().timeShiftStartSecond = c.start.second;
    // Records are dropped after the state is set, so the count of 12 covers this call's copies
    // only.
    drawing.clear_records();
    display.show_capture_time(c.seconds);
    ASSERT_EQ(copies().size(), 12u);
    // The first copy is the seconds-units digit going to Normal, taken from 86 + 6 × digit.
    EXPECT_EQ(copies()[0], cell({86 + 6 * c.digits[5], 46}, {6, 10}, {443, 110}, "panel"));
    for (int i = 0; i < 6; ++i) {
      expect_digit({kCaptureX[i], 110}, {6, 10}, {86, 46}, 6, c.digits[i], "capture time");
    }
  }
}

TEST_F(ReadoutsTest, FileSizeShowsEightPlacesUnitsFirst) {
  // The last two places are 11 apart and the others 7 apart, leaving a wider gap before the units.
  constexpr int kX[8] = {466, 455, 448, 441, 434, 427, 420, 413};  // units first
  display.show_file_size(1234);
  const auto lines = copies();
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[0], cell({86 + 24, 46}, {6, 10}, {466, 95}, "panel"));
  EXPECT_EQ(lines[1], cell({86 + 24, 46}, {6, 10}, {466, 95}, "Panel"));
  EXPECT_EQ(lines[15], cell({86, 46}, {6, 10}, {413, 95}, "Panel"));

  struct Case {
    int value;
    const char* digits;  // highest place first
  };
  for (const Case& c : {Case{1234, "00001234"}, Case{0, "00000000"}, Case{99999999, "99999999"},
                        Case{100000000, "99999999"}, Case{INT_MAX, "99999999"},
                        Case{-1, "00000000"}, Case{12345678, "12345678"}}) {
    SCOPED_TRACE(c.value);
    display.show_file_size(c.value);
    for (int k = 0; k < 8; ++k) {
      // The digits strings run highest place first while kX runs units first, hence the index 7 -
      // k.
      expect_digit({kX[k], 95}, {6, 10}, {86, 46}, 6, c.digits[7 - k] - '0', "file size");
    }
  }
}

TEST_F(ReadoutsTest, VolumeBarLightsItsShareFromTheLeftOrFromTheBottom) {
  struct Case {
    int direction;
    int volume;
    Rect lit;  // the rest of the bar 67, 50, 220 x 31 is empty
  };
  // The bar is 220 wide and 31 high at 67, 50, and the volume is clamped to 0..220. Direction 0
  // lights volume pixels from the left, so 128 lights up to 195. Direction 1 lights 31 × volume /
  // 220 rows from the bottom, so 110 lights 15 rows (15.5 truncated) and the lit part starts at 81
  // - 15 = 66.
  const Case cases[] = {
      {0, 0, {67, 50, 67, 81}},    {0, 220, {67, 50, 287, 81}}, {0, 128, {67, 50, 195, 81}},
      {0, -5, {67, 50, 67, 81}},   {0, 400, {67, 50, 287, 81}}, {1, 0, {67, 81, 287, 81}},
      {1, 220, {67, 50, 287, 81}}, {1, 110, {67, 66, 287, 81}}, {1, 221, {67, 50, 287, 81}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "direction " << c.direction << ", volume " << c.volume);
    // Each case rewrites set 1's direction key and loads again. on_paint then fills the window
    // with Normal, so the strip right of the bar can be checked as left untouched.
    skin_file().load("[1PANEL_BTN]\nLCD_VOLBAR_LTOR_DTOU=" + std::to_string(c.direction) + "\n");
    load();
    display.on_paint();
    state().volume = c.volume;
    display.show_volume();
    for (const Image* picture : {window(), surface(SurfaceRole::kNormal)}) {
      EXPECT_TRUE(shows_pixels(picture, {67, 50, 287, 81}, [&](int x, int y) {
        const bool lit = x >= c.lit.left && x < c.lit.right && y >= c.lit.top && y < c.lit.bottom;
        // The lit share shows the Hover picture and the empty share the Pressed picture, both at
        // their own coordinates.
        return pattern_pixel(lit ? kHover1 : kPressed1, x, y);
      }));
      EXPECT_TRUE(shows_itself(picture, {287, 50, 300, 81}, kNormal1)) << "right of the bar";
    }
  }

  // Direction 2 is neither left-to-right nor bottom-up, and show_volume copies nothing for it.
  skin_file().load("[1PANEL_BTN]\nLCD_VOLBAR_LTOR_DTOU=2\n");
  load();
  drawing.clear_records();
  display.show_volume();
  EXPECT_TRUE(copies().empty()) << "another direction draws nothing";
}

TEST(TimeShiftScale, FirstRowWhoseBoundTheElapsedUnitsDoNotExceed) {
  struct Case {
    std::int32_t elapsed, scale;
  };
  // These cases fit a table whose row bounds are half of each scale: 50 for 100, 100 for 200, 150
  // for 300 and so on up to 153600 for 307200. Anything past the last bound, INT32_MAX included,
  // gets 614400.
  for (const Case c :
       {Case{0, 100}, Case{50, 100}, Case{51, 200}, Case{100, 200}, Case{101, 300}, Case{300, 600},
        Case{301, 1200}, Case{153600, 307200}, Case{153601, 614400}, Case{INT32_MAX, 614400}}) {
    EXPECT_EQ(time_shift_scale(c.elapsed), c.scale) << c.elapsed;
  }
  // From 23:59:00 to 00:04:00 is five minutes across midnight, or 50 units, which is 10 units a
  // minute.
  EXPECT_EQ(elapsed_units({23, 59, 0}, {0, 4, 0}), 50) << "past midnight";
  EXPECT_EQ(elapsed_units({10, 30, 0}, {10, 20, 0}), 0) << "a clock set back";
}

class TimeShiftBarTest : public ReadoutsTest {
 protected:
  // 294 pixels from 21 to 315 and 9 high. The knob sprite is 10 pixels wide and comes from sheet
  // 86, 82.
  static constexpr Rect kTrack{21, 10, 315, 19};  // 294 x 9, no content offset

  // Window and Normal: lit from the track start for `lit` pixels, the knob
  // at `knob`, the rest of the track empty.
  void expect_bar(int lit, std::optional<int> knob) {
    for (const Image* picture : {window(), surface(SurfaceRole::kNormal)}) {
      EXPECT_TRUE(shows_pixels(picture, kTrack, [&](int x, int y) {
        // Inside the knob, a pixel maps to the sheet by its offset from the knob's left edge and
        // from the track top at 10.
        if (knob && x >= *knob && x < *knob + 10)
          return pattern_pixel(kSheet1, 86 + x - *knob, 82 + y - 10);
        return pattern_pixel(x < kTrack.left + lit ? kHover1 : kPressed1, x, y);
      }));
    }
  }
};

TEST_F(TimeShiftBarTest, ScaleGrowsWithTheRecordingAndTheKnobStaysInTheLitPart) {
  // The recording started at 23:58:00. The side wing makes Normal the surface "panellorr", which
  // is why the copies below name it.
  state().timeShift = true;
  state().timeShiftStartHour = 23;
  state().timeShiftStartMinute = 58;
  state().timeShiftStartSecond = 0;
  enter_wing_state(kSideWing);  // the bar ignores the content offset
  drawing.clear_records();

  drawing.set_local_time({0, 3, 0});  // five minutes: 50 units of a 100-unit scale
  display.set_knob_from_time(40);       // 21 + 294 * 40 / 100
  display.update_timeshift_scale();
  EXPECT_EQ(display.time_shift_bar().scale(), 100);
  EXPECT_EQ(display.time_shift_bar().knob(), 138);
  EXPECT_EQ(state().timeShiftKnob, 138) << "the panel state holds the knob";
  EXPECT_EQ(state().timeShiftScale, 100);
  expect_bar(147, 138);
  // The whole track is cleared from the Pressed picture twice, then the lit 147 pixels are copied
  // from Hover, then the knob from the sheet. Each copy goes to panellorr before the window. The
  // lit width is 294 × 50 / 100 = 147.
  EXPECT_LINES(copies(), copy("panellorrbdown", xywh(21, 10, 294, 9), "panellorr", {21, 10}),
               copy("panellorrbdown", xywh(21, 10, 294, 9), "Panel", {21, 10}),
               copy("panellorrbdown", xywh(21, 10, 294, 9), "panellorr", {21, 10}),
               copy("panellorrbdown", xywh(21, 10, 294, 9), "Panel", {21, 10}),
               copy("panellorrover", xywh(21, 10, 147, 9), "panellorr", {21, 10}),
               copy("panellorrover", xywh(21, 10, 147, 9), "Panel", {21, 10}),
               copy("otherbmp", xywh(86, 82, 10, 9), "panellorr", {138, 10}),
               copy("otherbmp", xywh(86, 82, 10, 9), "Panel", {138, 10}));

  display.set_knob_from_time(50);  // the end of the lit part
  display.update_timeshift_scale();
  // 21 + 294 × 50 / 100 = 168, the first pixel after the lit part.
  EXPECT_EQ(display.time_shift_bar().knob(), 168);

  // 00:03:06 is 51 units, which is past the 50-unit bound, so the scale becomes 200. The lit part
  // becomes 294 × 51 / 200 = 74 and the knob time 50 would give 21 + 73 = 94, which is past the
  // lit end.
  drawing.set_local_time({0, 3, 6});  // 51 units: the scale doubles, the share halves
  display.update_timeshift_scale();
  EXPECT_EQ(display.time_shift_bar().scale(), 200);
  EXPECT_EQ(display.time_shift_bar().knob(), 21 + 74 - 10) << "pulled back to end with the lit part";
  expect_bar(74, 85);
}

TEST_F(TimeShiftBarTest, KnobNeverLeavesTheTrackAndABadTotalLightsNothing) {
  state().timeShift = true;
  struct Case {
    const char* what;
    std::optional<std::int32_t> knob_units;  // placed before the drawing
    std::int32_t position, total;
    int lit, knob;
  };
  // The lit width is 294 × position / total truncated and clamped to 0..294. A total of zero or
  // below lights nothing. The knob is clamped to 21..305, so its 10 pixels stay on the track. When
  // the lit share is narrower than the knob (2 pixels here), the knob stays at 21 rather than
  // going left of the track. The first case keeps the knob from before any placing, at the track
  // start.
  const Case cases[] = {
      {"knob before any placing", std::nullopt, 10, 100, 29, 21},
      {"negative knob time", -50, 100, 100, 294, 21},
      {"knob past the track", INT32_MAX, 100, 100, 294, 305},
      {"position past the total", 100, 500, 100, 294, 305},
      {"negative position", 0, -20, 100, 0, 21},
      {"total zero", 10, 10, 0, 0, 21},
      {"negative total", 10, 10, -100, 0, 21},
      {"share smaller than the knob", 0, 1, 100, 2, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.knob_units) display.set_knob_from_time(*c.knob_units);
    display.show_timeshift_bar(c.position, c.total, false);
    EXPECT_EQ(display.time_shift_bar().knob(), c.knob);
    expect_bar(c.lit, c.knob);
  }

  // Both the third argument set and time shift off leave the whole track empty with no knob.
  display.show_timeshift_bar(50, 100, true);
  expect_bar(0, std::nullopt);
  state().timeShift = false;
  display.show_timeshift_bar(50, 100, false);
  expect_bar(0, std::nullopt);
}

TEST_F(ReadoutsTest, SkinsWithZeroSizesOrPlacesOutsideThePicturesReadNothingOutside) {
  // Zero cells and bars, a knob wider than its track, digit strips running
  // off the sheet, negative pitches and origins, places off the window.
  skin_file().load(
      "[1PANEL_BTN]\nCH_NUM_W=0\nFM_NUM_X=-500\nFM_NUM_W=40\nLCD_CUR_TIME_OFFSET=-40\n"
      "LCD_CAP_TIME_X=300\nLCD_CAP_TIME_OFFSET=32767\nLCD_CAPFILESIZE_H=0\n"
      "LCD_VOLBAR_W=0\nLCD_VOLBAR_H=0\nTIMESHIFTWIDTH=0\nSLIPOINT_W=50\nSLIPOINT_X=-32767\n"
      "LCD_W=32767\nLCD_H=32767\nLCD_AIR_X=-32767\nLCD_SOURCE_X=-32767\nCHANGE_BTN_MUTEON_W=32767\n"
      "LCD_CHFMAVSV_Y=32767\nOSD_TUNER_FIRSTNUM_X=32767\nLCD_TV_CH_OFFSET=-32767\n");
  load();
  drawing.clear_records();
  drawing.set_local_time({23, 59, 59});
  state().timeShift = true;
  state().volume = 220;
  display.show_channel_number(999);
  display.show_fm_frequency(9999, 4);
  display.show_clock();
  display.show_capture_time(359999);
  display.show_file_size(99999999);
  display.show_volume();
  display.show_mute_images(false);
  display.show_source_lamp(1);
  display.show_plate(2);
  display.set_knob_from_time(INT32_MAX);
  display.update_timeshift_scale();
  display.show_timeshift_bar(INT32_MAX, 1, false);
  for (const platform::sim::CopyRecord& c : drawing.copies()) {
    // The sheet has its own size and every other picture is 547 × 176. Each copy's source must lie
    // inside its picture and be non-empty.
    const Size bounds = c.from == "otherbmp" ? kSheetSize : Size{547, 176};
    EXPECT_TRUE(c.source.left >= 0 && c.source.top >= 0 && c.source.right <= bounds.width &&
                c.source.bottom <= bounds.height && c.source.left < c.source.right &&
                c.source.top < c.source.bottom)
        << copy_line(c);
  }
}

}  // namespace
}  // namespace zel::skin::test

namespace zel::skin::test {
namespace {

// The volume a point on the bar stands for, both directions, truncating
// toward zero; another direction gives none.
TEST(VolumeOnBar, BothDirectionsTruncateTowardZero) {
  struct Case {
    VolumeBarGeometry bar;
    int x, y;
    std::optional<int> volume;
  };
  // The direction 1 cases fit 220 + (50 - y) × 220 / 31, truncating toward zero. For example, y 80
  // gives 220 - 6600 / 31 = 220 - 212 = 8. Direction 2 and a zero width give no volume.
  const Case cases[] = {
      {{0, 67, 50, 220, 31}, 178, 60, 111},
      {{0, 67, 50, 110, 31}, 68, 60, 2},
      {{1, 67, 50, 220, 31}, 100, 51, 213},  // -220 / 31 is -7, not -8
      {{1, 67, 50, 220, 31}, 100, 80, 8},  // near the bottom edge
      {{2, 67, 50, 220, 31}, 178, 60, std::nullopt},
      {{0, 67, 50, 0, 31}, 178, 60, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "direction " << c.bar.direction << " at " << c.x << ", " << c.y);
    EXPECT_EQ(volume_on_bar(c.bar, c.x, c.y), c.volume);
  }
}

}  // namespace
}  // namespace zel::skin::test
