#pragma once
// The uninstaller started without an argument (from the program group, in
// the install folder) cannot delete its own folder while it runs there. After
// the user confirms, it copies itself whole into the Windows folder as
// "uninstal.exe" and starts that copy hidden with the install folder as its
// argument; then this process ends. Nothing is started unless the whole copy
// was written.
#include <string_view>

#include "setup/install/machine_folders.h"
#include "setup/platform/setup_platform.h"

namespace zel::setup {

enum class RelocationEnd { kDeclined, kCopyFailed, kStarted };

RelocationEnd relocate_uninstaller(SetupPlatform& platform, const MachineFolders& folders,
                                   std::string_view program_path, std::string_view source_folder);

}  // namespace zel::setup
