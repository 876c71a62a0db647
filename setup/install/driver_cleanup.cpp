/*
 * Deletes a previous driver's device keys and the class keys they name, then the files of the
 * driver INF table, ignoring every failure on the way.
 */
#include "setup/install/driver_cleanup.h"

#include <string>

#include "setup/install/install_keys.h"
#include "setup/install/install_tables.h"

namespace zel::setup {
namespace {

// Both values are read into 32-byte buffers.
constexpr std::size_t kValueBuffer = 32;
constexpr int kDeviceKeys = 10;
// The class key is named by the Driver value's last four characters.
constexpr std::size_t kClassNameLength = 4;

}  // namespace

void clean_up_old_driver(Registry& registry, FileSystem& files, const MachineFolders& folders) {
  const RegRoot root = kDriverCleanupKey.root;
  for (int i = 0; i < kDeviceKeys; ++i) {
    // Builds the names ending "\0000" to "\0009"; the fixed "000" covers only single-digit
    // indexes.
    const std::string device = std::string(kDriverCleanupKey.key_path) + "\\000" + std::to_string(i);
    if (!registry.open_key(root, device)) continue;
    const auto id = read_registry_text(registry, root, device, keys::kHardwareIdValue, kValueBuffer);
    // A missing value, or any other ID, leaves this device key in place.
    if (id != keys::kOldDriverHardwareId) continue;
    if (const auto driver = read_registry_text(registry, root, device, keys::kDriverValue, kValueBuffer)) {
      // Example: a Driver value ending "0012" names the class key "0012"; a value of four
      // characters or fewer is used whole.
      const std::size_t from = driver->size() > kClassNameLength ? driver->size() - kClassNameLength : 0;
      registry.delete_key(root, std::string(keys::kOldDriverClass) + "\\" + driver->substr(from));
    }
    // The device key is deleted even when it has no Driver value.
    registry.delete_key(root, device);
  }
  for (const FileEntry& row : kDriverInfFiles) {
    files.delete_file(path_in(removal_folder(row.folder, folders, ""), row.target_name));
  }
}

}  // namespace zel::setup
