#pragma once
// The panel window's background on Windows. The panel's class has no
// background brush, because the skin's pictures cover the whole window; where
// they do not (a skin set without its bitmaps, or with pictures smaller than
// the window), the background is the panel's plain face with a frame, so the
// borderless window never shows whatever was on the screen beneath it.
#include <cstdint>
#include <optional>

#include "common/value_types.h"

namespace zel::platform::win32 {

// WM_ERASEBKGND (wparam: the device context): the plain face where the
// picture of `covered` size from the top-left corner does not reach; 1, or
// nullopt for a context of no window.
std::optional<std::intptr_t> erase_panel_background(const Message& message, Size covered);
// WM_SIZE: the whole window is painted again, background included, because
// the frame moves with the edges.
void repaint_whole_window(WindowId window);

}  // namespace zel::platform::win32
