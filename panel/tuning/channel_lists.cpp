/*
 * Keeps the channel lists in a profile store: which air and cable channels are listed, the
 * numbered FM code list, and stored fine-tuning. It also builds the text lines of the list window
 * and reads a number back out of a chosen line. Channel numbers and FM codes are written as
 * decimal-text keys, and every read and write goes straight to the store. step_band and
 * in_band_list test membership against the band's own range, while the walk itself uses the range
 * clamped to valid channel numbers.
 */
#include "panel/tuning/channel_lists.h"

#include <algorithm>
#include <cstdlib>

namespace zel::channels {
namespace {

using namespace settings;

// Replaces both the separator and the name when a channel has no name, so 12 shows as
// "12:.......".
constexpr std::string_view kNoNameDots = ":.......";
constexpr std::string_view kNumberSeparator = ":";
constexpr std::string_view kNameSeparator = ": ";
// A slider step of the fine-tuning readout.
constexpr std::int64_t kFineTuneStepHz = 10000;
// Slider position for no offset; each kFineTuneStepHz of offset moves it one step either way.
constexpr std::int32_t kFineTuneCentre = 500;
// FM keys are read with this default to tell a missing key from a code.
constexpr std::string_view kNoFmKey = "";

std::string key_of(std::int32_t n) { return std::to_string(n); }

// named_line("12", ": ", name) gives "12: " + name, unless the name is the missing-name marker.
std::string named_line(std::string number, std::string_view separator, const std::string& name) {
  if (name == channel_list::kMissingName) return number + std::string(kNoNameDots);
  return number + std::string(separator) + name;
}

// A key that is absent reads as kMissingName, which is the marker named_line tests for.
std::string read_name(ProfileStore& store, std::string_view section, std::string_view key) {
  return store.read_text(section, key, channel_list::kMissingName, kDefaultTextBuffer);
}

// The channel numbers the search may visit.
BandRange searchable(BandRange r) {
  return {std::clamp<std::int32_t>(r.first, 0, kMaxChannelNumber),
          std::clamp<std::int32_t>(r.last, 0, kMaxChannelNumber)};
}

}  // namespace

std::string_view list_section(Band band) {
  return band == Band::air ? section::kChannelListAir : section::kChannelListCable;
}
std::string_view name_section(Band band) {
  return band == Band::air ? section::kAirChannelName : section::kCableChannelName;
}
std::string_view fine_tune_section(Band band) {
  return band == Band::air ? section::kChannelAirFreq : section::kChannelCableFreq;
}
const IntKey& channel_key(Band band) {
  return band == Band::air ? tv_tuner::kTvChannelAir : tv_tuner::kTvChannelCable;
}
const IntKey& recall_key(Band band) {
  return band == Band::air ? tv_tuner::kRecallAir : tv_tuner::kRecallCable;
}

// Numbers outside the band's unclamped range are rejected without reading the store. Only text
// equal to kTrue counts as listed.
bool in_band_list(ProfileStore& store, Band band, BandRange range, std::int32_t n) {
  if (n < range.first || n > range.last) return false;
  return store.read_text(list_section(band), key_of(n), "", kDefaultTextBuffer) == kTrue;
}

// Unlisting writes kFalse rather than deleting the key. The result is the store's write result.
bool mark_channel(ProfileStore& store, Band band, std::int32_t n, bool listed) {
  return store.write_text(list_section(band), key_of(n), listed ? kTrue : kFalse);
}

std::int32_t step_band(ProfileStore& store, Band band, BandRange range, std::int32_t from,
                       Direction direction) {
  const BandRange r = searchable(range);
  // Clamping to -1 and max+1 keeps a start far outside the band just one step from its end, so the
  // first step still wraps.
  std::int32_t n = std::clamp<std::int32_t>(from, -1, kMaxChannelNumber + 1);
  int wraps = 1;
  for (;;) {
    if (direction == Direction::kUp) {
      if (n >= r.last) {
        n = r.first;
        ++wraps;
      } else {
        ++n;
      }
    } else {
      if (n <= r.first) {
        n = r.last;
        ++wraps;
      } else {
        --n;
      }
    }
    // wraps passes 2 only on the second wrap, so an empty list returns after one full turn.
    // Example: up over 1..3 from 3 with nothing listed visits 1, 2, 3, then returns 1.
    if (wraps > 2 || in_band_list(store, band, range, n)) return n;
  }
}

// Counts run from 1 to count. With count 5, 5 up gives 1, and 1 down gives 5.
std::int32_t step_full_scan(std::int32_t now, std::int32_t count, Direction direction) {
  if (direction == Direction::kDown) return now >= 2 ? now - 1 : count;
  return now + 1 > count ? 1 : now + 1;
}

std::vector<std::string> read_fm_list(ProfileStore& store) {
  // A negative count reads as 0. A missing key becomes an empty string, which keeps later codes at
  // their positions.
  const std::int32_t count = std::max<std::int32_t>(read(store, channel_list::kFmCount), 0);
  std::vector<std::string> codes;
  for (std::int32_t k = 1; k <= count; ++k) {
    codes.push_back(store.read_text(section::kChannelListFm, key_of(k), kNoFmKey, kDefaultTextBuffer));
  }
  return codes;
}

bool fm_add(ProfileStore& store, std::int32_t code) {
  const std::int32_t count = std::max<std::int32_t>(read(store, channel_list::kFmCount), 0);
  const std::string text = key_of(code);
  // Keys 0 through count+1 are checked, so a code stored just outside the counted keys also counts
  // as present.
  for (std::int32_t k = 0; k <= count + 1; ++k) {
    if (store.read_text(section::kChannelListFm, key_of(k), kNoFmKey, kDefaultTextBuffer) == text) {
      return false;
    }
  }
  // The new code goes under key FM + 1, which is also the new count.
  const std::string next = key_of(count + 1);
  // The code and the new count go to the store in one update.
  const ProfileWrite writes[] = {{section::kChannelListFm, next, text},
                                 {channel_list::kFmCount.section, channel_list::kFmCount.name, next}};
  return store.write_texts(writes);
}

// Removes every entry equal to the code. Example: 800, 900, 800 with 800 deleted leaves 900 at key
// 1, count 1, and deletes keys 2 and 3.
bool fm_delete(ProfileStore& store, std::int32_t code) {
  const std::vector<std::string> codes = read_fm_list(store);
  const std::string text = key_of(code);
  std::vector<std::string> kept;
  for (const std::string& c : codes) {
    if (c != text) kept.push_back(c);
  }
  if (kept.size() == codes.size()) return false;
  // The keys kept move down in one update; the keys above them go.
  std::vector<std::string> keys;
  for (std::size_t k = 1; k <= kept.size(); ++k) keys.push_back(key_of(static_cast<std::int32_t>(k)));
  const std::string count = key_of(static_cast<std::int32_t>(kept.size()));
  std::vector<ProfileWrite> writes;
  for (std::size_t i = 0; i < kept.size(); ++i) writes.push_back({section::kChannelListFm, keys[i], kept[i]});
  writes.push_back({channel_list::kFmCount.section, channel_list::kFmCount.name, count});
  bool ok = store.write_texts(writes);
  for (std::size_t k = kept.size() + 1; k <= codes.size(); ++k) {
    // delete_key runs before the && so each key is still deleted after a failure. ok ends false if
    // any step failed.
    ok = store.delete_key(section::kChannelListFm, key_of(static_cast<std::int32_t>(k))) && ok;
  }
  return ok;
}

std::optional<std::int64_t> read_fine_tuned(ProfileStore& store, Band band, std::int32_t n) {
  const std::string text =
      store.read_text(fine_tune_section(band), key_of(n), channel_list::kNotFineTuned, kDefaultTextBuffer);
  if (text == channel_list::kNotFineTuned) return std::nullopt;
  // Text that is not a number parses as 0.
  return std::strtoll(text.c_str(), nullptr, 10);
}

// Example: a stored value 25000 Hz below nominal gives 2 steps (the division truncates), position
// 498, and text "-25000". A missing or nominal value gives the default readout.
FineTuneReadout fine_tune_readout(std::optional<std::int64_t> stored_hz, std::int64_t nominal_hz) {
  if (!stored_hz || *stored_hz == nominal_hz) return {};
  const std::int64_t offset = *stored_hz - nominal_hz;
  const std::int64_t magnitude = offset < 0 ? -offset : offset;
  const std::int64_t steps = magnitude / kFineTuneStepHz;
  FineTuneReadout r;
  r.position = static_cast<std::int32_t>(offset < 0 ? kFineTuneCentre - steps : kFineTuneCentre + steps);
  r.text.assign(1, offset < 0 ? '-' : '+');
  r.text += std::to_string(magnitude);
  return r;
}

ListMode list_mode(const ChannelModel& model, bool use_full_scan) {
  // Video input takes precedence over FM, FM over full scan, and full scan over the air or cable
  // band.
  if (model.videoInputMode) return ListMode::kVideoInput;
  if (model.fmMode) return ListMode::kFm;
  if (use_full_scan) return ListMode::kFullScan;
  return model.band == kAirBand ? ListMode::kAir : ListMode::kCable;
}

std::vector<std::string> list_lines(ProfileStore& store, ListMode mode, const BandRanges& ranges) {
  std::vector<std::string> lines;
  switch (mode) {
    case ListMode::kVideoInput:
      break;
    case ListMode::kFm:
      for (const std::string& code : read_fm_list(store)) {
        lines.push_back(named_line(code, kNameSeparator, read_name(store, section::kFmChannelName, code)));
      }
      break;
    case ListMode::kFullScan: {
      // The stored count is capped at kMaxEntries.
      const std::int32_t count = std::min(read(store, freq_list::kAllCh), freq_list::kMaxEntries);
      for (std::int32_t n = 1; n <= count; ++n) {
        lines.push_back(
            named_line(key_of(n), kNumberSeparator, read_name(store, section::kFreqChListName, key_of(n))));
      }
      break;
    }
    case ListMode::kAir:
    case ListMode::kCable: {
      const Band band = mode == ListMode::kAir ? Band::air : Band::cable;
      const BandRange range = band == Band::air ? ranges.air : ranges.cable;
      const BandRange r = searchable(range);
      for (std::int32_t n = r.first; n <= r.last; ++n) {
        if (!in_band_list(store, band, range, n)) continue;
        lines.push_back(named_line(key_of(n), kNameSeparator, read_name(store, name_section(band), key_of(n))));
      }
      break;
    }
  }
  return lines;
}

// Returns the text before the first ':', or the whole line when there is none.
std::string line_key(std::string_view line) {
  return std::string(line.substr(0, line.find(':')));
}

std::int32_t line_number(std::string_view line) {
  // A key that does not start with a number gives 0.
  return static_cast<std::int32_t>(std::atoi(line_key(line).c_str()));
}

}  // namespace zel::channels
