#pragma once
// The folders of the machine Setup runs on, the NT layout flag, and the
// folder each folder code names, when copying and when removing.
#include <cstdint>
#include <string>
#include <string_view>

#include "setup/install/install_rows.h"
#include "setup/platform/system_info.h"

namespace zel::setup {

struct MachineFolders {
  std::string windows;  // GetWindowsDirectoryA
  std::string system;   // GetSystemDirectoryA
  std::string inf;      // windows + "\INF"
  // False on Windows 98 and Me, true on 95 and the NT family: it picks the
  // driver folder when removing and the registry layout of the device
  // clean-up.
  bool nt_layout = true;
};

// From GetVersion's result v: minor = bits 8-15, top = bits 24-31; false when
// (minor = 10 and top != 5) or (minor = 90 and top = 0xC0).
bool nt_layout_flag(std::uint32_t version);

MachineFolders read_machine_folders(SystemInfo& system);

// The language of the system folder's USER.EXE, {0, 0} when it cannot be read.
FileLanguage user_exe_language(SystemInfo& system, const MachineFolders& folders);

// The target folder of a folder code in the copy step.
std::string copy_folder(FolderCode code, const MachineFolders& folders, std::string_view install_folder);
// The folder of a folder code when removing: as when copying, except that the
// drivers folder is system + "32\Drivers" without the NT layout.
std::string removal_folder(FolderCode code, const MachineFolders& folders, std::string_view install_folder);

// folder + "\" + name: every path Setup builds is made so, also from a bare
// drive ("D:" + "\" + name).
std::string path_in(std::string_view folder, std::string_view name);

}  // namespace zel::setup
