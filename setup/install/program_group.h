#pragma once
// The program group "Tessaro", made or deleted through the program manager.
// Create mode: "[CreateGroup (Tessaro)]", then one "[AddItem ("path", item)]"
// for each row of the table with a group item, the path quoted, in table
// order. Delete mode: "[DeleteGroup (Tessaro)]". The commands are sent even
// when the connection failed (they then do nothing); no result is checked.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "setup/install/install_rows.h"
#include "setup/platform/program_manager.h"

namespace zel::setup {

enum class GroupMode { kCreate, kDelete };

// The commands, in the order they are sent.
std::vector<std::string> program_group_commands(GroupMode mode, std::span<const FileEntry> table,
                                                std::string_view install_folder);

void update_program_group(ProgramManager& program_manager, GroupMode mode, std::span<const FileEntry> table,
                          std::string_view install_folder);

}  // namespace zel::setup
