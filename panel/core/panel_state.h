#pragma once
// The panel state: the one process-wide record of the panel's flags and
// values, read and written by every panel command. Field names and start
// values are the panel's vocabulary; a default-constructed record is the
// state at process start.
#include <cstdint>

#include "common/value_types.h"
#include "panel/tuning/channel_digits.h"
#include "panel/tuning/channel_model.h"

namespace zel::core {

// The tuner side of the state: band, modes, the current channel and FM code,
// and the channel ranges of the two lists.
using ChannelModel = channels::ChannelModel;

// currentSource values.
namespace source {
inline constexpr int kFmRadio = 1;
inline constexpr int kAirTv = 2;
inline constexpr int kCableTv = 3;
inline constexpr int kAvIn = 4;
inline constexpr int kSVideo = 5;
}  // namespace source

inline constexpr std::int32_t kInitialTimeShiftScale = 100;

struct PanelState {
  platform::WindowId panelWindow;
  platform::WindowId tvWindow;  // the last lookup of the TV window
  bool panelShown = false;
  bool standby = false;
  bool busy = false;            // a request to the TV window awaits 40113 (or 40111)
  int currentSource = source::kFmRadio;
  bool fmAvailable = true;
  bool mixerAvailable = false;
  int volume = 0;               // 0..220
  bool muted = false;
  bool recording = false;
  bool recordToggleReady = true;
  bool timeShift = false;
  bool snapshotPending = false;
  bool airScan = false;
  bool cableScan = false;
  bool fmScan = false;
  bool fullScan = false;
  bool preview = false;
  bool scheduleOpen = false;
  bool scheduleRecording = false;
  bool leftListOpen = false;
  bool tvFullScreen = false;
  std::int32_t audioModes = 1;  // bit set: 1 mono, 2 stereo, 16/32/64 languages A/B/C

  ChannelModel channel;

  // Picture values read or seeded at window start-up, written back on Close.
  int brightness = 0;
  int contrast = 0;
  int hue = 0;
  int saturation = 0;

  int skinSet = 1;              // [Panel] PanelNow of the skin file
  int countryCount = 0;         // the tuner-data library's country count
  std::int32_t recordPageValues[2] = {0, 0};  // 46203, 46204

  // The panel window's wing state (1 closed, 2 down, 3 side, 4 all), as the
  // last bitmap load put it.
  int wingState = 1;

  // The mouse over the buttons: the button under it at the last move (255
  // for none) and whether that button is enabled.
  int hoverButton = 255;
  bool overButton = false;
  bool repeatHeld = false;      // a repeating button is held down (timer 117 runs)

  // Digit entry: the TV entry so far and whether its time-out (timer 118)
  // runs; the FM entry's count of digits (the code typed so far is
  // channel.currentFmCode).
  channels::TvDigits tvDigits;
  bool digitTimerRunning = false;
  int fmDigitCount = 0;

  // The adjust modes of the Up and Down keys: whether each is on, the item
  // being adjusted and the item the next V or A key selects (1-based:
  // brightness, contrast, hue, saturation; balance, bass, treble).
  bool pictureAdjust = false;
  int pictureItem = 1;
  int nextPictureItem = 1;
  bool soundAdjust = false;
  int soundItem = 1;
  int nextSoundItem = 1;
  // The sound values the sound adjust mode last read or set, 0 to 255.
  int balance = 128;
  int bass = 0;
  int treble = 0;

  // The time-shift bar: the knob's position (a window x) and the scale in
  // six-second units, which the mouse mapping of the bar divides by as well.
  std::int32_t timeShiftKnob = 0;
  std::int32_t timeShiftScale = kInitialTimeShiftScale;

  // The shutdown sequence has run: no further command is handled.
  bool shutDown = false;

  // Local time at which time shift started (answered to the media player).
  int timeShiftStartHour = 0;
  int timeShiftStartMinute = 0;
  int timeShiftStartSecond = 0;

  bool any_automatic_scan() const { return airScan || cableScan || fmScan; }
};

}  // namespace zel::core
