/*
 * Builds the program manager command strings from the file table and sends them over one connect
 * and disconnect pair.
 */
#include "setup/install/program_group.h"

#include "setup/install/machine_folders.h"
#include "setup/install/product_names.h"

namespace zel::setup {

std::vector<std::string> program_group_commands(GroupMode mode, std::span<const FileEntry> table,
                                                std::string_view install_folder) {
  const std::string group(kProductName);
  // Delete mode ignores the table and the install folder.
  if (mode == GroupMode::kDelete) return {"[DeleteGroup (" + group + ")]"};
  std::vector<std::string> commands{"[CreateGroup (" + group + ")]"};
  for (const FileEntry& row : table) {
    // Rows without a group item and kDoNotCopy rows add nothing; with kInstallFiles and "C:\Inst"
    // this yields three items, e.g. [AddItem ("C:\Inst\ZEL.exe", ...)] with the row's group item
    // left unquoted.
    if (row.group_item.empty() || row.group_item == kDoNotCopy) continue;
    commands.push_back("[AddItem (\"" + path_in(install_folder, row.target_name) + "\", " +
                       std::string(row.group_item) + ")]");
  }
  return commands;
}

void update_program_group(ProgramManager& program_manager, GroupMode mode, std::span<const FileEntry> table,
                          std::string_view install_folder) {
  program_manager.connect();
  for (const std::string& command : program_group_commands(mode, table, install_folder)) {
    program_manager.execute(command);
  }
  program_manager.disconnect();
}

}  // namespace zel::setup
