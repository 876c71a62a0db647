#pragma once
// ListWindows over the common controls' list view. Each list window is
// subclassed to report the user's keys, double clicks and right clicks to
// its owner.
#include <windows.h>

#include "panel/platform/list_windows.h"

namespace zel::platform::win32 {

class Win32ListWindows final : public ListWindows {
 public:
  // `instance`: the module whose resources hold the icons.
  explicit Win32ListWindows(HINSTANCE instance) : instance_(instance) {}

  WindowId create_list_window(WindowId owner, std::span<const int> icons,
                              std::uint32_t notify_message) override;
  void set_list_lines(WindowId list, std::span<const ListLine> lines) override;
  void show_list_window(WindowId list, bool shown) override;
  void destroy_list_window(WindowId list) override;

 private:
  HINSTANCE instance_;
};

}  // namespace zel::platform::win32
