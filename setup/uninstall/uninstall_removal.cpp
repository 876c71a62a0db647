/*
 * Carries out the whole removal. run builds the status steps and a RegistryCleaner, then calls the
 * program, file, INF, win.ini and registry passes in a fixed order. The same status object goes to
 * each pass, so the step count carries across them. Afterwards run copies the step count, percent
 * and failed registry deletions into its own fields and tells the view it is done.
 */
#include "setup/uninstall/uninstall_removal.h"

#include "setup/install/install_keys.h"
#include "setup/install/product_names.h"
#include "setup/install/program_group.h"
#include "setup/install/system_integration.h"
#include "setup/uninstall/device_passes.h"
#include "setup/uninstall/file_removal.h"
#include "setup/uninstall/registry_cleaner.h"
#include "setup/uninstall/uninstall_keys.h"
#include "setup/uninstall/uninstall_tables.h"

namespace zel::setup {
namespace {

// The Desktop value is read into a buffer of this many bytes.
constexpr std::size_t kDesktopBuffer = 260;

// Each filter file in the system folder is unregistered with regsvr32 /u /s, its window hidden.
void unregister_filters(Processes& processes, const MachineFolders& folders) {
  for (std::string_view filter : kFilterFiles) {
    processes.win_exec(path_in(folders.system, "regsvr32 /u /s " + std::string(filter)), ShowCommand::kHide);
  }
}

}  // namespace

void remove_desktop_link(Registry& registry, FileSystem& files) {
  const auto desktop =
      read_registry_text(registry, RegRoot::kCurrentUser, keys::kShellFolders, keys::kDesktopValue, kDesktopBuffer);
  if (desktop) files.delete_file(path_in(*desktop, kShortcutFileName));
}

UninstallRemoval::UninstallRemoval(SetupPlatform& platform, MachineFolders folders, std::string install_folder)
    : platform_(platform),
      folders_(std::move(folders)),
      install_folder_(std::move(install_folder)),
      total_(uninstall_status_total(folders_.nt_layout)) {}

void UninstallRemoval::open() {
  percent_ = 0;
  remove_desktop_link(platform_.registry, platform_.files);
}

void UninstallRemoval::end_programs() {
  // The four rows bind in table order. The scheduler's Run value goes right after its window is
  // asked to close; the remote agent's Run value goes after its window is destroyed.
  const auto [schedule, tv, panel, remote] = kWindowsToEnd;
  auto send = [&](const WindowToEnd& w) { platform_.windows.send_message(w.window_class, w.title, w.message); };
  send(schedule);
  platform_.registry.delete_value(RegRoot::kLocalMachine, keys::kRun, keys::kSchedulerRunValue);
  send(tv);
  send(panel);
  send(remote);
  platform_.registry.delete_value(RegRoot::kLocalMachine, keys::kRun, keys::kRemoteAgentRunValue);
}

void UninstallRemoval::run(UninstallView& view) {
  StatusSteps status(view, total_);
  RegistryCleaner cleaner(platform_.registry, folders_.nt_layout);

  end_programs();
  unregister_filters(platform_.processes, folders_);
  run_class_pass(cleaner, status);

  remove_installed_files(platform_.files, folders_, install_folder_, status);
  remove_skin_folders(platform_.files, platform_.profiles.win_ini());
  remove_install_folder(platform_.files, install_folder_);
  update_program_group(platform_.program_manager, GroupMode::kDelete, {}, "");
  for (const OemInfMatch& match : kOemInfStrings) {
    remove_oem_infs_by_strings_key(platform_, folders_, match.key, match.text, view);
  }
  ProfileStore& win_ini = platform_.profiles.win_ini();
  for (std::string_view section : kRemovedWinIniSections) win_ini.delete_section(section);

  run_enum_pass(platform_, folders_, cleaner, status);
  run_device_name_passes(cleaner, platform_.registry, status);

  // Copied out here because status and cleaner go out of scope when run ends.
  done_ = status.done();
  percent_ = status.percent();
  failed_registry_deletions_ = cleaner.failed_deletions();
  view.show_status("");
  view.show_completed();
}

}  // namespace zel::setup
