#pragma once
// The Windows picture file formats the resource compiler takes, written from
// a Canvas: bitmaps (BMP) and icons (ICO).
#include <cstdint>
#include <vector>

#include "canvas.h"

namespace zel::setup::art {

using Palette = std::vector<Rgb>;  // at most 256 colours

// A 24-bit bitmap.
std::vector<std::uint8_t> bitmap_24(const Canvas& picture);
// An 8-bit bitmap with this palette; each pixel takes its nearest colour.
std::vector<std::uint8_t> bitmap_8(const Canvas& picture, const Palette& palette);
// An icon with one 8-bit image per picture (square, at most 255 pixels),
// transparent where the picture is.
std::vector<std::uint8_t> icon_8(const std::vector<Canvas>& pictures, const Palette& palette);

// The 6 x 6 x 6 colour cube and a ramp of 40 greys: 256 colours for pictures
// of any hue.
Palette cube_palette();

}  // namespace zel::setup::art
