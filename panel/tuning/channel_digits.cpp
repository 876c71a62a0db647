#include "panel/tuning/channel_digits.h"

namespace zel::channels {
namespace {

constexpr std::int32_t kThreeDigitList = 100;

// The third digit of a three-digit list, or the second of a two-digit one:
// taken while the number stays within the limit.
bool fits(std::int32_t value, int d, std::int32_t tens, std::int32_t units) {
  return value < tens || (value == tens && d <= units);
}

}  // namespace

TvDigitOutcome take_tv_digit(TvDigits& s, int d, std::int32_t limit, bool full_scan) {
  const std::int32_t tens = limit / 10;
  const std::int32_t units = limit % 10;
  const bool three_digits = limit >= kThreeDigitList;
  TvDigitOutcome out;
  bool taken = true;
  if (s.phase == 0) {
    s.value = d;
    s.phase = 1;
    s.wait = three_digits;
    if (!three_digits && d > tens) s.phase = 2;
  } else if (s.phase == 1 && !s.wait) {
    if (fits(s.value, d, tens, units)) s.value = 10 * s.value + d;
    s.phase = 2;
  } else if (s.phase == 1) {
    s.value = 10 * s.value + d;
    s.phase = 2;
    s.wait = s.value <= tens;
  } else if (s.phase == 2 && s.wait) {
    if (fits(s.value, d, tens, units)) {
      s.value = 10 * s.value + d;
      s.phase = 3;
      s.wait = !full_scan;
    } else {
      s.wait = false;
    }
  } else {
    taken = false;
  }
  if (taken) out.partial = s.value;
  out.complete = s.wait ? s.phase == 3 : s.phase == 2;
  if (out.complete) s.phase = 0;
  return out;
}

FmLimits fm_limits(std::int32_t country_code) {
  if (country_code == kJapanCountryCode) return {760, 900};
  return {875, 1080};
}

std::int32_t step_fm(std::int32_t code, FmLimits limits, FmDirection direction) {
  if (direction == FmDirection::kUp) return code >= limits.high || code < limits.low ? limits.low : code + 1;
  return code <= limits.low || code > limits.high ? limits.high : code - 1;
}

namespace {

using Show = FmDigitOutcome::Show;

// Takes d as the next digit at count 2 (the third digit typed): the code
// becomes a three-digit number and the readout shows it in MHz tenths.
void third_digit(FmDigits& s, std::int32_t code, FmDigitOutcome& out) {
  s.code = code;
  s.count = 3;
  out.show = Show{10 * code, 1};
}

// The last digit: the code is complete and shown in full.
void fourth_digit(FmDigits& s, int d, FmDigitOutcome& out) {
  s.code = 10 * s.code + d;
  s.count = 4;
  out.show = Show{s.code, 0};
}

// Count 0: a digit that starts a frequency of the band begins the entry at
// count `count` with its readout; any other digit is kept as the code with
// no entry begun.
void first_digit(FmDigits& s, int d, bool starts, int count, Show show, FmDigitOutcome& out) {
  s.code = d;
  if (!starts) return;
  s.count = count;
  out.show = show;
}

void japan_digit(FmDigits& s, int d, FmDigitOutcome& out) {
  switch (s.count) {
    case 0:
      first_digit(s, d, d >= 7, 2, Show{100 * d, 2}, out);
      return;
    case 2:
      if (s.code == 9 && d == 0) {
        s.code = 90;
        s.count = 3;
        out.show = Show{900, 1};
      } else if ((s.code == 7 && d >= 6) || s.code == 8) {
        third_digit(s, 10 * s.code + d, out);
      }
      return;
    case 3:
      if (s.code != 90 || d == 0) fourth_digit(s, d, out);
      return;
    default:
      return;
  }
}

void other_digit(FmDigits& s, int d, FmDigitOutcome& out) {
  switch (s.count) {
    case 0:
      if (d == 1) {
        first_digit(s, d, true, 1, Show{1000, 3}, out);
      } else {
        first_digit(s, d, d >= 8, 2, Show{100 * d, 2}, out);
      }
      return;
    case 1:
      if (d == 0) {
        s.code = 10;
        s.count = 2;
        out.show = Show{1000, 2};
      }
      return;
    case 2:
      if ((s.code == 10 && d <= 8) || (s.code == 8 && d >= 7) || s.code == 9) {
        third_digit(s, (s.code == 10 ? 100 : 10 * s.code) + d, out);
      }
      return;
    case 3:
      if ((s.code != 108 || d == 0) && (s.code != 87 || d >= 5)) fourth_digit(s, d, out);
      return;
    default:
      return;
  }
}

}  // namespace

FmDigitOutcome take_fm_digit(FmDigits& s, int d, std::int32_t country_code) {
  FmDigitOutcome out;
  if (country_code == kJapanCountryCode) {
    japan_digit(s, d, out);
  } else {
    other_digit(s, d, out);
  }
  if (s.count == 4) {
    const FmLimits limits = fm_limits(country_code);
    if (s.code >= limits.low && s.code <= limits.high) out.tune = s.code;
    s.code = 0;
    s.count = 0;
  }
  return out;
}

}  // namespace zel::channels
