/*
 * Deletes the uninstall's files, folders and oem INF files through the FileSystem and Profiles
 * interfaces; the removal calls' results are never looked at. delete_a_file is the shared step
 * used by the file table loop and the strings-key INF removal. The supplier removal and the skin
 * folders reset attributes and delete on their own. The INF helpers decide each oem<n>.inf by a
 * text read from it as a profile.
 */
#include "setup/uninstall/file_removal.h"

#include <string>

#include "panel/tuning/settings_keys.h"
#include "setup/install/install_tables.h"
#include "setup/uninstall/uninstall_keys.h"
#include "setup/uninstall/uninstall_tables.h"

namespace zel::setup {
namespace {

// oem0 to oem99 in the INF folder.
constexpr int kOemInfCount = 100;
// INF keys are read into 256-character buffers.
constexpr std::size_t kInfTextBuffer = 256;

// For number 7 and ".PNF" this gives oem7.PNF inside the INF folder.
std::string oem_file(const MachineFolders& folders, int number, std::string_view extension) {
  return path_in(folders.inf, "oem" + std::to_string(number) + std::string(extension));
}

// Reads at most 256 characters with an empty default; each call opens the profile again.
std::string inf_text(Profiles& profiles, const std::string& path, std::string_view section, std::string_view key) {
  return profiles.open_profile(path)->read_text(section, key, "", kInfTextBuffer);
}

}  // namespace

void delete_a_file(FileSystem& files, std::string_view path) {
  const std::optional<std::uint32_t> attributes = files.read_attributes(path);
  // Only the low byte is compared, and it must equal the directory bit alone, so a folder that is
  // also hidden or read-only takes the file branch. The file delete below runs in both cases.
  if (attributes && (*attributes & 0xFFu) == file_attribute::kDirectory) {
    files.remove_folder(path);
  } else {
    // Setting the attributes to archive alone drops a read-only bit that would block the delete.
    files.set_attributes(path, file_attribute::kArchive);
  }
  files.delete_file(path);
}

void remove_installed_files(FileSystem& files, const MachineFolders& folders, std::string_view install_folder,
                            StatusSteps& status) {
  for (const FileEntry& row : kUninstallFiles) {
    const std::string path = path_in(removal_folder(row.folder, folders, install_folder), row.target_name);
    delete_a_file(files, path);
    // The step follows the delete whether or not the file existed, so each of the 18 rows counts.
    status.step("Deleting\n" + path);
    status.view().dispatch_pending();
  }
}

void remove_skin_folders(FileSystem& files, ProfileStore& win_ini) {
  const settings::TextKey& key = settings::win_ini::kInstallDirectory;
  const std::string skin_root = win_ini.read_text(key.section, key.name, key.fallback, key.buffer_size);
  // Without it the paths would name folders at the root of the current drive.
  if (skin_root.empty()) return;
  for (std::string_view folder : kSkinFolders) {
    const std::string skin_folder = skin_root + std::string(folder);
    for (std::string_view bitmap : kSkinBitmaps) {
      // Every bitmap of a folder is made writable before any is deleted, and no folder is removed
      // until all folders' files are gone.
      files.set_attributes(path_in(skin_folder, bitmap), file_attribute::kNormal);
    }
    for (std::string_view bitmap : kSkinBitmaps) files.delete_file(path_in(skin_folder, bitmap));
  }
  for (std::string_view folder : kSkinFolders) files.remove_folder(skin_root + std::string(folder));
}

void remove_install_folder(FileSystem& files, std::string_view install_folder) {
  if (install_folder.empty()) return;
  // For "D:\Tessaro" the current folder becomes "D:\", so it is no longer inside the folder being
  // removed.
  files.change_directory(std::string(1, install_folder.front()) + ":\\");
  files.remove_folder(install_folder);
}

void remove_oem_infs_by_strings_key(SetupPlatform& platform, const MachineFolders& folders, std::string_view key,
                                    std::string_view text, UninstallView& view) {
  // The precompiled files go while their INF files can still be read.
  for (std::string_view extension : {".PNF", ".inf"}) {
    for (int i = 0; i < kOemInfCount; ++i) {
      // The .inf is read again in each round: in the .PNF round it is still there to match, and in
      // the .inf round it is the file deleted.
      if (inf_text(platform.profiles, oem_file(folders, i, ".inf"), keys::kInfStringsSection, key) != text) continue;
      delete_a_file(platform.files, oem_file(folders, i, extension));
      view.dispatch_pending();
    }
  }
}

void remove_oem_infs_by_supplier(SetupPlatform& platform, const MachineFolders& folders,
                                 std::string_view supplier) {
  if (supplier.empty()) return;
  for (int i = 0; i < kOemInfCount; ++i) {
    const std::string path = oem_file(folders, i, ".inf");
    const std::string text = inf_text(platform.profiles, path, keys::kInfManufacturerSection, keys::kInfSupplierKey);
    if (text.find(supplier) == std::string::npos) continue;
    platform.files.set_attributes(path, file_attribute::kNormal);
    platform.files.delete_file(path);
  }
}

}  // namespace zel::setup
