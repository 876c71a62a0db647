#pragma once
// Add and Delete (40014, 40015; also the numeric keypad + and -): the current
// channel into or out of the active band's list, or the current FM
// frequency into or out of the FM list.
//
// Ignored in standby, for a video input, while an automatic scan runs and
// while [vorne] UseFullScan is "TRUE" (the fully-scan list is edited on its
// own page).
//  - Air or cable: key (current channel) of the band's list "TRUE" or
//    "FALSE", the TV window told (2023 added, 2022 removed, posted); then the
//    side wing is opened to show the list, or refilled when open, unless the
//    TV window has asked the panel's windows away (40326 with 1).
//  - FM: the code [TVTuner] FMChannel (which the TV program stores when it
//    tunes) added once (channels::fm_add) or removed (channels::fm_delete);
//    an open list is refilled.
#include "panel/core/panel.h"

namespace zel::tuning {

class ChannelEdits {
 public:
  explicit ChannelEdits(core::Panel& panel);
  ChannelEdits(const ChannelEdits&) = delete;
  ChannelEdits& operator=(const ChannelEdits&) = delete;

 private:
  void on_edit(bool add);

  core::Panel& panel_;
};

}  // namespace zel::tuning
