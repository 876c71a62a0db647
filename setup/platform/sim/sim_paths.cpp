#include "setup/platform/sim/sim_paths.h"

#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "setup/platform/names.h"

namespace zel::setup::sim {
namespace {

// The drive letter and the names of a full path; nothing for another form.
// "." names are dropped and ".." goes up, as the platform resolves them.
std::optional<std::pair<char, std::vector<std::string>>> split(std::string_view path) {
  if (path.size() < 2 || path[1] != ':' || !std::isalpha(static_cast<unsigned char>(path[0]))) return std::nullopt;
  std::vector<std::string> names;
  std::string name;
  auto flush = [&] {
    if (name == "..") {
      // ".." at the drive root is dropped: "C:\..\x" gives c: and x.
      if (!names.empty()) names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.push_back(name);
    }
    name.clear();
  };
  for (char c : path.substr(2)) {
    if (c == '\\' || c == '/') {
      flush();
    } else {
      name += c;
    }
  }
  flush();
  return std::pair{static_cast<char>(std::tolower(static_cast<unsigned char>(path[0]))), names};
}

}  // namespace

std::optional<std::string> SimPaths::host_path(std::string_view windows_path) const {
  const auto parts = split(windows_path);
  if (!parts) return std::nullopt;
  std::string host = root_ + "/" + parts->first;
  for (const std::string& name : parts->second) {
    std::string found = name;
    std::error_code ec;
    // An exact match is tried first; only otherwise are the entries listed. Once a folder is
    // missing, the listing with ec yields nothing, so the rest of the names keep the caller's
    // spelling.
    if (std::filesystem::exists(host + "/" + name, ec)) {
      host += "/" + name;
      continue;
    }
    for (const auto& entry : std::filesystem::directory_iterator(host, ec)) {
      const std::string existing = entry.path().filename().string();
      if (lower_case(existing) == lower_case(name)) {
        found = existing;
        break;
      }
    }
    host += "/" + found;
  }
  return host;
}

std::optional<std::string> SimPaths::key(std::string_view windows_path) {
  const auto parts = split(windows_path);
  if (!parts) return std::nullopt;
  std::string key(1, parts->first);
  key += ':';
  for (const std::string& name : parts->second) key += "\\" + lower_case(name);
  return key;
}

std::string SimPaths::windows_path(std::string_view host_path) const {
  // Expects root_ plus "/" at the start; the drive comes back upper case: <root>/c/Windows gives
  // C:\Windows.
  std::string_view rest = host_path.substr(root_.size() + 1);
  std::string out(1, static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0]))));
  out += ':';
  for (char c : rest.substr(1)) out += c == '/' ? '\\' : c;
  return out;
}

}  // namespace zel::setup::sim
