// Two programs writing one settings file at once, as the panel and the TV
// program do: two copies of this program write their keys through the
// settings store while this one reads, and no change of either is lost.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "common/ini/ini_profile_store.h"
#include "common/ini/native_coordination.h"
#include "tests/common/file_bytes.h"
#include "tests/common/shared_writers.h"
#include "tests/wine/settings_share/shared_writer_process.h"

namespace zel::test {
namespace {

// 4,000 to 5,000 replaces of a file growing to 60 KB, each flushed to the
// disk: well under a minute here.
constexpr DWORD kWritersWaitMs = 400'000;

std::string temp_folder() {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  return temp;
}

struct ShareCase {
  const char* what;
  SharedWriter first, second;
};

void PrintTo(const ShareCase& c, std::ostream* os) { *os << c.what; }

class TwoProgramsTest : public ::testing::TestWithParam<ShareCase> {};

TEST_P(TwoProgramsTest, NoChangeOfEitherIsLost) {
  const std::string path = temp_folder() + "zel-share-" + std::to_string(GetCurrentProcessId()) + ".ini";
  DeleteFileA(path.c_str());
  IniProfileStore reader(path);
  // A key neither writer touches: every read while they replace the file
  // must still find it.
  ASSERT_TRUE(reader.write_text("Sentinel", "kept", "yes"));

  const std::string event_name = "Local\\ZelShareStart-" + std::to_string(GetCurrentProcessId());
  const HANDLE start = CreateEventA(nullptr, TRUE, FALSE, event_name.c_str());
  ASSERT_NE(start, nullptr);
  HANDLE writers[2] = {start_writer_process(path, GetParam().first, event_name),
                       start_writer_process(path, GetParam().second, event_name)};
  ASSERT_NE(writers[0], nullptr);
  ASSERT_NE(writers[1], nullptr);
  SetEvent(start);

  int reads = 0, lost = 0;
  const DWORD began = GetTickCount();
  DWORD waited = WAIT_TIMEOUT;
  while (waited == WAIT_TIMEOUT && GetTickCount() - began < kWritersWaitMs) {
    if (reader.read_text("Sentinel", "kept", "<default>", 260) != "yes") ++lost;
    ++reads;
    waited = WaitForMultipleObjects(2, writers, TRUE, 5);
  }
  ASSERT_EQ(waited, WAIT_OBJECT_0) << "the writers did not end in time";
  EXPECT_EQ(lost, 0) << "of " << reads << " reads during the writes";
  for (int i = 0; i < 2; ++i) {
    DWORD code = 0;
    GetExitCodeProcess(writers[i], &code);
    EXPECT_EQ(code, 0u) << "refused writes of writer " << i;
    CloseHandle(writers[i]);
  }
  CloseHandle(start);

  const std::string bytes = file_bytes(path);
  for (const SharedWriter& w : {GetParam().first, GetParam().second}) {
    EXPECT_EQ(shared_writer_faults(bytes, w), std::vector<std::string>{}) << "writer " << w.name;
  }
  EXPECT_EQ(reader.read_text("Sentinel", "kept", "", 260), "yes");
  std::printf("%d reads of the file while it was written\n", reads);
  DeleteFileA(path.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Writers, TwoProgramsTest,
    ::testing::Values(ShareCase{"both write", {"A", 2000, false}, {"B", 2000, false}},
                      ShareCase{"one deletes its own keys", {"A", 2000, true}, {"B", 2000, false}}));

// Another program holds the file open without sharing it (a sharing
// violation for every open meanwhile): for a moment, it is waited for; for
// good, reads give their defaults and writes leave the file as it is.
TEST(HeldFile, WaitedForBrieflyThenLeftAlone) {
  const std::string path = temp_folder() + "zel-held-" + std::to_string(GetCurrentProcessId()) + ".ini";
  const std::string before = "[HOVRA]\r\nCountryCode=44\r\n";
  put_file(path, before);
  IniProfileStore store(path);

  HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  std::thread release([held] {
    Sleep(50);
    CloseHandle(held);
  });
  EXPECT_EQ(store.read_int("HOVRA", "CountryCode", 0), 44);
  release.join();

  held = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(store.read_int("HOVRA", "CountryCode", 0), 0);
  EXPECT_FALSE(store.write_text("HOVRA", "CountryCode", "1"));
  CloseHandle(held);
  EXPECT_EQ(escaped(file_bytes(path)), escaped(before));
  EXPECT_EQ(store.read_int("HOVRA", "CountryCode", 0), 44);
  DeleteFileA(path.c_str());
}

// Every spelling of one file meets the same lock; other files another.
TEST(WriterMutexName, OneForEverySpellingOfAFile) {
  const std::string folder = temp_folder() + "Zel Long Folder Name";
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string file = folder + "\\ZelSFile.ini";
  const std::string name = ini::writer_mutex_name(file);
  ASSERT_FALSE(name.empty());

  char short_folder[MAX_PATH] = {};
  const bool has_short = GetShortPathNameA(folder.c_str(), short_folder, MAX_PATH) != 0;
  char current[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, current);
  SetCurrentDirectoryA(folder.c_str());
  std::string upper = file;
  CharUpperBuffA(upper.data(), static_cast<DWORD>(upper.size()));
  std::string slashes = file;
  for (char& c : slashes) c = c == '\\' ? '/' : c;

  struct Spelling {
    const char* what;
    std::string path;
  };
  const std::vector<Spelling> same = {
      {"upper case", upper},
      {"forward slashes", slashes},
      {"dot-dot part", folder + "\\sub\\..\\ZelSFile.ini"},
      {"relative to the current folder", "zelsfile.INI"},
      {"short folder name", has_short ? std::string(short_folder) + "\\ZelSFile.ini" : file},
  };
  for (const Spelling& s : same) EXPECT_EQ(ini::writer_mutex_name(s.path), name) << s.what << ": " << s.path;
  EXPECT_NE(ini::writer_mutex_name(folder + "\\ZelPFile.ini"), name);
  EXPECT_NE(ini::writer_mutex_name(temp_folder() + "ZelSFile.ini"), name);

  SetCurrentDirectoryA(current);
  RemoveDirectoryA(folder.c_str());
}

}  // namespace
}  // namespace zel::test
