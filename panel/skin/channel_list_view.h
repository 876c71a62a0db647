#pragma once
// The ChannelListWindow role: the side wing's list, a list-view window of
// its own owned by the panel window, made once when it is first needed
// (filled or shown) and placed by the panel's paint. Its two icons are the
// program's resources 1324 (TV) and 1325 (FM).
//
// What the list holds is decided elsewhere (the channel-list content feature
// wraps this window): set_items takes the lines; refill() only makes sure the
// window exists.
//
// The list's user events reach the panel window as kChannelListMessage
// (channel_list_window.h).
#include "panel/core/panel.h"

namespace zel::skin {

class ChannelListView final : public core::ChannelListWindow {
 public:
  // The hub outlives the object.
  explicit ChannelListView(core::Panel& panel) : panel_(panel) {}

  void refill() override;
  void set_items(std::span<const core::ChannelListItem> items) override;
  void show(bool shown) override;
  void destroy() override;
  platform::WindowId window() override { return window_; }

 private:
  // The window, made now when there is none; kNoWindow when it cannot be.
  platform::WindowId ensure_window();

  core::Panel& panel_;
  platform::WindowId window_;
};

}  // namespace zel::skin
