/*
 * Applies the changes made after copying: registry values, the desktop shortcut, win.ini entries,
 * filter registration and companion starts. Each helper takes only the platform service it
 * touches, and the two public groupings fix their order from the SetupPlatform. Registry writes
 * create the key first and skip the value when that fails.
 */
#include "setup/install/system_integration.h"

#include <string>

#include "panel/tuning/settings_keys.h"
#include "setup/install/install_keys.h"
#include "setup/install/install_tables.h"
#include "setup/install/product_names.h"
#include "setup/install/program_group.h"

namespace zel::setup {
namespace {

constexpr std::string_view kRemoteAgent = "remote.exe";
// Started by this lower-case name, while the Run value uses kSchedulerRunName.
constexpr std::string_view kScheduler = "recsche.exe";
// The scheduler's name in its Run value.
constexpr std::string_view kSchedulerRunName = "RecSche.exe";
constexpr std::string_view kShortcutTarget = "zel.exe";
constexpr std::string_view kDefaultProfileTarget = "ZEL.EXE";
// Alt+F5: VK_F5 with HOTKEYF_ALT.
constexpr std::uint16_t kShortcutHotKey = 0x0474;

// Wraps text in double quotes without escaping quotes already inside it.
std::string quoted(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  out += text;
  out += '"';
  return out;
}

void write_text_value(Registry& registry, RegRoot root, std::string_view path, std::string_view name,
                      std::string_view text) {
  // The value is written only when create_key succeeds.
  if (registry.create_key(root, path)) registry.set_value(root, path, name, RegValue::text(text));
}

}  // namespace

const std::string_view kFilterFiles[7] = {"HTFileW.ax", "HTMpegAE.ax", "HTMpegAD.ax", "HTMpgMux.ax",
                                          "HTMpegVD.ax", "HT_Asyn.ax",  "HT_INVER.ax"};

void register_remote_agent(Registry& registry, Processes& processes, const MachineFolders& folders) {
  if (!registry.create_key(RegRoot::kLocalMachine, keys::kRun)) return;
  const std::string agent = path_in(folders.system, kRemoteAgent);
  registry.set_value(RegRoot::kLocalMachine, keys::kRun, keys::kRemoteAgentRunValue, RegValue::text(agent));
  // The agent is started hidden here and started again, visible, by start_companions later in the
  // same install.
  processes.win_exec(agent, ShowCommand::kHide);
}

void create_desktop_shortcut(Registry& registry, ShellLinks& shell_links, std::string_view install_folder) {
  // The desktop path comes from the current user's Shell Folders value, not from a fixed folder.
  const auto desktop = read_registry_text(registry, RegRoot::kCurrentUser, keys::kShellFolders, keys::kDesktopValue);
  if (!desktop) return;
  const Shortcut shortcut{path_in(install_folder, kShortcutTarget), std::string(kProductName), kShortcutHotKey,
                          std::string(install_folder)};
  shell_links.save_shortcut(shortcut, path_in(*desktop, kShortcutFileName));
}

void write_panel_entries(ProfileStore& win_ini, std::string_view install_folder) {
  namespace ap = settings::win_ini;
  // Section and value names are taken from settings::win_ini rather than spelled out here.
  win_ini.write_text(ap::kInstallDirectory.section, ap::kInstallDirectory.name, install_folder);
  win_ini.write_text(ap::kPanelIniFile.section, ap::kPanelIniFile.name, ap::kPanelIniFileName);
  win_ini.write_text(ap::kSettingIniFile.section, ap::kSettingIniFile.name, ap::kSettingIniFileName);
}

void write_default_profile_value(Registry& registry, std::string_view install_folder) {
  write_text_value(registry, RegRoot::kUsers, keys::kDefaultProfile, keys::kDefaultProfileValue,
                   path_in(install_folder, kDefaultProfileTarget));
}

void register_filters(Processes& processes, const MachineFolders& folders) {
  for (std::string_view filter : kFilterFiles) {
    // Unlike the unregistration at start-up, the filter is named without a folder: the command
    // reads system + "\regsvr32 /s HTFileW.ax".
    processes.win_exec(path_in(folders.system, "regsvr32 /s " + std::string(filter)), ShowCommand::kHide);
  }
}

void start_companions(Processes& processes, const MachineFolders& folders, std::string_view install_folder) {
  processes.win_exec(path_in(folders.system, kRemoteAgent), ShowCommand::kShow);
  // Quoted: unquoted, a program at "C:\Program.exe" would be started for
  // "C:\Program Files\...".
  processes.win_exec(quoted(path_in(install_folder, kScheduler)), ShowCommand::kShow);
}

void write_decoder_aspect_ratios(Registry& registry) {
  // Each decoder key is made and written on its own, so one failing key does not stop the other.
  for (std::string_view key : keys::kDecoderKeys) {
    if (registry.create_key(RegRoot::kCurrentUser, key)) {
      registry.set_value(RegRoot::kCurrentUser, key, keys::kAspectRatioValue, RegValue::dword(0));
    }
  }
}

void apply_registry_table(Registry& registry, std::span<const RegEntry> table, std::string_view install_folder) {
  for (const RegEntry& row : table) {
    if (!registry.create_key(row.root, row.key_path)) continue;
    // Only kDword is tested; every other type, kString included, takes one of the text branches.
    if (row.type == reg_type::kDword) {
      registry.set_value(row.root, row.key_path, row.value_name, RegValue::dword(row.number));
    } else if (row.text == kMyDir) {
      registry.set_value(row.root, row.key_path, row.value_name,
                         RegValue::text(quoted(path_in(install_folder, kSchedulerRunName))));
    } else {
      registry.set_value(row.root, row.key_path, row.value_name, RegValue::text(row.text));
    }
  }
}

void announce_installation(SetupPlatform& platform, const MachineFolders& folders, std::string_view install_folder) {
  register_remote_agent(platform.registry, platform.processes, folders);
  create_desktop_shortcut(platform.registry, platform.shell_links, install_folder);
  // win.ini is reached through the platform's profile store rather than the registry.
  write_panel_entries(platform.profiles.win_ini(), install_folder);
  write_default_profile_value(platform.registry, install_folder);
}

void register_installation(SetupPlatform& platform, const MachineFolders& folders, std::string_view install_folder) {
  // The group items point into the install folder through the group item column of kInstallFiles.
  update_program_group(platform.program_manager, GroupMode::kCreate, kInstallFiles, install_folder);
  register_filters(platform.processes, folders);
  start_companions(platform.processes, folders, install_folder);
  write_decoder_aspect_ratios(platform.registry);
  // The table is written last, after the companions have already been started.
  apply_registry_table(platform.registry, kInstallRegistry, install_folder);
}

}  // namespace zel::setup
