/*
 * Wraps a list window that is created lazily through the platform's list service and kept in
 * window_. ensure_window creates it on first use, and set_items, refill and a show request all go
 * through it. set_items turns each item into a line with an image index into kIcons. destroy
 * clears window_, so a later call creates a new window.
 */
#include "panel/skin/channel_list_view.h"

#include <vector>

namespace zel::skin {

namespace {

// The image list, in the order of core::ChannelListIcon.
constexpr int kIcons[] = {core::resources::kListTvIcon, core::resources::kListFmIcon};

// Returns the index into kIcons: FM maps to 1, and every other icon maps to 0, the TV image.
int image_of(core::ChannelListIcon icon) { return icon == core::ChannelListIcon::kFm ? 1 : 0; }

}  // namespace

platform::WindowId ChannelListView::ensure_window() {
  // While window_ is kNoWindow, each call tries to create the window again. If creation fails,
  // window_ stays kNoWindow.
  if (!window_) {
    window_ = panel_.platform().lists.create_list_window(panel_.state().panelWindow, kIcons,
                                                         core::kChannelListMessage);
  }
  return window_;
}

void ChannelListView::refill() { ensure_window(); }

void ChannelListView::set_items(std::span<const core::ChannelListItem> items) {
  // Nothing is filled when the window cannot be created.
  if (!ensure_window()) return;
  std::vector<platform::ListLine> lines;
  lines.reserve(items.size());
  for (const core::ChannelListItem& item : items) lines.push_back({item.text, image_of(item.icon)});
  panel_.platform().lists.set_list_lines(window_, lines);
}

void ChannelListView::show(bool shown) {
  if (shown) {
    if (ensure_window()) panel_.platform().lists.show_list_window(window_, true);
  } else if (window_) {
    panel_.platform().lists.show_list_window(window_, false);
  }
}

void ChannelListView::destroy() {
  if (!window_) return;
  panel_.platform().lists.destroy_list_window(window_);
  // Clearing the handle makes the next ensure_window create a new window.
  window_ = platform::kNoWindow;
}

}  // namespace zel::skin
