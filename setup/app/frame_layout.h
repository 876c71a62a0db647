#pragma once
// Where Setup's own windows go and what they draw: the background window
// covering the screen with its border outside it, the picture centred in it,
// the title, the copy dialog low on the screen, and the progress bars.
#include <cstdint>
#include <string>

namespace zel::setup::app {

struct Placement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Placement&, const Placement&) = default;
};

// x = y = -border; width and height the screen's plus three borders.
Placement frame_placement(int screen_width, int screen_height, int border);

// The 640 x 480 picture centred in a client area (integer division: the
// picture may start left of or above the client area's origin).
Placement picture_placement(int client_width, int client_height);

// "Zentavio Tessaro 2.29.0.400 Setup."
std::string frame_title_text();

// The copy dialog with its own size: centred across, one fifth of its
// height above the bottom edge (the height multiplied first).
Placement copy_dialog_placement(int screen_width, int screen_height, int dialog_width, int dialog_height);

// A window of `width` x `height` centred over its owner's rectangle.
Placement centred_over(const Placement& owner, int width, int height);

// The filled part of a bar `bar_width` wide at `percent`, held at 100.
int bar_fill_width(int bar_width, std::uint32_t percent);
// The bar's text: "%d%%" of the percent held at 100.
std::string bar_percent_text(std::uint32_t percent);

}  // namespace zel::setup::app
