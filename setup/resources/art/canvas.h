#pragma once
// A picture in memory for the build's drawing tool: 24-bit colours, each
// pixel opaque or transparent (icons use the difference), top row first.
#include <cstdint>
#include <functional>
#include <vector>

namespace zel::setup::art {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
};

// Linear mix: t = 0 gives a, t = 1 gives b (t clamped to 0..1).
Rgb mix(Rgb a, Rgb b, double t);

class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Rgb at(int x, int y) const { return pixels_[index(x, y)]; }
  bool opaque(int x, int y) const { return opaque_[index(x, y)]; }

  // Paints every pixel whose centre (x + 0.5, y + 0.5) the shape contains;
  // pixels outside the canvas are skipped.
  void paint(const std::function<bool(double, double)>& shape, Rgb colour);
  // Paints every pixel with the colour the function gives for its centre.
  void shade(const std::function<Rgb(double, double)>& colour_at);
  void clear_transparent();

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

  int width_, height_;
  std::vector<Rgb> pixels_;
  std::vector<bool> opaque_;
};

// Shapes for Canvas::paint.
std::function<bool(double, double)> rectangle(double left, double top, double right, double bottom);
std::function<bool(double, double)> rounded_rectangle(double left, double top, double right, double bottom,
                                                      double radius);
std::function<bool(double, double)> disc(double cx, double cy, double radius);
std::function<bool(double, double)> ring(double cx, double cy, double inner, double outer);
// A segment of the given thickness from (x0, y0) to (x1, y1).
std::function<bool(double, double)> stroke(double x0, double y0, double x1, double y1, double thickness);

}  // namespace zel::setup::art
