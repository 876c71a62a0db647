#pragma once
// The volume changes more than one feature makes: the volume buttons and keys
// (the volume feature) and the volume bar under the mouse (the panel window).
//
// Each sets state().volume, tells the mixer and the display, and lifts a
// mute: a new volume is always heard.
//  - apply_volume_from_bar: a press on the bar (kPress) or a drag along it
//    (kDrag). Unless time shift runs or FM mode is on, 2010 with the volume
//    is posted to the kept TV window handle. Only a drag stores VolumeValue.
//  - unmute_for_new_volume: muted off and the sound-on mute images; nothing
//    when not muted.
#include "panel/core/panel.h"

namespace zel::core {

enum class BarGesture { kPress, kDrag };

void apply_volume_from_bar(Panel& panel, int volume, BarGesture gesture);
void unmute_for_new_volume(Panel& panel);

}  // namespace zel::core
