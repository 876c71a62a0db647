// Two programs on one settings file: writers kept out of each other's
// read-modify-write, and a file that is busy for a moment waited for, never
// read as empty.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/ini/fault_file_layer.h"
#include "common/ini/ini_profile_store.h"
#include "common/ini/native_coordination.h"
#include "common/ini/wait_bounds.h"
#include "tests/common/shared_writers.h"
#include "tests/host/ini/temp_folder.h"

namespace zel {
namespace {

using ini::Fault;
using test::escaped;
using Events = std::vector<std::string>;

constexpr std::string_view kBefore = "[vorne]\r\nAlwaysOnTop=TRUE\r\n[HOVRA]\r\nCountryCode=44\r\n";

// The settings file holding kBefore, and a store on it over a file layer
// that injects faults.
struct FileWithFaults {
  FileWithFaults() { test::put_file(path, kBefore); }

  test::TempFolder folder;
  const std::string path = folder.file("ZelSFile.ini");
  ini::FaultFileLayer files;
  IniProfileStore store{path, files};
};

TEST(BusyFileTest, BusyOnceIsWaitedFor) {
  FileWithFaults f;
  f.files.inject(Fault::busy_once);
  EXPECT_EQ(f.store.read_int("HOVRA", "CountryCode", 0), 44);
  EXPECT_EQ(f.files.pauses(), 1);

  f.files.inject(Fault::busy_once);
  ASSERT_TRUE(f.store.write_text("TVTuner", "FMChannel", "875"));
  EXPECT_EQ(f.files.pauses(), 2);
  EXPECT_EQ(escaped(test::file_bytes(f.path)), escaped(std::string(kBefore) + "[TVTuner]\r\nFMChannel=875\r\n"));
}

TEST(BusyFileTest, LastingBusyGivesDefaultsAndLeavesTheFile) {
  FileWithFaults f;
  f.files.inject(Fault::busy);
  EXPECT_EQ(f.store.read_int("HOVRA", "CountryCode", 0), 0);
  EXPECT_EQ(f.files.reads(), 1 + ini::kBusyRetries) << "tried again a bounded number of times";
  EXPECT_EQ(f.files.pauses(), ini::kBusyRetries);
  EXPECT_EQ(f.store.read_text("vorne", "AlwaysOnTop", "'x'", 260), "'x'");

  const ProfileWrite batch[] = {{"HOVRA", "CountryCode", "1"}, {"HOVRA", "CodePos", "0"}};
  EXPECT_FALSE(f.store.write_text("HOVRA", "CountryCode", "1"));
  EXPECT_FALSE(f.store.write_texts(batch));
  EXPECT_FALSE(f.store.delete_key("vorne", "AlwaysOnTop"));
  EXPECT_FALSE(f.store.delete_section("HOVRA"));
  EXPECT_EQ(f.files.replaces(), 0);
  EXPECT_EQ(escaped(test::file_bytes(f.path)), escaped(kBefore));
  EXPECT_EQ(f.folder.names(), std::vector<std::string>{"ZelSFile.ini"});

  f.files.inject(Fault::none);
  EXPECT_EQ(f.store.read_int("HOVRA", "CountryCode", 0), 44);
}

TEST(WriterLockTest, HeldFromTheReadToTheReplace) {
  FileWithFaults f;
  const ProfileWrite batch[] = {{"s", "a", "1"}, {"s", "b", "2"}};
  ASSERT_TRUE(f.store.write_text("s", "k", "v"));
  ASSERT_TRUE(f.store.write_texts(batch));
  ASSERT_TRUE(f.store.write_text("s", "k", "v"));  // no change: no replace
  ASSERT_TRUE(f.store.delete_section("s"));
  EXPECT_EQ(f.files.events(), (Events{"lock", "read", "replace", "unlock", "lock", "read", "replace", "unlock", "lock",
                                      "read", "unlock", "lock", "read", "replace", "unlock"}));
}

TEST(WriterLockTest, WriteRefusedWithoutTheLock) {
  FileWithFaults f;
  f.files.inject(Fault::writer_lock);
  EXPECT_FALSE(f.store.write_text("HOVRA", "CountryCode", "1"));
  EXPECT_FALSE(f.store.delete_section("vorne"));
  EXPECT_EQ(f.files.events(), (Events{"lock", "lock"}));
  EXPECT_EQ(escaped(test::file_bytes(f.path)), escaped(kBefore));
}

// The settings file holding kBefore, with another writer holding its lock.
struct FileLockedByAnother {
  FileLockedByAnother() {
    test::put_file(path, kBefore);
    locked = other->lock(path);
  }

