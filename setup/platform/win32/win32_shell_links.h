#pragma once
// Shortcuts through the shell link object (IShellLinkA, IPersistFile).
#include "setup/platform/shell_links.h"

namespace zel::setup::win32 {

class Win32ShellLinks final : public ShellLinks {
 public:
  bool save_shortcut(const Shortcut& shortcut, std::string_view link_path) override;
};

}  // namespace zel::setup::win32
