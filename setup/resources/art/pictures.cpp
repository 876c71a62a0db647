/*
 * Draws Setup's three pictures by layering shapes on a Canvas. Each picture starts with a shaded
 * fill, then paint calls run back to front, each covering what it overlaps. The side picture and
 * the icon use fixed coordinates, with the icon scaled from a 32-pixel design. The background is
 * shaded directly with background_palette's entries, so when bitmap_8 stores it, each pixel's
 * nearest colour is its own.
 */
#include "pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zel::setup::art {
namespace {

constexpr Rgb kNight{8, 20, 72};
constexpr Rgb kDusk{0, 112, 150};
constexpr Rgb kWave{150, 225, 255};
constexpr Rgb kCabinet{44, 44, 54};
constexpr Rgb kCabinetEdge{120, 124, 140};
constexpr Rgb kKnob{200, 200, 210};
constexpr Rgb kAntenna{210, 214, 224};

// The seven bars of a test picture, left to right.
constexpr Rgb kBars[] = {{235, 235, 235}, {235, 235, 16}, {16, 235, 235}, {16, 235, 16},
                         {235, 16, 235},  {235, 16, 16},  {16, 16, 235}};

// Colour bars filling the screen rectangle.
void test_picture(Canvas& c, double left, double top, double right, double bottom) {
  // The bar width is not a whole number of pixels, e.g. (109 - 33) / 7 ≈ 10.9. Sampling at pixel
  // centres decides which bar each column takes.
  const double bar = (right - left) / std::size(kBars);
  for (std::size_t i = 0; i < std::size(kBars); ++i) {
    c.paint(rectangle(left + i * bar, top, left + (i + 1) * bar, bottom), kBars[i]);
  }
}

}  // namespace

Canvas side_picture() {
  Canvas c(158, 318);
  c.shade([](double x, double y) {
    // A Gaussian glow peaks at 0.25 around (79, 170), with widths 60 across and 90 down. It
    // lightens the night-to-dusk vertical gradient toward the wave colour.
    const double glow = 0.25 * std::exp(-std::pow((x - 79) / 60, 2) - std::pow((y - 170) / 90, 2));
    return mix(mix(kNight, kDusk, y / 318), kWave, glow);
  });

  // The broadcast: arcs above the antenna.
  const double mast_x = 79, mast_y = 86;
  for (double radius : {14.0, 26.0, 38.0}) {
    // Each ring is a band 3.2 pixels wide. The test keeps only the part more than 4 pixels above
    // the mast point and within 0.8 radius of it sideways, so the circles show as arcs over the
    // antenna.
    const auto arc = ring(mast_x, mast_y, radius - 1.6, radius + 1.6);
    c.paint([=](double x, double y) { return y < mast_y - 4 && std::abs(x - mast_x) < radius * 0.8 && arc(x, y); },
            kWave);
  }

  // The antenna and the cabinet with its screen, knobs and feet.
  c.paint(stroke(79, 132, 56, 92, 2.5), kAntenna);
  c.paint(stroke(79, 132, 102, 92, 2.5), kAntenna);
  c.paint(disc(79, 132, 5), kCabinetEdge);
  // The order matters: the edge-coloured body, then the darker inset, the screen frame and the
  // bars, each inner shape painted after the one it sits on.
  c.paint(rounded_rectangle(20, 132, 138, 224, 10), kCabinetEdge);
  c.paint(rounded_rectangle(23, 135, 135, 221, 8), kCabinet);
  c.paint(rounded_rectangle(30, 142, 112, 214, 6), kCabinetEdge);
  test_picture(c, 33, 145, 109, 190);
  c.paint(rectangle(33, 190, 109, 211), Rgb{20, 20, 28});
  c.paint(rectangle(44, 196, 98, 205), Rgb{235, 235, 235});
  for (double y : {158.0, 178.0}) c.paint(disc(124, y, 5), kKnob);
  c.paint(rectangle(117, 196, 131, 199), kKnob);
  c.paint(rectangle(117, 203, 131, 206), kKnob);
  c.paint(stroke(40, 224, 32, 238, 4), kCabinetEdge);
  c.paint(stroke(118, 224, 126, 238, 4), kCabinetEdge);

  // A glow on the floor beneath the set.
  c.paint([](double x, double y) { return std::pow((x - 79) / 70, 2) + std::pow((y - 246) / 8, 2) <= 1; },
          mix(kDusk, kWave, 0.35));
  return c;
}

