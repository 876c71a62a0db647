#pragma once
// The display sequences whose order is fixed, through the Display role.
//
// refresh_panel: the full redraw after new bitmaps (a skin or wing change):
// the paint, then the mute images, the volume bar, the tooltips (if a control
// exists), and the plate, lamp and digits of the current source.
// enter_wing_state: the window fitted to the wing state (content offset and
// size), then its outline and bitmaps; nothing for a state the layout has no
// size for.
#include "panel/core/panel.h"

namespace zel::core {

void refresh_panel(Panel& panel);
// The same without the paint, for a caller that has just painted.
void refresh_readouts(Panel& panel);
void enter_wing_state(Panel& panel, int wing_state);

}  // namespace zel::core
