#pragma once
// The row formats of the tables compiled into Setup: one file (FileEntry) and
// one registry value or key (RegEntry), and the folder codes that place a
// file. Each table is a fixed array processed in array order.
#include <cstdint>
#include <string_view>

#include "setup/platform/registry.h"

namespace zel::setup {

// Where a row's file goes; see machine_folders.h for the folders.
enum class FolderCode : std::int32_t {
  kWindows = 0,
  kSystem = 1,
  kDrivers = 2,
  kInf = 3,
  kInfOther = 4,
  kInstall = 5,
};

// The group item that keeps a row out of the copy and the program group.
inline constexpr std::string_view kDoNotCopy = "DO NOT COPY";

struct FileEntry {
  std::string_view source_name;  // empty in removal tables
  std::string_view target_name;
  FolderCode folder = FolderCode::kInstall;
  // The program-group item's text; empty for none.
  std::string_view group_item;
  // Whether the copy dialog's "from" line ends with the source name.
  bool show_source_name = false;
};

struct RegEntry {
  RegRoot root = RegRoot::kLocalMachine;
  std::string_view key_path;
  // Empty in a removal row: the whole key tree goes.
  std::string_view value_name;
  // The data of a REG_SZ row; kMyDir stands for the scheduler's quoted path.
  std::string_view text;
  // The data of a REG_DWORD row.
  std::uint32_t number = 0;
  std::uint32_t type = reg_type::kNone;
};

// The token a text row holds for "\"" + install folder + "\RecSche.exe\"".
inline constexpr std::string_view kMyDir = "MYDIR";

}  // namespace zel::setup
