/*
 * Replaces the installed skin bitmaps in two passes: every folder is cleared first, then every
 * folder is refilled from the source.
 */
#include "setup/install/skin_refresh.h"

#include <string>

#include "setup/install/install_tables.h"
#include "setup/install/machine_folders.h"

namespace zel::setup {

void refresh_skins(FileSystem& files, std::string_view source_folder, std::string_view install_folder) {
  for (std::string_view folder : kSkinFolders) {
    // Folder names carry their own backslash, so "C:\Inst" + "\panelbmp1" gives
    // "C:\Inst\panelbmp1".
    const std::string installed = std::string(install_folder) + std::string(folder);
    for (std::string_view name : kSkinBitmaps) files.set_attributes(path_in(installed, name), file_attribute::kNormal);
    for (std::string_view name : kSkinBitmaps) files.delete_file(path_in(installed, name));
  }
  for (std::string_view folder : kSkinFolders) {
    const std::string source = std::string(source_folder) + std::string(folder);
    const std::string installed = std::string(install_folder) + std::string(folder);
    // Results of copy_file are ignored, so a bitmap whose copy fails stays absent after the
    // deletion pass.
    for (std::string_view name : kSkinBitmaps) files.copy_file(path_in(source, name), path_in(installed, name));
  }
}

}  // namespace zel::setup
