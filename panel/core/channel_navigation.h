#pragma once
// Channel and frequency navigation: channel down and up (40007, 40008; FM:
// frequency down and up) with their step timers, and recall (40112).
//
// A channel command starts a one-shot step timer instead of stepping at once:
// 120 (down) or 121 (up) with 1 ms for the TV sources, 126 (down) or 125
// (up) with 400 ms in FM mode, so that FM presses closer together than
// 400 ms give one step. Ignored in standby and while busy; nothing for a
// video input. Each resets the FM digit count.
//
// TV step: with [vorne] UseFullScan "TRUE" the fully-scan list's next entry
// is tuned by frequency (55555 with Hz / 10000, then 55556 with the entry,
// posted even without a TV window) and [FREQCHLIST] CHANNELNOW written;
// otherwise, with a TV window, the band's stored channel becomes the recall
// channel, the next listed channel is posted with 8000, shown, and stored as
// the band's channel and the current channel.
//
// FM step: the next code of the country's band from [TVTuner] FMChannel
// (which the TV program stores after tuning), wrapping at the ends, given to
// the kept TV window handle with 2017 (up posts, down sends) and shown.
//
// Recall (not in FM or video input mode): the band's recall channel and the
// current channel swap, the recalled one tuned (8000 to the kept handle),
// shown and stored as the band's channel and TVChannel; in the fully-scan
// list RECALLCHANNEL and CHANNELNOW swap and the recalled entry is tuned.
#include "panel/core/panel.h"
#include "panel/tuning/channel_digits.h"
#include "panel/tuning/channel_lists.h"

namespace zel::core {

class ChannelNavigation {
 public:
  explicit ChannelNavigation(Panel& panel);
  ChannelNavigation(const ChannelNavigation&) = delete;
  ChannelNavigation& operator=(const ChannelNavigation&) = delete;

 private:
  PanelState& state() { return panel_.state(); }
  void on_channel_command(CommandId command);
  void on_tv_step(channels::Direction direction);
  void on_fm_step(channels::FmDirection direction);
  void on_recall();

  Panel& panel_;
};

}  // namespace zel::core
