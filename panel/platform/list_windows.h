#pragma once
// List windows: a list view (common controls, "SysListView32") as a pop-up
// window of its own, one column of lines with small icons.
//
// Contract:
//  - create_list_window makes a hidden list view, a pop-up owned by `owner`
//    (single selection, the selection shown also without the focus), with
//    an image list of the 16 x 16 icon resources `icons` of the program, in
//    that order. kNoWindow when it cannot be made. The window is placed with
//    WindowGeometry, shown and hidden with show_list_window and destroyed with
//    destroy_list_window (its image list goes with it).
//  - While it lives, its user events reach `owner`'s window procedure as
//    message `notify_message`, sent, wParam a ListEvent and lParam as the
//    event says. The list's own handling (moving the selection) runs as well.
//  - set_list_lines replaces every line; a line's image is an index into
//    `icons`.
#include <cstdint>
#include <span>
#include <string>

#include "common/value_types.h"

namespace zel::platform {

enum class ListEvent : std::uintptr_t {
  kKey = 1,         // a key went down on the list; lParam the virtual-key code
  kActivate = 2,    // a double click or Enter; lParam the selected line, -1 for none
  kRightClick = 3,  // a right click; lParam the selected line after it, -1 for none
};

struct ListLine {
  std::string text;
  int image = 0;
  friend bool operator==(const ListLine&, const ListLine&) = default;
};

class ListWindows {
 public:
  virtual ~ListWindows() = default;
  virtual WindowId create_list_window(WindowId owner, std::span<const int> icons,
                                      std::uint32_t notify_message) = 0;
  virtual void set_list_lines(WindowId list, std::span<const ListLine> lines) = 0;
  virtual void show_list_window(WindowId list, bool shown) = 0;
  virtual void destroy_list_window(WindowId list) = 0;
};

}  // namespace zel::platform
