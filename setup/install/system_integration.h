#pragma once
// The changes Setup makes to the system after copying, each a short step that
// ignores its failures and shows nothing. The install sequence calls them in
// this order, with the "creating icons" note shown between
// announce_installation and register_installation.
#include <span>
#include <string_view>

#include "setup/install/install_rows.h"
#include "setup/install/machine_folders.h"
#include "setup/platform/setup_platform.h"

namespace zel::setup {

// HKLM Run value "ZTRemote" = system folder + "\remote.exe", and the agent
// started hidden; neither when the Run key cannot be made.
void register_remote_agent(Registry& registry, Processes& processes, const MachineFolders& folders);

// "Tessaro.lnk" in the folder of the "Desktop" Shell Folders value: install
// folder + "\zel.exe", description "Tessaro", hot key Alt+F5, working folder
// the install folder. Nothing without the Desktop value.
void create_desktop_shortcut(Registry& registry, ShellLinks& shell_links, std::string_view install_folder);

// win.ini [AP]: the install folder and the two INI file names, for the panel.
void write_panel_entries(ProfileStore& win_ini, std::string_view install_folder);

// HKEY_USERS\.Default\Software\Zentavio "ZentavioSuite" = install folder +
// "\ZEL.EXE".
void write_default_profile_value(Registry& registry, std::string_view install_folder);

// regsvr32 /s for the seven filters, started hidden; nothing waits for them.
void register_filters(Processes& processes, const MachineFolders& folders);

// The remote agent and the scheduler (its path quoted), started visible.
void start_companions(Processes& processes, const MachineFolders& folders, std::string_view install_folder);

// "AspectRatio" = 0 under both decoder keys.
void write_decoder_aspect_ratios(Registry& registry);

// Each row written into its key (made when missing); kMyDir becomes the
// scheduler's quoted path in the install folder.
void apply_registry_table(Registry& registry, std::span<const RegEntry> table, std::string_view install_folder);

// Steps 1 to 4 after the copy: remote agent, shortcut, win.ini, default profile.
void announce_installation(SetupPlatform& platform, const MachineFolders& folders, std::string_view install_folder);
// Steps 5 to 9: program group, filters, companion starts, decoder values,
// the install registry table.
void register_installation(SetupPlatform& platform, const MachineFolders& folders, std::string_view install_folder);

// The seven DirectShow filters, registered in this order.
extern const std::string_view kFilterFiles[7];

}  // namespace zel::setup
