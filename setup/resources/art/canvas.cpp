/*
 * Rasterises shapes by point sampling. A shape is a test on a point, and paint asks it once per
 * pixel at the pixel's centre, so a pixel either takes the colour whole or keeps what it had, with
 * no blending at edges. Later paints cover earlier ones, so an outline is drawn by painting a
 * larger shape first and a smaller one over it.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace zel::setup::art {

Rgb mix(Rgb a, Rgb b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto channel = [t](std::uint8_t from, std::uint8_t to) {
    // The channels are promoted to int, so to - from may be negative. lround rounds halves away
    // from zero: mixing 0 and 255 at t = 0.5 gives 127.5, stored as 128.
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
  };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

// The pixel count is taken in size_t so a large width times height does not overflow int. Every
// pixel starts black and transparent.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * height),
      opaque_(static_cast<std::size_t>(width) * height, false) {}

void Canvas::paint(const std::function<bool(double, double)>& shape, Rgb colour) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (!shape(x + 0.5, y + 0.5)) continue;
      pixels_[index(x, y)] = colour;
      opaque_[index(x, y)] = true;
    }
  }
}

void Canvas::shade(const std::function<Rgb(double, double)>& colour_at) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      pixels_[index(x, y)] = colour_at(x + 0.5, y + 0.5);
      opaque_[index(x, y)] = true;
    }
  }
}

void Canvas::clear_transparent() {
  std::fill(pixels_.begin(), pixels_.end(), Rgb{});
  std::fill(opaque_.begin(), opaque_.end(), false);
}

std::function<bool(double, double)> rectangle(double left, double top, double right, double bottom) {
  return [=](double x, double y) { return x >= left && x < right && y >= top && y < bottom; };
}

std::function<bool(double, double)> rounded_rectangle(double left, double top, double right, double bottom,
                                                      double radius) {
  return [=](double x, double y) {
    if (x < left || x >= right || y < top || y >= bottom) return false;
    // dx and dy are how far the point lies outside the core rectangle, which is the shape shrunk
    // by radius on each side. Inside that core both are 0, so only the corners are tested against
    // the circle. With radius 10, left 20 and top 132, the point (21, 133) gives dx = dy = 9, and
    // 162 > 100, so it is cut off.
    const double dx = std::max({left + radius - x, 0.0, x - (right - radius)});
    const double dy = std::max({top + radius - y, 0.0, y - (bottom - radius)});
    return dx * dx + dy * dy <= radius * radius;
  };
}

// No distance is ever below the inner radius of -1, so the disc includes its centre.
std::function<bool(double, double)> disc(double cx, double cy, double radius) { return ring(cx, cy, -1, radius); }

std::function<bool(double, double)> ring(double cx, double cy, double inner, double outer) {
  return [=](double x, double y) {
    const double d = std::hypot(x - cx, y - cy);
    return d > inner && d <= outer;
  };
}

std::function<bool(double, double)> stroke(double x0, double y0, double x1, double y1, double thickness) {
  return [=](double x, double y) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double length2 = dx * dx + dy * dy;
    // t is the point's projection onto the segment, clamped to the segment so that its ends become
    // round caps. A zero-length segment gives t = 0 and draws a disc of diameter thickness at (x0,
    // y0).
    const double t = length2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= thickness / 2;
  };
}

}  // namespace zel::setup::art
