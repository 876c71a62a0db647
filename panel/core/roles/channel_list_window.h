#pragma once
// The side wing's channel-list window, as the panel's features ask for it.
#include "common/value_types.h"

namespace zel::core {

class ChannelListWindow {
 public:
  virtual ~ChannelListWindow() = default;
  // Fills the list from the current band's channel list.
  virtual void refill() = 0;
  virtual void show(bool shown) = 0;
  virtual void destroy() = 0;
  // The window; kNoWindow while there is none.
  virtual platform::WindowId window() = 0;
};

}  // namespace zel::core
