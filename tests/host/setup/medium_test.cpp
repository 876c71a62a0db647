// The install medium holds exactly the source names of the install file table
// and the three skin folders of thirteen bitmaps; names ending in "_" are
// compressed (SZDD), the others are not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "setup/install/install_tables.h"

namespace zel::setup {
namespace {

#ifdef ZEL_MEDIUM_DIR
namespace fs = std::filesystem;

const fs::path kMedium = ZEL_MEDIUM_DIR;

std::set<std::string> names_in(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

bool compressed(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string magic(8, '\0');
  in.read(magic.data(), 8);
  return magic == std::string("SZDD\x88\xF0\x27\x33", 8);
}

TEST(InstallMedium, HoldsExactlyTheTablesSourceNamesAndTheSkins) {
  std::set<std::string> expected{"panelbmp1", "panelbmp2", "panelbmp3"};
  for (const FileEntry& row : kInstallFiles) expected.insert(std::string(row.source_name));
  std::set<std::string> found = names_in(kMedium);
  EXPECT_EQ(found, expected);

  for (const std::string& name : found) {
    if (name.rfind("panelbmp", 0) == 0) continue;
    EXPECT_EQ(compressed(kMedium / name), name.back() == '_') << name;
    EXPECT_GT(fs::file_size(kMedium / name), 0u) << name;
  }
  std::set<std::string> bitmaps(kSkinBitmaps.begin(), kSkinBitmaps.end());
  for (std::string_view folder : kSkinFolders) {
    EXPECT_EQ(names_in(kMedium / std::string(folder.substr(1))), bitmaps) << folder;
  }
}
#else
TEST(InstallMedium, NeedsTheWindowsBuild) { GTEST_SKIP() << "no Windows build, so no install medium"; }
#endif

}  // namespace
}  // namespace zel::setup
