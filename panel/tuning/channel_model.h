#pragma once
// The channel model the panel keeps in memory: the band, the FM and video
// input modes, the current channel and FM code, and the two bands' channel
// ranges. Everything else about the lists lives in the settings file and is
// read again whenever it is needed (channel_lists.h).
#include "panel/tuning/settings_seeding.h"

namespace zel::channels {

using settings::Band;
using settings::BandRange;
using settings::BandRanges;

// The band values the model stores.
inline constexpr int kCableBand = 0;
inline constexpr int kAirBand = 1;

// The FM code the model holds before any source command, 87.5 MHz.
inline constexpr int kInitialFmCode = 875;

struct ChannelModel {
  int band = kCableBand;      // kCableBand or kAirBand; follows the tuner sources
  bool fmMode = false;        // the FM radio source is active
  bool videoInputMode = false;  // AV-in or S-Video is active
  int currentChannel = 0;     // the channel last tuned in the active band
  // FM frequency in 100 kHz units; FM digit entry also uses it to collect
  // the digits typed.
  int currentFmCode = kInitialFmCode;
  BandRanges ranges;          // [HOVRA] Minair..Maxair and Min..Max

  Band active_band() const { return band == kAirBand ? Band::air : Band::cable; }
  BandRange active_range() const { return band == kAirBand ? ranges.air : ranges.cable; }
};

}  // namespace zel::channels
