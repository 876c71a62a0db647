#pragma once
// Windows paths mapped into a host folder: "C:\Program Files\Tessaro" is
// <root>/c/Program Files/Tessaro. Each name is matched without regard to case
// against what the host folder already holds, so "C:\WINDOWS\win.ini" and
// "c:\windows\WIN.INI" reach the same file; a name not there yet keeps the
// caller's spelling.
#include <optional>
#include <string>
#include <string_view>

namespace zel::setup::sim {

class SimPaths {
 public:
  explicit SimPaths(std::string root) : root_(std::move(root)) {}

  const std::string& root() const { return root_; }

  // The host path of a full Windows path ("X:\..." or "X:"); nothing for any
  // other form.
  std::optional<std::string> host_path(std::string_view windows_path) const;

  // The path in one spelling for use as a map key: drive and names in lower
  // case, one "\" between names, none at the end.
  static std::optional<std::string> key(std::string_view windows_path);

  // The Windows path of a host path below the root (the inverse of
  // host_path, in the spelling found on the disk).
  std::string windows_path(std::string_view host_path) const;

 private:
  std::string root_;
};

}  // namespace zel::setup::sim
