#pragma once
// The side wing's channel-list window, as the panel's features ask for it.
//
// The user's acts on the list reach the panel window as message
// kChannelListMessage (sent), wParam a platform::ListEvent and lParam:
//  kActivate    the index of the line activated (double click, or Enter on
//               the selected line), -1 for none;
//  kRightClick  the index of the selected line right-clicked, -1 for none;
//  kKey         the virtual key of a key pressed in the list (its own list
//               navigation happens as well).
// The feature that owns the list's content owns that message.
#include <cstdint>
#include <span>
#include <string>

#include "common/value_types.h"
#include "panel/platform/list_windows.h"

namespace zel::core {

inline constexpr std::uint32_t kChannelListMessage = 0x8000 + 2025;

// The events of kChannelListMessage as the wParam carries them.
namespace list_event {
inline constexpr std::uintptr_t kActivated = static_cast<std::uintptr_t>(platform::ListEvent::kActivate);
inline constexpr std::uintptr_t kRightClick = static_cast<std::uintptr_t>(platform::ListEvent::kRightClick);
inline constexpr std::uintptr_t kKey = static_cast<std::uintptr_t>(platform::ListEvent::kKey);
}  // namespace list_event

// Which of the list's two icons an item shows.
enum class ChannelListIcon { kTv, kFm };

// One line of the list: its text and its icon.
struct ChannelListItem {
  std::string text;
  ChannelListIcon icon = ChannelListIcon::kTv;
};

class ChannelListWindow {
 public:
  virtual ~ChannelListWindow() = default;
  // Fills the list from the current band's channel list, making the window
  // first when there is none.
  virtual void refill() = 0;
  // Replaces the list's lines with `items`, in order; none empties it.
  virtual void set_items(std::span<const ChannelListItem> items) = 0;
  virtual void show(bool shown) = 0;
  virtual void destroy() = 0;
  // The window; kNoWindow while there is none.
  virtual platform::WindowId window() = 0;
};

}  // namespace zel::core
