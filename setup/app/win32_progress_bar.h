#pragma once
// The progress bars of the copy and uninstall dialogs: the rectangle of frame
// control 1007 shrunk by a pixel, grey, filled from the left in the bar's
// colour, with "%d%%" centred at its top in the system font.
#include <windows.h>

#include <cstdint>

#include "setup/app/frame_ids.h"

namespace zel::setup::app::win32 {

// The frame control's rectangle in the dialog's client coordinates, one pixel
// in on every side.
RECT progress_bar_rect(HWND dialog);

// The answer to WM_CTLCOLORSTATIC: the frame control paints no background
// over the bar (a null brush); other statics get the default (0).
INT_PTR progress_frame_brush(HWND control);

void paint_progress_bar(HDC dc, const RECT& bar, std::uint32_t percent, Rgb fill);

}  // namespace zel::setup::app::win32
