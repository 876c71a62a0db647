#include "setup/install/relocation.h"

#include <string>

#include "setup/install/product_names.h"
#include "setup/install/setup_strings.h"

namespace zel::setup {
namespace {

constexpr std::string_view kCopyName = "uninstal.exe";
// The copy is started by this name, without extension.
constexpr std::string_view kCopyCommand = "uninstal";

}  // namespace

RelocationEnd relocate_uninstaller(SetupPlatform& platform, const MachineFolders& folders,
                                   std::string_view program_path, std::string_view source_folder) {
  const std::string question =
      format_text(platform.strings.load(string_id::kConfirmRemoval), {kProductName, kProductName});
  const Answer answer = platform.message_boxes.show({question, platform.strings.load(string_id::kConfirmRemovalCaption),
                                                     mb::kOkCancel | mb::kIconQuestion | mb::kDefaultButton2});
  if (answer != Answer::kOk) return RelocationEnd::kDeclined;
  // The running program's own file, read whole: a copy cut short would be a
  // broken uninstaller.
  const auto program = platform.files.read_file(program_path);
  if (!program || !platform.files.write_file(path_in(folders.windows, kCopyName), *program)) {
    return RelocationEnd::kCopyFailed;
  }
  platform.processes.win_exec(path_in(folders.windows, kCopyCommand) + " " + std::string(source_folder),
                              ShowCommand::kHide);
  return RelocationEnd::kStarted;
}

}  // namespace zel::setup
