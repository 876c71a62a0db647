/*
 * Pure geometry and text for Setup's windows, with no window calls: the Win32 files measure
 * screens and windows and get back a Placement, a bar width or a label.
 */
#include "setup/app/frame_layout.h"

#include <algorithm>

#include "setup/app/frame_ids.h"
#include "setup/install/product_names.h"

namespace zel::setup::app {

Placement frame_placement(int screen_width, int screen_height, int border) {
  // Example: a 1024 x 768 screen with border 1 gives (-1, -1, 1027, 771).
  return {-border, -border, screen_width + 3 * border, screen_height + 3 * border};
}

Placement picture_placement(int client_width, int client_height) {
  return {(client_width - kPictureWidth) / 2, (client_height - kPictureHeight) / 2, kPictureWidth, kPictureHeight};
}

std::string frame_title_text() {
  return std::string(kCompanyShortName) + " " + std::string(kProductName) + " " + std::string(kProductVersion) +
         " Setup.";
}

Placement copy_dialog_placement(int screen_width, int screen_height, int dialog_width, int dialog_height) {
  // Example: a 300 x 100 dialog on a 1024 x 768 screen goes to (362, 648), since 768 - 100 * 6 / 5
  // = 648.
  return {(screen_width - dialog_width) / 2, screen_height - dialog_height * 6 / 5, dialog_width, dialog_height};
}

Placement centred_over(const Placement& owner, int width, int height) {
  return {owner.x + (owner.width - width) / 2, owner.y + (owner.height - height) / 2, width, height};
}

int bar_fill_width(int bar_width, std::uint32_t percent) {
  // The width is widened to 64 bits before multiplying by the percent; 200 wide at 37 percent
  // gives 74, and 150 percent is held to the full width.
  return static_cast<int>(static_cast<std::int64_t>(bar_width) * std::min<std::uint32_t>(percent, 100) / 100);
}

std::string bar_percent_text(std::uint32_t percent) { return std::to_string(std::min<std::uint32_t>(percent, 100)) + "%"; }

}  // namespace zel::setup::app
