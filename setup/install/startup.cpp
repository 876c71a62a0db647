/*
 * Decides at start-up what this run of Setup does, from the module file name and the command line,
 * and performs the checks each mode needs before the caller shows a window. start_setup fills a
 * StartResult whose folders and source folder later steps reuse; only run = true lets Setup
 * continue.
 */
#include "setup/install/startup.h"

#include "setup/install/directx_check.h"
#include "setup/install/relocation.h"
#include "setup/install/setup_strings.h"
#include "setup/platform/names.h"

namespace zel::setup {
namespace {

constexpr std::string_view kUninstallerName = "UNINSTAL";
constexpr std::string_view kObsoleteFilters[] = {"HTM1_REC.AX", "htmpeg2enc.ax"};
constexpr std::string_view kDirectXCaption = "DirectX Version:";

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Strips the folder (after either kind of slash) and only the last extension: "D:\DISK1\SETUP.EXE"
// gives "SETUP", "a.b.exe" gives "a.b".
std::string_view base_name(std::string_view path) {
  const std::size_t slash = path.find_last_of("\\/");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? name : name.substr(0, dot);
}

// Returns false, but start_setup drops it through the comma operator and returns start, whose run
// is still false.
bool tell(SetupPlatform& platform, std::uint32_t text_id) {
  platform.message_boxes.show(
      {platform.strings.load(text_id), std::string(kDirectXCaption), mb::kOk | mb::kIconInformation});
  return false;
}

}  // namespace

ModeChoice choose_mode(std::string_view program_path, std::string_view command_line) {
  if (!same_name(base_name(program_path), kUninstallerName)) return {SetupMode::kInstall, {}};
  std::string_view argument = trimmed(command_line);
  // One pair of surrounding quotes is removed and the inside trimmed again: ' "C:\Program
  // Files\Inst" ' gives C:\Program Files\Inst; a lone quote stays.
  if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"') {
    argument = trimmed(argument.substr(1, argument.size() - 2));
  }
  if (argument.empty()) return {SetupMode::kRelocateUninstaller, {}};
  return {SetupMode::kUninstall, std::string(argument)};
}

std::string source_folder_of(std::string_view program_path) {
  const std::size_t slash = program_path.find_last_of('\\');
  // Only backslashes split here, and a path with none gives an empty folder.
  return std::string(slash == std::string_view::npos ? std::string_view() : program_path.substr(0, slash));
}

void unregister_obsolete_filters(Processes& processes, const MachineFolders& folders) {
  for (std::string_view filter : kObsoleteFilters) {
    // The command is built with path_in, so it reads system + "\regsvr32 -u -s " + system +
    // "\HTM1_REC.AX".
    processes.win_exec(path_in(folders.system, "regsvr32 -u -s " + path_in(folders.system, filter)),
                       ShowCommand::kHide);
  }
}

StartResult start_setup(SetupPlatform& platform, std::string_view command_line) {
  StartResult start;
  start.folders = read_machine_folders(platform.system);
  unregister_obsolete_filters(platform.processes, start.folders);
  const std::string program = platform.system.module_file_name();
  start.source_folder = source_folder_of(program);
  start.mode = choose_mode(program, command_line);
  switch (start.mode.mode) {
    case SetupMode::kRelocateUninstaller:
      // The relocation result is ignored; run stays false, so this process ends whether or not the
      // copy was started.
      relocate_uninstaller(platform, start.folders, program, start.source_folder);
      return start;
    case SetupMode::kUninstall:
      start.run = true;
      return start;
    case SetupMode::kInstall:
      if (probe_directx(platform.directx, platform.system) < kDirectXComplete) {
        return tell(platform, string_id::kNeedsDirectX), start;
      }
      if (!directx9_present(platform.registry)) return tell(platform, string_id::kNeedsDirectX9), start;
      start.run = true;
      return start;
  }
  return start;
}

}  // namespace zel::setup
