#pragma once
// The channel lists in the settings file and the rules that read and edit
// them. Nothing here is kept between calls: every function reads the file
// again, because the TV program changes the same file while the panel runs.
//
//  - Air and cable: channel n of a band is in the band's list when the
//    band's range contains n and its list section ([CHANNELLISTAIR] or
//    [CHANNELLIST]) holds exactly "TRUE" under key n.
//  - FM: [CHANNELLISTFM] FM = count m, keys "1" to m hold FM codes in
//    100 kHz units, each code at most once.
//  - Fully scan: [FREQCHLIST] ALLCH = count, keys "1" to ALLCH hold
//    frequencies in Hz, CHANNELNOW and RECALLCHANNEL the current and the
//    previous entry.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ini/profile_store.h"
#include "panel/tuning/channel_model.h"
#include "panel/tuning/settings_keys.h"

namespace zel::channels {

enum class Direction { kDown, kUp };

// The band's sections and keys.
std::string_view list_section(Band band);
std::string_view name_section(Band band);
std::string_view fine_tune_section(Band band);
// [TVTuner] TVChannelAir / TVChannelCable, and recallair / recallcable.
const settings::IntKey& channel_key(Band band);
const settings::IntKey& recall_key(Band band);

// Whether channel n is in the band's list.
bool in_band_list(ProfileStore& store, Band band, BandRange range, std::int32_t n);

// Add (true) or Delete (false): key n of the band's list "TRUE" or "FALSE".
bool mark_channel(ProfileStore& store, Band band, std::int32_t n, bool listed);

// One channel step from `from` through the band's range: the next channel up
// (down) that the list holds, going from the last channel to the first (the
// first to the last) at the end of the range. After the second wrap the
// search stops on the channel it reached, listed or not, so a list with no
// channel (or an empty range) still ends. The search keeps to channel
// numbers 0 to settings::kMaxChannelNumber, so a damaged range cannot make
// it read the file millions of times.
std::int32_t step_band(ProfileStore& store, Band band, BandRange range, std::int32_t from,
                       Direction direction);

// The fully-scan entry one step from `now` in a list of `count` entries:
// down from 1 (or below) goes to `count`, up past `count` to 1.
std::int32_t step_full_scan(std::int32_t now, std::int32_t count, Direction direction);

// The FM list's codes as stored, keys 1 to FM.
std::vector<std::string> read_fm_list(ProfileStore& store);
// Adds `code` as key FM + 1 unless a key from "0" to FM + 1 holds it
// already; false when it was there (nothing written).
bool fm_add(ProfileStore& store, std::int32_t code);
// Removes every key 1 to FM holding `code`, moving the keys above it down by
// one and deleting the last; false when no key held it.
bool fm_delete(ProfileStore& store, std::int32_t code);

// The fine-tuned frequency stored for a channel, nullopt when it has none
// (the key reads as its default "nono").
std::optional<std::int64_t> read_fine_tuned(ProfileStore& store, Band band, std::int32_t n);

// The fine-tuning readout of the TV page: the slider position (500 = no
// offset, one step per 10 kHz) and the offset text ("0", "-250000",
// "+10000") of a stored frequency against the channel's nominal one.
struct FineTuneReadout {
  std::int32_t position = 500;
  std::string text = "0";
  bool operator==(const FineTuneReadout&) const = default;
};
FineTuneReadout fine_tune_readout(std::optional<std::int64_t> stored_hz, std::int64_t nominal_hz);

// What the channel-list window lists.
enum class ListMode { kFm, kFullScan, kAir, kCable, kVideoInput };
// The mode of the model: FM first (the list then holds FM codes, which its
// activation tunes), then the fully-scan list when [vorne] UseFullScan is
// "TRUE", then the active band; nothing while a video input is shown.
ListMode list_mode(const ChannelModel& model, bool use_full_scan);

// The lines of the channel-list window, in list order:
//  fully scan  "n:name"   entries 1 to ALLCH (at most 255)
//  air, cable  "n: name"  the listed channels of the band's range
//  FM          "code: name"  keys 1 to FM
// A missing name (read default "*-88*-") gives "n:......." in each mode.
// Video input mode lists nothing.
std::vector<std::string> list_lines(ProfileStore& store, ListMode mode, const BandRanges& ranges);

// The key of a list line: the text before its first ":" (all of it when it
// has none), and the number it starts with (0 when none).
std::string line_key(std::string_view line);
std::int32_t line_number(std::string_view line);

}  // namespace zel::channels
