#pragma once
// Shortcut files, written through the shell link object.
#include <cstdint>
#include <string>
#include <string_view>

namespace zel::setup {

struct Shortcut {
  std::string target;
  std::string description;
  // As IShellLink::SetHotkey takes it: the virtual key in the low byte, the
  // HOTKEYF_ modifier bits in the high byte.
  std::uint16_t hot_key = 0;
  std::string working_folder;
  friend bool operator==(const Shortcut&, const Shortcut&) = default;
};

class ShellLinks {
 public:
  virtual ~ShellLinks() = default;
  // Creates the shell link object, sets the shortcut's fields and saves it
  // to `link_path` (converted from the ANSI code page). False when the
  // object cannot be created or the file cannot be saved.
  virtual bool save_shortcut(const Shortcut& shortcut, std::string_view link_path) = 0;
};

}  // namespace zel::setup
