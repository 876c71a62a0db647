/*
 * Turns readout values into arrays of decimal digits and pixel extents. Every input is clamped or
 * floored first, so the digits stay in range. Digit arrays for channels, FM and file sizes are
 * units first; the time arrays run from tens of hours to units of seconds. The time-shift helpers
 * measure elapsed time in 6-second units and pick a scale for it.
 */
#include "panel/skin/readout_math.h"

#include <algorithm>
#include <cstdint>

namespace zel::skin {

namespace {

// The largest value that fits in the eight digits of file_size_digits.
constexpr std::int64_t kMaxFileSize = 99'999'999;
constexpr std::int64_t kMaxCaptureHours = 99;

// This is the units digit. Callers floor their values at 0 first, so it is always 0 to 9.
int digit(std::int64_t value) { return static_cast<int>(value % 10); }

// Only the last two digits of each field are shown: 123 hours gives 2 and 3.
TimeDigits time_digits(std::int64_t hours, std::int64_t minutes, std::int64_t seconds) {
  return {digit(hours / 10), digit(hours),        digit(minutes / 10),
          digit(minutes),    digit(seconds / 10), digit(seconds)};
}

struct ScaleRow {
  std::int32_t bound;
  std::int32_t scale;
};

// Each row pairs an upper bound with its scale, and the first row whose bound is at least the
// elapsed value wins.
constexpr ScaleRow kScales[] = {
    {50, 100},      {100, 200},      {200, 300},       {300, 600},    {600, 1200},
    {1200, 2400},   {2400, 4800},    {4800, 9600},     {9600, 19200}, {19200, 38400},
    {38400, 76800}, {76800, 153600}, {153600, 307200},
};
constexpr std::int32_t kLargestScale = 614400;

std::int64_t seconds_of_day(platform::LocalTime t) {
  return static_cast<std::int64_t>(t.hour) * 3600 + static_cast<std::int64_t>(t.minute) * 60 +
         t.second;
}

}  // namespace

// Digits are stored units first, so 345 gives {5, 4, 3}. Because of the 16-bit cut, 70000 becomes
// 4464, which gives 4 as its units digit.
std::array<int, 3> channel_digits(std::int64_t channel) {
  channel = std::max<std::int64_t>(channel, 0);
  std::array<int, 3> out{};
  std::int64_t power = 1;
  for (int& d : out) {
    // The quotient is cut to 16 bits before the place is taken.
    d = static_cast<int>(static_cast<std::uint16_t>(channel / power) % 10);
    power *= 10;
  }
  return out;
}

// Digits are stored units first, so 1075 gives {5, 7, 0, 1}. Places above the thousands are
// dropped.
std::array<int, 4> fm_digits(std::int64_t frequency) {
  frequency = std::max<std::int64_t>(frequency, 0);
  return {digit(frequency), digit(frequency / 10), digit(frequency / 100), digit(frequency / 1000)};
}

std::array<int, 8> file_size_digits(std::int64_t value) {
  // Values are capped at eight nines: 123456789 shows as 99999999, and a negative value shows as
  // zeros.
  value = std::clamp<std::int64_t>(value, 0, kMaxFileSize);
  std::array<int, 8> out{};
  for (int& d : out) {
    d = digit(value);
    value /= 10;
  }
  return out;
}

TimeDigits clock_digits(platform::LocalTime time) {
  return time_digits(std::clamp(time.hour, 0, 23), std::clamp(time.minute, 0, 59),
                     std::clamp(time.second, 0, 59));
}

TimeDigits capture_time_digits(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  // 3725 seconds gives 01:02:05. Hours cap at 99, so 400000 seconds shows 99 hours with its true
  // minutes and seconds.
  const std::int64_t hours = std::min(seconds / 3600, kMaxCaptureHours);
  return time_digits(hours, seconds / 60 % 60, seconds % 60);
}

TimeDigits time_shift_time_digits(std::int64_t seconds, platform::LocalTime start) {
  const std::int64_t from = seconds_of_day(platform::LocalTime{std::clamp(start.hour, 0, 23),
                                                               std::clamp(start.minute, 0, 59),
                                                               std::clamp(start.second, 0, 59)});
  // The sum wraps at midnight: a start of 23:59:00 plus 120 seconds shows 00:01:00.
  const std::int64_t at = (from + std::max<std::int64_t>(seconds, 0)) % (24 * 3600);
  return time_digits(at / 3600, at / 60 % 60, at % 60);
}

std::optional<int> volume_on_bar(const VolumeBarGeometry& bar, int x, int y) {
  // Direction 0 is horizontal. x at bar.x gives 0, and x at bar.x plus width gives kMaxVolume.
  // Points beyond the edges give values outside that range.
  if (bar.direction == 0 && bar.width > 0) return (x - bar.x) * kMaxVolume / bar.width;
  // Direction 1 is vertical, with full volume at bar.y and 0 at bar.y plus height. For example,
  // with a height of 100, y = bar.y + 50 gives half of kMaxVolume.
  if (bar.direction == 1 && bar.height > 0) return (bar.y - y) * kMaxVolume / bar.height + kMaxVolume;
  // Any other direction, or a zero or negative extent, gives no volume.
  return std::nullopt;
}

int volume_fill(int extent, int volume) {
  if (extent <= 0) return 0;
  // The product is computed in 64 bits. The volume is clamped first, so the fill never exceeds the
  // extent.
  return static_cast<int>(static_cast<std::int64_t>(extent) * std::clamp(volume, 0, kMaxVolume) /
                          kMaxVolume);
}

// Example: width 200, position 30 and total 120 give 50 pixels lit. A position past the total
// lights the whole width.
int lit_width(int width, std::int32_t position, std::int32_t total) {
  if (width <= 0 || total <= 0) return 0;
  return static_cast<int>(static_cast<std::int64_t>(width) * std::clamp(position, 0, total) /
                          total);
}

std::int32_t elapsed_units(platform::LocalTime start, platform::LocalTime now) {
  // An earlier hour is taken to mean the clock passed midnight. For example, a start of 23:00:00
  // and a now of 01:00:00 count as 7200 seconds, which is 1200 units.
  if (now.hour < start.hour) now.hour += 24;
  const std::int64_t seconds = seconds_of_day(now) - seconds_of_day(start);
  // A now earlier than the start within the same hour gives 0. Otherwise the result is whole
  // 6-second units.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(seconds, 0, INT32_MAX) / 6);
}

// Elapsed values up to 50 give 100, and values from 51 to 100 give 200. Anything above 153600
// gives 614400.
std::int32_t time_shift_scale(std::int32_t elapsed) {
  for (const ScaleRow& row : kScales) {
    if (elapsed <= row.bound) return row.scale;
  }
  return kLargestScale;
}

}  // namespace zel::skin
