#pragma once
// Removing files at uninstall: one path by the delete-a-file rule, the rows
// of the uninstall file table, the skin folders, the install folder when it
// is empty, and the oem INF files of the card's drivers. Every failure is
// swallowed; each removal goes on to its end.
#include <string_view>

#include "setup/install/machine_folders.h"
#include "setup/platform/setup_platform.h"
#include "setup/uninstall/status_steps.h"

namespace zel::setup {

// A path whose attributes are exactly "directory" is removed as a folder
// (only when empty); anything else has its read-only bit cleared first. Then
// the path is removed as a file.
void delete_a_file(FileSystem& files, std::string_view path);

// Each row of the uninstall file table in its folder (the install folder for
// the install folder's code), with a "Deleting\n" + path status step also
// for a file that is not there.
void remove_installed_files(FileSystem& files, const MachineFolders& folders, std::string_view install_folder,
                            StatusSteps& status);

// The thirteen bitmaps of each skin folder under win.ini [AP]
// 222APDirectory, made writable and deleted, then the three folders when
// they are empty. Nothing when [AP] names no folder.
void remove_skin_folders(FileSystem& files, ProfileStore& win_ini);

// The install folder, when nothing is left in it, after the current folder
// has moved to its drive's root.
void remove_install_folder(FileSystem& files, std::string_view install_folder);

// oem0.inf to oem99.inf in the INF folder whose [Strings] `key` is exactly
// `text`: first all their ".PNF" files, then the ".inf" files themselves.
void remove_oem_infs_by_strings_key(SetupPlatform& platform, const MachineFolders& folders, std::string_view key,
                                    std::string_view text, UninstallView& view);

// oem0.inf to oem99.inf whose [Manufacturer] Supplier contains `supplier`
// anywhere. An empty supplier (its string not loaded) matches nothing.
void remove_oem_infs_by_supplier(SetupPlatform& platform, const MachineFolders& folders,
                                 std::string_view supplier);

}  // namespace zel::setup
