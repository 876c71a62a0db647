#pragma once
// `CDestinationDlg` (132): shows the destination folder, lets the user pick
// another with the folder chooser (Browse), makes the folder and its three
// skin folders on Next, which ends the whole wizard with OK. Cancel asks
// `CExitSetupDlg`; leaving Setup removes the destination folder again when
// it is empty.
#include <cstdint>
#include <string>

#include "common/dialog/dialog_view.h"
#include "setup/install/machine_folders.h"
#include "setup/platform/files.h"
#include "setup/platform/folder_chooser.h"
#include "setup/platform/message_boxes.h"
#include "setup/platform/system_info.h"

namespace zel::setup {

// The chooser's hook: opens on the destination with "Tmp" in the hidden
// file-name field; on OK reads the path field (at most 259 characters) and
// checks it (check_chosen_folder), letting the chooser complete only for an
// existing folder.
class DestinationChooserHook final : public FolderChooserHook {
 public:
  DestinationChooserHook(FileSystem& files, MessageBoxes& boxes, std::string destination)
      : files_(files), boxes_(boxes), path_(std::move(destination)) {}

  void on_open(dialog::DialogView& chooser) override;
  bool on_ok(dialog::DialogView& chooser) override;
  // The path field as the last OK read it.
  const std::string& path() const { return path_; }

 private:
  FileSystem& files_;
  MessageBoxes& boxes_;
  std::string path_;
};

struct DestinationServices {
  SystemInfo& system;
  FileSystem& files;
  MessageBoxes& boxes;
  FolderChooser& chooser;
  dialog::DialogHost& host;
  MachineFolders folders;
};

class CDestinationDlg final : public dialog::DialogController {
 public:
  // The first proposal: initial_destination.
  explicit CDestinationDlg(DestinationServices services);

  void on_init(dialog::DialogView& view) override;
  // Browse; nothing else on the page acts.
  void on_command(dialog::DialogView& view, dialog::ControlId control, int notification) override;
  dialog::WizardMove on_wizard_next(dialog::DialogView& view) override;
  bool on_query_cancel(dialog::DialogView& view) override;

  const std::string& destination() const { return destination_; }
  // Whether the wizard ended through this page's Next.
  bool accepted() const { return accepted_; }

 private:
  DestinationServices services_;
  std::string destination_;
  bool accepted_ = false;
};

}  // namespace zel::setup
