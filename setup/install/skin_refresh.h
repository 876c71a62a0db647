#pragma once
// The skin refresh after the copy: the thirteen bitmaps of each skin folder
// in the install folder are made writable and deleted, then copied afresh
// from the same folders under the source folder, so read-only bitmaps of an
// earlier install are replaced too. Every failure is ignored.
#include <string_view>

#include "setup/platform/files.h"

namespace zel::setup {

void refresh_skins(FileSystem& files, std::string_view source_folder, std::string_view install_folder);

}  // namespace zel::setup