Canvas background_picture() {
  const Palette palette = background_palette();
  Canvas c(320, 240);
  c.shade([&palette](double x, double y) {
    // swell runs from 0 to 1 in wavy bands, and rise is 1 at the top and 0 at the bottom. So level
    // spans 0.6 to 0.9 along the top row and 0.15 to 0.27 along the bottom.
    const double swell = 0.5 + 0.5 * std::sin(x / 26 + 2.2 * std::sin(y / 41));
    const double rise = 1 - y / 240;
    const double level = std::clamp(0.15 + 0.45 * rise + 0.3 * swell * (0.4 + 0.6 * rise), 0.0, 1.0);
    // After the clamp, level * 255 is at most 255, so the index stays inside a 256-entry palette.
    return palette[static_cast<std::size_t>(level * 255)];
  });
  return c;
}

Palette background_palette() {
  Palette palette;
  for (int i = 0; i < 256; ++i) {
    const double t = i / 255.0;
    // Two linear ramps join at t = 0.6, near index 153, so the lower 60 % of the entries cover the
    // darker half of the colours.
    palette.push_back(t < 0.6 ? mix({0, 0, 40}, {0, 60, 150}, t / 0.6)
                              : mix({0, 60, 150}, {120, 200, 255}, (t - 0.6) / 0.4));
  }
  return palette;
}

Canvas program_icon(int size) {
  Canvas c(size, size);
  // s scales the 32-pixel design: at size 16 it is 0.5, halving every coordinate, radius and
  // thickness.
  const double s = size / 32.0;
  c.paint(stroke(16 * s, 8 * s, 9 * s, 1 * s, 1.5 * s), Rgb{0, 0, 0});
  c.paint(stroke(16 * s, 8 * s, 23 * s, 1 * s, 1.5 * s), Rgb{0, 0, 0});
  c.paint(rounded_rectangle(1 * s, 7 * s, 31 * s, 27 * s, 3 * s), Rgb{0, 0, 0});
  c.paint(rounded_rectangle(2 * s, 8 * s, 30 * s, 26 * s, 2.5 * s), Rgb{153, 153, 153});
  c.paint(rectangle(4 * s, 10 * s, 23 * s, 24 * s), Rgb{0, 0, 0});
  c.paint(rectangle(5 * s, 11 * s, 22 * s, 23 * s), Rgb{0, 51, 153});
  c.paint(disc(26.5 * s, 13 * s, 1.8 * s), Rgb{0, 0, 0});
  c.paint(disc(26.5 * s, 19 * s, 1.8 * s), Rgb{0, 0, 0});
  // The disc the software comes on, in front of the set's lower right.
  c.paint(disc(23 * s, 23 * s, 8.5 * s), Rgb{0, 0, 0});
  c.paint(disc(23 * s, 23 * s, 7.5 * s), Rgb{204, 204, 204});
  // The highlight is the part of the disc where x + y < 44 s. That diagonal lies just above and
  // left of the centre (23 s, 23 s), so a little under half the disc turns white.
  c.paint([s](double x, double y) { return disc(23 * s, 23 * s, 7.5 * s)(x, y) && x + y < 44 * s; },
          Rgb{255, 255, 255});
  c.paint(ring(23 * s, 23 * s, 1.2 * s, 2.8 * s), Rgb{102, 153, 204});
  c.paint(disc(23 * s, 23 * s, 1.2 * s), Rgb{0, 0, 0});
  return c;
}

}  // namespace zel::setup::art
