#pragma once
// The tables Setup installs from: the install file table, the skin file set,
// the driver INF table, the driver clean-up key and the install registry
// table.
#include <array>
#include <string_view>

#include "setup/install/install_rows.h"

namespace zel::setup {

extern const std::array<FileEntry, 19> kInstallFiles;

// The thirteen bitmaps of one skin folder, and the three skin folders, each
// under both the source folder and the install folder.
extern const std::array<std::string_view, 13> kSkinBitmaps;
extern const std::array<std::string_view, 3> kSkinFolders;  // "\panelbmp1" ...

// Removed before copying; only target name and folder code are used.
extern const std::array<FileEntry, 1> kDriverInfFiles;
// Only root and key path are used: the driver clean-up scans its subkeys.
extern const RegEntry kDriverCleanupKey;

extern const std::array<RegEntry, 1> kInstallRegistry;

}  // namespace zel::setup
