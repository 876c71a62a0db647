// The copy step's failures: each result of the version-aware install with its
// message, and the user's answers Abort, Retry and Ignore; the silent
// "zthidsvc.exe"; the language variants of "VEDEDAR.EN_".
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "setup/install/install_tables.h"
#include "tests/host/setup/setup_fixture.h"

namespace zel::setup::test {
namespace {

// texts checks that every failure box uses this style and the caption Setup.
constexpr std::uint32_t kWarningBox = mb::kAbortRetryIgnore | mb::kIconWarning;

// Collects the box texts in the order shown while checking caption and style on each box, so the
// tests compare only the texts.
std::vector<std::string> texts(const std::vector<MessageBoxRequest>& boxes) {
  std::vector<std::string> out;
  for (const MessageBoxRequest& box : boxes) {
    EXPECT_EQ(box.caption, "Setup");
    EXPECT_EQ(box.style, kWarningBox);
    out.push_back(box.text);
  }
  return out;
}

TEST(CopyFailures, EachResultWithItsMessageAnsweredIgnore) {
  struct Case {
    std::uint32_t bits;
    std::string message;  // empty: counts as done without a message
  };
  // The destination path that the messages quote; each case scripts a single install result for
  // ZEL.exe.
  const std::string zel = "C:\\Program Files\\Tessaro\\ZEL.exe";
  // Rows pair the install result bits with the expected box text; for example, kCannotReadSource
  // with kFileInUse gives the in-use text, because kFileInUse is checked first.
  const Case cases[] = {
      {vif::kFileInUse, "File " + zel + " in use."},
      {vif::kOutOfSpace, "Out of disk space."},
      {vif::kAccessViolation, ""},
      {vif::kSharingViolation, "File " + zel + " sharing violation."},
      {vif::kOutOfMemory, "Out of memory."},
      {vif::kCannotReadSource, "Cannot read source file D:\\DISK1\\ZEL.ex_."},
      {vif::kWriteProtected, "File " + zel + " is write protected."},
      {vif::kCannotCreate, "Cannot create file " + zel + "."},
      {vif::kCannotRename | vif::kTempFile, "Cannot install file " + zel + "."},
      // The first bit in the order decides.
      {vif::kCannotReadSource | vif::kFileInUse, "File " + zel + " in use."},
      {vif::kAccessViolation | vif::kWriteProtected, ""},
      {vif::kTempFile, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    SetupFixture f;
    // Only the first install of ZEL.exe returns c.bits.
    f.machine.files.script_install_results("ZEL.exe", {{c.bits, {}}});
    // Ignore is scripted only for rows that expect a box; rows with an empty message expect no box
    // at all.
    if (!c.message.empty()) f.machine.message_boxes.script(Answer::kIgnore);
    // The first three table rows are copied, and after Ignore the copy still ends as kCompleted.
    EXPECT_EQ(f.copy(std::span(kInstallFiles).first(3)), CopyEnd::kCompleted);
    EXPECT_EQ(texts(f.machine.message_boxes.shown()),
              c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    // Ignored or not, the row's size counts and the next row is copied.
    EXPECT_EQ(f.copied, 3000u);
    // Video.ex_ comes after ZEL.exe in these three rows, so its presence shows that the failure
    // did not stop the loop.
    EXPECT_TRUE(f.machine.files.exists(path_in(kInstall, "Video.ex_")));
  }
}

TEST(CopyFailures, MissingSourceIgnoredAddsNothing) {
  SetupFixture f;
  // With the medium file gone, the read fails before any install; after Ignore the row's size is
  // not counted, so copied is 2000 and not 3000, and no ZEL.exe appears.
  f.machine.files.delete_file(path_in(kSource, "ZEL.ex_"));
  f.machine.message_boxes.script(Answer::kIgnore);
  EXPECT_EQ(f.copy(std::span(kInstallFiles).first(3)), CopyEnd::kCompleted);
  EXPECT_EQ(texts(f.machine.message_boxes.shown()),
            std::vector<std::string>{"Cannot read source file D:\\DISK1\\ZEL.ex_."});
  EXPECT_EQ(f.copied, 2000u);
  EXPECT_FALSE(f.machine.files.exists(path_in(kInstall, "ZEL.exe")));
}

TEST(CopyFailures, AbortOnTheFirstFailingRowStillRefreshesTheSkins) {
  SetupFixture f;
  // With 1500 free, the first row's 1000 bytes fit and the next row reports out of disk space;
  // Abort then cancels the whole copy.
  f.machine.files.set_free_space(1500);
  f.machine.message_boxes.script(Answer::kAbort);
  EXPECT_EQ(f.copy(kInstallFiles), CopyEnd::kCancelled);
  EXPECT_EQ(texts(f.machine.message_boxes.shown()), std::vector<std::string>{"Out of disk space."});
  EXPECT_EQ(f.copied, 1000u);
  // Only the row completed before the abort reported a percent.
  EXPECT_EQ(f.view.percents.size(), 1u);
  // After Abort no later row, Video.ex_ included, is tried.
  EXPECT_EQ(f.machine.files.install_attempts("Video.ex_"), 0);
  // With the space limit lifted, the skin bitmap under panelbmp1 still holds the new bytes even
  // though the copy was cancelled.
  f.machine.files.set_free_space(std::nullopt);
  EXPECT_EQ(f.machine.files.bytes(std::string(kInstall) + "\\panelbmp1\\otherbmp.bmp"), "new otherbmp.bmp");
}

TEST(CopyFailures, RetryAfterTheCauseIsRemovedCopiesOnceAndGoesOn) {
  SetupFixture f;
  const std::string zel = path_in(kInstall, "ZEL.exe");
  // A read-only ZEL.exe already in place makes the install report write protected; the Retry
  // callback clears the attribute before the second attempt, so that attempt succeeds.
  f.machine.files.put(zel, "old");
  f.machine.files.set_attributes(zel, file_attribute::kReadOnly);
  f.machine.message_boxes.script(Answer::kRetry, [&] { f.machine.files.set_attributes(zel, file_attribute::kNormal); });
  EXPECT_EQ(f.copy(std::span(kInstallFiles).first(3)), CopyEnd::kCompleted);
  EXPECT_EQ(texts(f.machine.message_boxes.shown()), std::vector<std::string>{"File " + zel + " is write protected."});
  // There are two attempts, the failed one and the retry, yet the row counts once, so copied is
  // 3000 and not 4000.
  EXPECT_EQ(f.machine.files.install_attempts("ZEL.exe"), 2);
  EXPECT_EQ(f.machine.files.bytes(zel), f.medium_bytes("ZEL.ex_"));
  EXPECT_EQ(f.copied, 3000u);
}

TEST(CopyFailures, ATemporaryCopyLeftByAFailedInstallIsRemoved) {
  SetupFixture f;
  // A partial file is placed under the temporary name that the scripted result reports; after
  // Ignore the copy step deletes it.
  f.machine.files.put(path_in(kInstall, "VER1A2B.TMP"), "partial");
  f.machine.files.script_install_results("ZEL.exe", {{vif::kTempFile | vif::kCannotRename, "VER1A2B.TMP"}});
  f.machine.message_boxes.script(Answer::kIgnore);
  // subspan(1, 1) copies only the ZEL.exe row.
  f.copy(std::span(kInstallFiles).subspan(1, 1));
  EXPECT_FALSE(f.machine.files.exists(path_in(kInstall, "VER1A2B.TMP")));
}

TEST(CopyFailures, FailuresOfZthidsvcPassSilently) {
  SetupFixture f;
  // An ordinary row follows zthidsvc.exe, so the test shows that copying goes on to mpg2.bmp after
  // the silent failure.
  const FileEntry table[] = {{"zthidsvc.exe", "zthidsvc.exe", FolderCode::kSystem, "", true},
                             {"mpg2.bmp", "mpg2.bmp", FolderCode::kInstall, "", true}};
  f.machine.files.script_install_results("zthidsvc.exe", {{vif::kFileInUse, {}}});
  EXPECT_EQ(f.copy(table), CopyEnd::kCompleted);
  EXPECT_TRUE(f.machine.message_boxes.shown().empty());
  // One attempt only, with no box shown and no retry.
  EXPECT_EQ(f.machine.files.install_attempts("zthidsvc.exe"), 1);
  EXPECT_TRUE(f.machine.files.exists(path_in(kInstall, "mpg2.bmp")));
}

TEST(CopyFailures, LanguageVariantOnAGermanSystem) {
  // The table names the EN_ file, and on a German system the copy takes the GE_ variant when the
  // medium has it.
  const FileEntry table[] = {{"VEDEDAR.EN_", "VEDEDAR.EXE", FolderCode::kInstall, "", true}};
  struct Case {
    const char* name;
    bool german_source;
    bool english_source;
    std::string copied_from;   // empty: nothing copied
    std::string message;
  };
  const Case cases[] = {
      {"German source there", true, true, "VEDEDAR.GE_", ""},
      {"German source missing", false, true, "VEDEDAR.EN_", ""},
      {"both missing", false, false, "", "Cannot read source file D:\\DISK1\\VEDEDAR.EN_."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetupFixture f;
    // Setting the language of USER.EXE in the system folder is how this test makes the system
    // German.
    f.machine.system.set_file_language(std::string(kSystem) + "\\USER.EXE", {7, 1});
    if (c.german_source) f.put_source("VEDEDAR.GE_", 10);
    if (c.english_source) f.put_source("VEDEDAR.EN_", 10);
    // A box appears only when both sources are missing, and its text names the EN_ file from the
    // table, not GE_.
    if (!c.message.empty()) f.machine.message_boxes.script(Answer::kIgnore);
    f.copy(table);
    EXPECT_EQ(f.machine.files.bytes(path_in(kInstall, "VEDEDAR.EXE")),
              c.copied_from.empty() ? "<missing>" : f.machine.files.bytes(path_in(kSource, c.copied_from)));
    EXPECT_EQ(texts(f.machine.message_boxes.shown()),
              c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    // The first progress line names the GE_ file in all three cases, including the ones where EN_
    // or nothing is copied.
    EXPECT_EQ(f.view.lines.front(), "from Copying Files From: D:\\DISK1\\VEDEDAR.GE_");
  }
}

}  // namespace
}  // namespace zel::setup::test
