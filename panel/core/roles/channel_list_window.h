#pragma once
// The side wing's channel-list window, as the panel's features ask for it.
#include <cstdint>
#include <span>
#include <string>

#include "common/value_types.h"

namespace zel::core {

// Which of the list's two icons an item shows.
enum class ChannelListIcon { kTv, kFm };

// One line of the list: its text and its icon.
struct ChannelListItem {
  std::string text;
  ChannelListIcon icon = ChannelListIcon::kTv;
};

// What the list window reports reaches the panel window as message
// kChannelListMessage, wparam the event and lparam:
//  kActivated   the index of the item activated (double click, or Enter on
//               the selected item);
//  kRightClick  the index of the selected item right-clicked;
//  kKey         the virtual key of a key pressed in the list (its own list
//               navigation happens as well).
inline constexpr std::uint32_t kChannelListMessage = 2025;  // WM_USER + 1001
namespace list_event {
inline constexpr std::uintptr_t kActivated = 1;
inline constexpr std::uintptr_t kRightClick = 2;
inline constexpr std::uintptr_t kKey = 3;
}  // namespace list_event

class ChannelListWindow {
 public:
  virtual ~ChannelListWindow() = default;
  // Fills the list from the current band's channel list.
  virtual void refill() = 0;
  // Replaces the list's lines with `items`, in order; none empties it.
  virtual void set_items(std::span<const ChannelListItem> items) = 0;
  virtual void show(bool shown) = 0;
  virtual void destroy() = 0;
  // The window; kNoWindow while there is none.
  virtual platform::WindowId window() = 0;
};

}  // namespace zel::core
