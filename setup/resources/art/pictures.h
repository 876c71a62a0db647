#pragma once
// Setup's pictures, drawn from shapes: the side picture of the wizard pages
// (bitmap 140), the background behind the title (bitmap 141) and the program
// icon (128).
#include "canvas.h"
#include "image_files.h"

namespace zel::setup::art {

// 158 x 318: a television receiving a broadcast, on a blue evening sky.
Canvas side_picture();
// 320 x 240, in the colours of background_palette(): soft waves of blue.
Canvas background_picture();
Palette background_palette();
// A television with a disc in front of it, size x size (32 or 16).
Canvas program_icon(int size);

}  // namespace zel::setup::art
