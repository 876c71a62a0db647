#pragma once
// The work of the uninstall's progress page: made when the page is made
// (which fixes the status total), opened when the page opens (the desktop
// shortcut goes), run once from the page's timer. The removal, in order:
//  1. the schedule window asked to close, the scheduler's Run value, the TV
//     window closed, the panel and the remote agent destroyed, the remote
//     agent's Run value;
//  2. the seven filters unregistered, hidden, nothing waiting for them;
//  3. the class pass;
//  4. the files of the uninstall file table, the skin folders of win.ini
//     [AP], the install folder when empty;
//  5. the program group;
//  6. the card's oem INF files by their [Strings] keys;
//  7. the panel's and TV program's win.ini sections;
//  8. the Enum pass, the device-name passes and the uninstall registry table;
//  9. the page shows that it is done.
// Nothing is reported: whatever is missing is skipped, whatever resists is
// left, and the removal always reaches its end.
#include <string>
#include <string_view>

#include "setup/install/machine_folders.h"
#include "setup/platform/setup_platform.h"
#include "setup/uninstall/status_steps.h"

namespace zel::setup {

// The desktop shortcut "Tessaro.lnk", in the folder of the "Desktop" Shell
// Folders value; nothing without that value.
void remove_desktop_link(Registry& registry, FileSystem& files);

class UninstallRemoval {
 public:
  // `install_folder`: the uninstaller's argument.
  UninstallRemoval(SetupPlatform& platform, MachineFolders folders, std::string install_folder);

  // The page opened: the shortcut goes, the bar starts at 0.
  void open();
  // Once, with the page's view.
  void run(UninstallView& view);

  std::uint32_t total_steps() const { return total_; }
  std::uint32_t done_steps() const { return done_; }
  std::uint32_t percent() const { return percent_; }
  // Registry keys that were found and could not be deleted.
  int failed_registry_deletions() const { return failed_registry_deletions_; }

 private:
  void end_programs();

  SetupPlatform& platform_;
  MachineFolders folders_;
  std::string install_folder_;
  std::uint32_t total_;
  std::uint32_t done_ = 0;
  std::uint32_t percent_ = 0;
  int failed_registry_deletions_ = 0;
};

}  // namespace zel::setup
