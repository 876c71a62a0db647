// The copy step over the install file table on the simulated machine: what
// lands where, what the dialog shows, DevCap.ini, the progress, the skin
// refresh, and the dialog's Cancel button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "setup/install/install_tables.h"
#include "tests/host/setup/setup_fixture.h"

namespace zel::setup::test {
namespace {

// Sorting lets the expected listing be built in table order and still equal listing(), whose lines
// the comparison below shows are in sorted order.
std::string sorted_lines(std::vector<std::string> lines) {
  std::sort(lines.begin(), lines.end());
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

// The install folder after a full copy: the table's code-5 files and the
// three refreshed skin folders.
std::string full_install_listing(std::size_t file_size) {
  std::vector<std::string> lines;
  // Only rows with FolderCode::kInstall land in the install folder; rows for other folder codes
  // are checked one by one in the test below.
  for (const FileEntry& row : kInstallFiles) {
    if (row.folder == FolderCode::kInstall) {
      lines.push_back(path_in(kInstall, row.target_name) + " " + std::to_string(file_size));
    }
  }
  for (std::string_view folder : kSkinFolders) {
    const std::string skin = std::string(kInstall) + std::string(folder);
    lines.push_back(skin + "\\");
    for (std::string_view name : kSkinBitmaps) {
      // Each refreshed skin bitmap holds "new " followed by its own name, so its size is 4 plus
      // the name's length; panel.bmp gives 4 + 9 = 13 bytes.
      lines.push_back(path_in(skin, name) + " " + std::to_string(std::string("new ").size() + name.size()));
    }
  }
  return sorted_lines(lines);
}

TEST(CopyStep, CopiesEveryRowOfTheTableIntoItsFolder) {
  SetupFixture f;
  ASSERT_EQ(f.copy(kInstallFiles), CopyEnd::kCompleted);

  EXPECT_EQ(f.machine.files.listing(kInstall), full_install_listing(f.bytes_per_file));
  for (const FileEntry& row : kInstallFiles) {
    // copy_folder resolves each row's folder code against the fixture's folders, so rows bound for
    // Windows or system folders are compared too, not just the install folder.
    const std::string target = path_in(copy_folder(row.folder, f.folders(), kInstall), row.target_name);
    EXPECT_EQ(f.machine.files.bytes(target), f.medium_bytes(row.source_name)) << target;
  }
  // DevCap.ini gets a [Path] section naming the install folder, with CRLF line ends.
  EXPECT_EQ(f.machine.files.bytes("C:\\WINDOWS\\DevCap.ini"), "[Path]\r\nPath=C:\\Program Files\\Tessaro\r\n");
  EXPECT_TRUE(f.machine.message_boxes.shown().empty());
}

TEST(CopyStep, LabelsShowSourceAndTargetOfEachRow) {
  SetupFixture f;
  // Only the first two rows: UNINSTAL.EXE, whose "from" label shows just the source folder, and
  // ZEL.ex_, which lands as ZEL.exe.
  f.copy(std::span(kInstallFiles).first(2));
  const std::vector<std::string> expected{
      "from Copying Files From: D:\\DISK1\\",
      "to To: C:\\Program Files\\Tessaro\\UNINSTAL.EXE",
      "from Copying Files From: D:\\DISK1\\ZEL.ex_",
      "to To: C:\\Program Files\\Tessaro\\ZEL.exe",
  };
  EXPECT_EQ(f.view.lines, expected);
}

TEST(CopyStep, ProgressCountsAgainstTheFixedTotalAndStopsAt100) {
  SetupFixture f;
  f.put_source("ZEL.ex_", 1'000'000);
  f.put_source("Video.ex_", 1'000'000);
  f.put_source("MPLAYER2.EXE", 1'000'000);
  // A 32-bit product of the count and 100 would wrap here and show 47 %.
  f.put_source("RecSche.EX_", 41'000'000);
  f.machine.files.script_install_results("RecSche.EXE", {{0, {}}});
  // Rows 1 to 5 are 1,000,000 bytes each for ZEL.ex_, Video.ex_ and MPLAYER2.EXE, 41,000,000 for
  // RecSche.EX_, and the fixture's default size for the fifth, 44,001,000 bytes in all.
  ASSERT_EQ(f.copy(std::span(kInstallFiles).subspan(1, 5)), CopyEnd::kCompleted);
  // One value per row: after 1,000,000 bytes the bar shows 45 and after 2,000,000 it shows 90, so
  // the total is fixed and not the sum of these sizes; once the count passes the total the value
  // holds at 100.
  EXPECT_EQ(f.view.percents, (std::vector<std::uint32_t>{45, 90, 100, 100, 100}));
  EXPECT_EQ(f.copied, 44'001'000u);
  // The view is pumped once per row, five rows here.
  EXPECT_EQ(f.view.pumps, 5);
}

TEST(CopyStep, RowsMarkedDoNotCopyAreSkippedWithoutProgress) {
  SetupFixture f;
  const FileEntry table[] = {
      {"ZEL.ex_", "ZEL.exe", FolderCode::kInstall, kDoNotCopy, true},
      {"mpg2.bmp", "mpg2.bmp", FolderCode::kWindows, "", true},
  };
  f.copy(table);
  // The kDoNotCopy row leaves no file and adds no bytes, so copied holds only the 1000 bytes of
  // mpg2.bmp.
  EXPECT_FALSE(f.machine.files.exists(path_in(kInstall, "ZEL.exe")));
  EXPECT_EQ(f.machine.files.bytes("C:\\WINDOWS\\mpg2.bmp"), f.medium_bytes("mpg2.bmp"));
  EXPECT_EQ(f.copied, 1000u);
  // No row for the install folder was reached.
  EXPECT_FALSE(f.machine.files.exists("C:\\WINDOWS\\DevCap.ini"));
}

TEST(CopyStep, ReadOnlySkinBitmapsAreReplaced) {
  SetupFixture f;
  const std::string old_bitmap = std::string(kInstall) + "\\panelbmp2\\panel.bmp";
  f.machine.files.put(old_bitmap, "old");
  f.machine.files.set_attributes(old_bitmap, file_attribute::kReadOnly);
  // Even an empty table refreshes the skin folders, overwriting the read-only bitmap and clearing
  // its read-only bit.
  f.copy({});
  EXPECT_EQ(f.machine.files.bytes(old_bitmap), "new panel.bmp");
  EXPECT_EQ(f.machine.files.attributes(old_bitmap) & file_attribute::kReadOnly, 0u);
}

TEST(CopyStep, CancelStopsAfterTheFileBeingCopied) {
  SetupFixture f;
  // The third pump follows the third row, Video.ex_; the cancel takes effect before the fourth
  // row, so MPLAYER2.EXE is never tried, while the skin refresh still runs.
  f.view.on_pump = [&](int pumps) {
    if (pumps == 3) f.running->request_cancel();
  };
  EXPECT_EQ(f.copy(kInstallFiles), CopyEnd::kCancelled);
  EXPECT_TRUE(f.machine.files.exists(path_in(kInstall, "Video.ex_")));
  EXPECT_EQ(f.machine.files.install_attempts("MPLAYER2.EXE"), 0);
  EXPECT_TRUE(f.machine.files.exists(std::string(kInstall) + "\\panelbmp3\\panelover.bmp"));
}

TEST(CopyStep, LastsAtLeastItsMinimumTime) {
  SetupFixture f;
  // Unsigned subtraction of the simulated clock gives the elapsed time even if the counter wraps;
  // an empty table must still take at least the minimum.
  const std::uint32_t before = f.machine.system.milliseconds();
  f.copy({});
  EXPECT_GE(f.machine.system.milliseconds() - before, kCopyMinimumMilliseconds);
}

}  // namespace
}  // namespace zel::setup::test
