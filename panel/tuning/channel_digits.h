#pragma once
// Channel and frequency entry with the digit keys, and the FM band limits,
// as pure rules over the entry's state; the panel's digit-entry feature
// keeps the state in the panel state and does what an outcome asks.
#include <cstdint>
#include <optional>

namespace zel::channels {

// ---- TV digit entry

// The entry so far. phase: 0 no entry, 1 to 3 digits taken; wait: the entry
// may still take another digit.
struct TvDigits {
  int phase = 0;
  std::int32_t value = 0;
  bool wait = false;
  bool operator==(const TvDigits&) const = default;
};

// What one digit asks for.
struct TvDigitOutcome {
  // The number typed so far, for the TV window (2009); nullopt when the
  // digit was ignored.
  std::optional<std::int32_t> partial;
  // The entry is complete: commit now. Otherwise the time-out restarts.
  bool complete = false;
  bool operator==(const TvDigitOutcome&) const = default;
};

// Takes digit d (0..9) into `digits` for a list whose highest number is
// `limit` (M). A limit of 100 or more makes a three-digit list, else a
// two-digit list: two digits are taken, or one when the first alone is above
// M / 10; a digit that would go past M is dropped and ends the entry. In the
// fully-scan list a third digit still waits for the time-out. A complete
// entry leaves phase 0 and the value for the commit.
TvDigitOutcome take_tv_digit(TvDigits& digits, int d, std::int32_t limit, bool full_scan);

// ---- FM band limits and steps, FM codes in 100 kHz units

struct FmLimits {
  std::int32_t low;
  std::int32_t high;
  bool operator==(const FmLimits&) const = default;
};
inline constexpr std::int32_t kJapanCountryCode = 81;
// 81: 760..900 (76.0 to 90.0 MHz); any other code 875..1080.
FmLimits fm_limits(std::int32_t country_code);

enum class FmDirection { kDown, kUp };
// The next code up or down, wrapping from one end of the band to the other.
// A code at or outside an end (a stored code of another country) wraps as
// the end would, so a step never leaves the band.
std::int32_t step_fm(std::int32_t code, FmLimits limits, FmDirection direction);

// ---- FM digit entry, without a time-out

struct FmDigits {
  int count = 0;          // digits taken, 0..4
  std::int32_t code = 0;  // the code typed so far (the model's current FM code)
  bool operator==(const FmDigits&) const = default;
};

// What one FM digit asks for: a readout of the frequency typed so far
// (value and the position of its first digit) and, with the fourth digit,
// the code to tune when it lies within the band (the entry then starts
// again at count 0, code 0).
struct FmDigitOutcome {
  struct Show {
    std::int32_t value;
    int first_digit;
    bool operator==(const Show&) const = default;
  };
  std::optional<Show> show;
  std::optional<std::int32_t> tune;
  bool operator==(const FmDigitOutcome&) const = default;
};

FmDigitOutcome take_fm_digit(FmDigits& digits, int d, std::int32_t country_code);

}  // namespace zel::channels
