#include "setup/uninstall/registry_cleaner.h"

#include <array>

#include "setup/install/machine_folders.h"
#include "setup/uninstall/uninstall_keys.h"

namespace zel::setup {
namespace {

constexpr RegRoot kHklm = RegRoot::kLocalMachine;
constexpr std::array<std::string_view, 3> kControlSets = {
    "SYSTEM\\CurrentControlSet", "SYSTEM\\ControlSet001", "SYSTEM\\ControlSet002"};
// The search and delete looks at subkeys 0 to this.
constexpr std::uint32_t kLastSearchedIndex = 200;

}  // namespace

std::span<const std::string_view> RegistryCleaner::control_sets() const {
  return std::span<const std::string_view>(kControlSets).first(nt_layout_ ? kControlSets.size() : 1);
}

bool RegistryCleaner::delete_tree(RegRoot root, std::string_view path) {
  // No test that the key can be opened first: a protected key cannot be
  // opened with full access until its access control is replaced.
  // A subkey that resists stays at its index: the walk steps past it.
  std::uint32_t index = 0;
  while (const std::optional<std::string> name = registry_.subkey_name(root, path, index)) {
    if (!delete_tree(root, path_in(path, *name))) ++index;
  }
  registry_.grant_everyone_full_access(root, path);
  return delete_key(root, path);
}

bool RegistryCleaner::delete_key(RegRoot root, std::string_view path) {
  if (registry_.delete_key(root, path)) return true;
  // A key that is not there is not a failure.
  if (registry_.open_key(root, path)) ++failed_deletions_;
  return false;
}

std::optional<std::string> RegistryCleaner::subkey(RegRoot root, std::string_view path, std::uint32_t index) {
  return registry_.subkey_name(root, path, index);
}

void RegistryCleaner::search_and_delete(RegRoot root, std::string_view base, std::string_view value_name,
                                        std::string_view text) {
  std::uint32_t index = 0;
  while (index <= kLastSearchedIndex) {
    const std::optional<std::string> name = subkey(root, base, index);
    if (!name) return;
    const std::string key = path_in(base, *name);
    // The next subkey moves into the place of a deleted one.
    if (read_registry_text(registry_, root, key, value_name) == text && delete_tree(root, key)) continue;
    ++index;
  }
}

void RegistryCleaner::delete_matching_instances(std::string_view base, std::string_view value_key_suffix,
                                                std::string_view value_name, std::string_view name) {
  for (std::uint32_t i = 0;; ++i) {
    const std::optional<std::string> group = subkey(kHklm, base, i);
    if (!group) return;
    const std::string group_key = path_in(base, *group);
    for (std::uint32_t j = 0;; ++j) {
      const std::optional<std::string> instance = subkey(kHklm, group_key, j);
      if (!instance) break;
      const std::string key = path_in(group_key, *instance);
      if (read_registry_text(registry_, kHklm, key + std::string(value_key_suffix), value_name) == name) {
        delete_tree(kHklm, key);
      }
    }
  }
}

void RegistryCleaner::device_interface_search(std::string_view name) {
  for (std::string_view control_set : control_sets()) {
    delete_matching_instances(path_in(control_set, "Control\\DeviceClasses"), keys::kInterfaceParameters,
                              keys::kFriendlyNameValue, name);
  }
}

void RegistryCleaner::device_class_search(std::string_view name) {
  const std::string_view class_tree = nt_layout_ ? "Control\\Class" : "Services\\Class";
  for (std::string_view control_set : control_sets()) {
    delete_matching_instances(path_in(control_set, class_tree), "", keys::kDriverDescValue, name);
  }
}

}  // namespace zel::setup
