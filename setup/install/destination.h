#pragma once
// The destination folder of the install wizard: its first proposal, the
// check of a folder typed into the folder chooser, and the folders made on
// Next or removed on Exit Setup.
#include <string>
#include <string_view>

#include "setup/platform/files.h"
#include "setup/platform/message_boxes.h"
#include "setup/platform/system_info.h"

namespace zel::setup {

// %ProgramFiles% + "\Tessaro" ("C:\Tessaro" when it is not defined), on the
// drive of the Windows folder.
std::string initial_destination(SystemInfo& system);

enum class FolderCheck { kAccept, kStay };

// The chooser's OK with `path` in its path field: an existing folder is
// accepted (and becomes the current directory); a folder that can be made is
// offered for making (Yes makes it, and a second OK accepts it); anything
// else is reported as invalid. The chooser stays open but for an accept.
FolderCheck check_chosen_folder(FileSystem& files, MessageBoxes& boxes, std::string_view path);

// The destination and its three skin folders; failures (existing folders)
// are ignored.
void make_destination_folders(FileSystem& files, std::string_view destination);

}  // namespace zel::setup
