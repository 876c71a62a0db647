#pragma once
// The picture and sound adjust modes of the Up and Down keys.
//
// V (40321) and A (40320), ignored in standby, in FM mode and without a TV
// window: first the other mode ends (the panel sends itself that mode's end
// timer), then the next item of this mode is selected: its value is read from
// the settings file into the panel, its selection command with the value is
// posted to the TV window, and the mode's end timer (122 picture, 129 sound)
// starts over at 2 s. Items go round: brightness, contrast, hue, saturation;
// balance, bass, treble.
//
// Up and Down (40323, 40324), ignored in standby and while the channel-list
// window has the keyboard focus: with no mode on they post the panel volume up
// or down; in a mode they start its 1 ms step timer (124/123 picture,
// 130/131 sound), whose tick restarts the end timer and steps the value by 1
// within 0..100 (picture) or 0..255 (sound). A changed picture value is posted
// as selection then value command and stored; a changed sound value is stored,
// posted and set on the mixer. With both modes on the keys do nothing.
//
// The end timers stop themselves and put the mode and its next item back.
#include "panel/core/panel.h"

namespace zel::core {

struct AdjustMode;

class AdjustModes {
 public:
  explicit AdjustModes(Panel& panel);
  AdjustModes(const AdjustModes&) = delete;
  AdjustModes& operator=(const AdjustModes&) = delete;

 private:
  void select_next(const AdjustMode& mode);
  void end(const AdjustMode& mode);
  void step(const AdjustMode& mode, std::uint32_t step_timer, int delta);
  void arrow_key(CommandId command);

  Panel& panel_;
};

}  // namespace zel::core
