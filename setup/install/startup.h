#pragma once
// Setup's start: what the program does is decided by its own file name and
// its command line, in this order:
//  1. the NT layout flag (in the machine's folders);
//  2. the two obsolete filters unregistered, hidden, in every mode;
//  3. the source folder, the program's folder;
//  4. the mode: "UNINSTAL" without an argument relocates the uninstaller and
//     ends; "UNINSTAL" with one uninstalls that folder; any other name
//     installs, after the DirectX probe and the DirectX 9 check, each of
//     which ends Setup with its message when it fails;
//  5. the background window (the caller's part).
#include <string>
#include <string_view>

#include "setup/install/machine_folders.h"
#include "setup/platform/setup_platform.h"

namespace zel::setup {

enum class SetupMode { kInstall, kUninstall, kRelocateUninstaller };

struct ModeChoice {
  SetupMode mode = SetupMode::kInstall;
  // The uninstaller's argument without quotes or surrounding blanks.
  std::string install_folder;
};

ModeChoice choose_mode(std::string_view program_path, std::string_view command_line);

// The program's folder without a trailing "\": "D:\DISK1" for
// "D:\DISK1\SETUP.EXE", "D:" for "D:\SETUP.EXE".
std::string source_folder_of(std::string_view program_path);

// regsvr32 -u -s for "HTM1_REC.AX" and "htmpeg2enc.ax", started hidden.
void unregister_obsolete_filters(Processes& processes, const MachineFolders& folders);

struct StartResult {
  // Whether to create the background window and run (false: Setup ends).
  bool run = false;
  ModeChoice mode;
  std::string source_folder;
  MachineFolders folders;
};

StartResult start_setup(SetupPlatform& platform, std::string_view command_line);

}  // namespace zel::setup
