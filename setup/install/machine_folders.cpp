/*
 * Reads the Windows and system folders once and turns folder codes into concrete paths, with
 * removal differing from copying only for the drivers folder.
 */
#include "setup/install/machine_folders.h"

namespace zel::setup {

bool nt_layout_flag(std::uint32_t version) {
  const std::uint32_t minor = (version >> 8) & 0xFFu;
  const std::uint32_t top = (version >> 24) & 0xFFu;
  // Both bytes are checked: 0x00000A04 has minor 10 and top 0, so the flag is false; 0x05000A04
  // has top 5 and stays true.
  return !((minor == 10 && top != 5) || (minor == 90 && top == 0xC0));
}

MachineFolders read_machine_folders(SystemInfo& system) {
  MachineFolders folders;
  folders.windows = system.windows_folder();
  folders.system = system.system_folder();
  folders.inf = path_in(folders.windows, "INF");
  folders.nt_layout = nt_layout_flag(system.version());
  return folders;
}

FileLanguage user_exe_language(SystemInfo& system, const MachineFolders& folders) {
  // A missing or unreadable USER.EXE falls back to the zero language, which language_variant maps
  // to the English source.
  return system.file_language(path_in(folders.system, "USER.EXE")).value_or(FileLanguage{});
}

std::string copy_folder(FolderCode code, const MachineFolders& folders, std::string_view install_folder) {
  switch (code) {
    case FolderCode::kWindows: return folders.windows;
    case FolderCode::kSystem: return folders.system;
    case FolderCode::kDrivers: return path_in(folders.system, "Drivers");
    case FolderCode::kInf: return folders.inf;
    case FolderCode::kInfOther: return path_in(folders.inf, "Other");
    case FolderCode::kInstall: return std::string(install_folder);
  }
  return std::string(install_folder);
}

std::string removal_folder(FolderCode code, const MachineFolders& folders, std::string_view install_folder) {
  // Example: system "C:\WINDOWS\SYSTEM" gives "C:\WINDOWS\SYSTEM32\Drivers", the suffix being
  // appended without a separator.
  if (code == FolderCode::kDrivers && !folders.nt_layout) return folders.system + "32\\Drivers";
  return copy_folder(code, folders, install_folder);
}

std::string path_in(std::string_view folder, std::string_view name) {
  std::string path(folder);
  path += '\\';
  path += name;
  return path;
}

}  // namespace zel::setup