  test::TempFolder folder;
  const std::string path = folder.file("ZelSFile.ini");
  const std::unique_ptr<ini::WriterLock> other = ini::make_native_writer_lock();
  bool locked = false;
};

// The other writer reads the file, edits and replaces it while holding the
// lock; a write meanwhile waits, then builds on that change instead of being
// undone by it.
TEST(WriterLockTest, WriteWaitsForAnotherWritersChange) {
  FileLockedByAnother f;
  ASSERT_TRUE(f.locked);
  const std::string seen = test::file_bytes(f.path);

  bool written = false;
  std::thread panel([&] { written = IniProfileStore(f.path).write_text("vorne", "AlwaysOnTop", "FALSE"); });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(ini::native_file_layer().replace(f.path, seen + "[TVTuner]\r\nFMChannel=900\r\n"));
  f.other->unlock();
  panel.join();

  EXPECT_TRUE(written);
  EXPECT_EQ(escaped(test::file_bytes(f.path)),
            escaped("[vorne]\r\nAlwaysOnTop=FALSE\r\n[HOVRA]\r\nCountryCode=44\r\n[TVTuner]\r\nFMChannel=900\r\n"));
}

// The other writer hangs holding the lock: the write waits a bounded time,
// then is refused and leaves the file as it was.
TEST(WriterLockTest, WriteRefusedWhenTheLockStaysHeld) {
  FileLockedByAnother f;
  ASSERT_TRUE(f.locked);
  EXPECT_FALSE(IniProfileStore(f.path).write_text("HOVRA", "CountryCode", "1"));
  EXPECT_EQ(escaped(test::file_bytes(f.path)), escaped(kBefore));
  f.other->unlock();
  EXPECT_TRUE(IniProfileStore(f.path).write_text("HOVRA", "CountryCode", "1"));
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

struct SharingCase {
  const char* what;
  test::SharedWriter first, second;
};

void PrintTo(const SharingCase& c, std::ostream* os) { *os << c.what; }

class SharedFileTest : public ::testing::TestWithParam<SharingCase> {};

// Two writers at once, each with its own store (as two programs have), on the
// real file system.
TEST_P(SharedFileTest, NoWriterUndoesTheOther) {
  test::TempFolder folder;
  const std::string path = folder.file("ZelSFile.ini");
  int refused_first = -1, refused_second = -1;
  std::thread other([&] {
    IniProfileStore store(path);
    refused_second = test::run_shared_writer(store, GetParam().second);
  });
  IniProfileStore store(path);
  refused_first = test::run_shared_writer(store, GetParam().first);
  other.join();

  EXPECT_EQ(refused_first, 0);
  EXPECT_EQ(refused_second, 0);
  const std::string bytes = test::file_bytes(path);
  for (const test::SharedWriter& w : {GetParam().first, GetParam().second}) {
    EXPECT_EQ(test::shared_writer_faults(bytes, w), std::vector<std::string>{}) << "writer " << w.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Writers, SharedFileTest,
    ::testing::Values(SharingCase{"both write", {"A", 100, false}, {"B", 100, false}},
                      SharingCase{"one deletes its own keys", {"A", 100, true}, {"B", 100, false}}));

}  // namespace
}  // namespace zel
