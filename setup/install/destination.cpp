/*
 * Proposes, checks and makes the install destination. initial_destination builds the proposal from
 * the environment and the Windows folder's drive. check_chosen_folder tests a typed folder first
 * by changing into it, then by making and removing it, and asks before making it for real.
 * make_destination_folders creates the folder and its skin folders.
 */
#include "setup/install/destination.h"

#include "setup/install/install_tables.h"
#include "setup/install/machine_folders.h"
#include "setup/install/product_names.h"

namespace zel::setup {
namespace {

constexpr std::string_view kProgramFiles = "%ProgramFiles%";
constexpr std::string_view kFallbackFolder = "C:";

std::string invalid_folder_text(std::string_view path) {
  return "The specified directory:\n\n'" + std::string(path) +
         "'\n\nis invalid, incomplete or write protected. Please type a full path with drive letter; for example "
         "'C:\\APPS'.";
}

std::string create_folder_text(std::string_view path) {
  return "The directory:\n\n'" + std::string(path) + "'\n\ndoes not exist. Do you want the directory to be created?";
}

}  // namespace

std::string initial_destination(SystemInfo& system) {
  const std::string expanded = system.expand_environment(kProgramFiles);
  // An empty value counts as undefined: "\Tessaro" names no drive.
  std::string destination =
      path_in(expanded != kProgramFiles && !expanded.empty() ? expanded : std::string(kFallbackFolder), kProductName);
  const std::string windows = system.windows_folder();
  // Only a drive letter is replaced; a network path keeps its form.
  if (destination.size() >= 2 && destination[1] == ':' && !windows.empty()) destination[0] = windows[0];
  return destination;
}

FolderCheck check_chosen_folder(FileSystem& files, MessageBoxes& boxes, std::string_view path) {
  const std::string caption(kSetupCaption);
  // Success also leaves the folder as the current directory, a side effect of the test.
  if (files.change_directory(path)) return FolderCheck::kAccept;
  if (!files.make_folder(path)) {
    boxes.show({invalid_folder_text(path), caption, mb::kOk | mb::kIconWarning});
    return FolderCheck::kStay;
  }
  // The make above was only a probe, so the folder is removed before the user is asked.
  files.remove_folder(path);
  if (boxes.show({create_folder_text(path), caption, mb::kYesNo | mb::kIconQuestion}) == Answer::kYes &&
      !files.make_folder(path)) {
    boxes.show({invalid_folder_text(path), caption, mb::kOk | mb::kIconWarning});
  }
  // Even after Yes makes the folder, the chooser stays open; the next OK finds the folder with
  // change_directory and accepts it.
  return FolderCheck::kStay;
}

void make_destination_folders(FileSystem& files, std::string_view destination) {
  files.make_folder(destination);
  // No separator is added here; each skin folder entry is appended to the destination as it
  // stands.
  for (std::string_view folder : kSkinFolders) files.make_folder(std::string(destination) + std::string(folder));
}

}  // namespace zel::setup
