#pragma once
// The registry primitives of the device clean-up: key tree deletion with the
// key's access control opened first, a search that deletes the subkeys whose
// text value matches, and the two-level walks through the device interface
// and device class trees of each control set.
//
// Every walk ends, also when a key resists deletion: the walk steps past it
// and the key is counted in failed_deletions().
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "setup/platform/registry.h"

namespace zel::setup {

class RegistryCleaner {
 public:
  RegistryCleaner(Registry& registry, bool nt_layout) : registry_(registry), nt_layout_(nt_layout) {}

  // "SYSTEM\CurrentControlSet", "SYSTEM\ControlSet001", "SYSTEM\ControlSet002"
  // with the NT layout; the first alone without it.
  std::span<const std::string_view> control_sets() const;
  bool nt_layout() const { return nt_layout_; }

  // Deletes the key with everything below it, each key's access control
  // replaced by one that lets everyone do everything just before the key is
  // deleted. True when the key is gone; false when it was not there or
  // resisted (then what could go has gone).
  bool delete_tree(RegRoot root, std::string_view path);
  // Deletes a key without subkeys; a key that is there and resists counts.
  bool delete_key(RegRoot root, std::string_view path);
  // The name of subkey `index`, or nothing.
  std::optional<std::string> subkey(RegRoot root, std::string_view path, std::uint32_t index);
  // The subkeys 0 to 200 of `base` whose value `value_name` is exactly `text`
  // are deleted as trees; after a deletion the search stays on its index.
  void search_and_delete(RegRoot root, std::string_view base, std::string_view value_name, std::string_view text);
  // In every control set: the device interfaces whose
  // "#GLOBAL\Device Parameters" FriendlyName is exactly `name`.
  void device_interface_search(std::string_view name);
  // In every control set's class tree (Control\Class, or Services\Class
  // without the NT layout): the instances whose DriverDesc is exactly `name`.
  void device_class_search(std::string_view name);

  // Keys that were there and could not be deleted.
  int failed_deletions() const { return failed_deletions_; }

 private:
  void delete_matching_instances(std::string_view base, std::string_view value_key_suffix,
                                 std::string_view value_name, std::string_view name);

  Registry& registry_;
  bool nt_layout_;
  int failed_deletions_ = 0;
};

}  // namespace zel::setup
