// The simulated machine keeps the platform's rules that Setup's steps rely on:
// names without regard to case, keys with subkeys or locked security that
// resist deletion, read-only files, a full disk.
#include <gtest/gtest.h>

#include "setup/platform/sim/sim_machine.h"

namespace zel::setup::sim {
namespace {

// The key and value are created under one spelling and reached under others, yet the dump keeps
// the first spellings; the same path under the current-user root stays absent, so roots don't
// share keys.
TEST(SimRegistry, NamesMatchWithoutCaseAndKeepTheirSpelling) {
  SimRegistry registry;
  ASSERT_TRUE(registry.create_key(RegRoot::kLocalMachine, "SOFTWARE\\Microsoft\\Run"));
  ASSERT_TRUE(registry.set_value(RegRoot::kLocalMachine, "software\\MICROSOFT\\run", "ZTRemote",
                                 RegValue::text("x")));
  EXPECT_EQ(read_registry_text(registry, RegRoot::kLocalMachine, "Software\\Microsoft\\Run", "ztremote"), "x");
  EXPECT_EQ(registry.dump(), "HKLM\\SOFTWARE\\Microsoft\\Run\n  ZTRemote = REG_SZ \"x\"\n");
  EXPECT_FALSE(registry.open_key(RegRoot::kCurrentUser, "SOFTWARE\\Microsoft\\Run"));
}

// The buffer must hold one byte more than the text: six letters fit in 7 but not in 6, and with 6
// the read gives nothing rather than a cut text.
TEST(SimRegistry, ReadsOnlyWhatFitsTheBuffer) {
  SimRegistry registry;
  registry.put(RegRoot::kLocalMachine, "k", "v", RegValue::text("VERADI"));
  EXPECT_EQ(read_registry_text(registry, RegRoot::kLocalMachine, "k", "v", 7), "VERADI");
  EXPECT_EQ(read_registry_text(registry, RegRoot::kLocalMachine, "k", "v", 6), std::nullopt);
}

// a has subkey b, so it can't be deleted; b is protected, so it can neither be deleted nor opened
// until access is granted. c stays undeletable even after a grant, and once a and b are gone it is
// the root's only subkey, at index 0.
TEST(SimRegistry, DeletionNeedsNoSubkeysAndOpenSecurity) {
  SimRegistry registry;
  registry.put_key(RegRoot::kLocalMachine, "a\\b");
  registry.protect(RegRoot::kLocalMachine, "a\\b");
  registry.make_undeletable(RegRoot::kLocalMachine, "c");
  EXPECT_FALSE(registry.delete_key(RegRoot::kLocalMachine, "a"));
  EXPECT_FALSE(registry.delete_key(RegRoot::kLocalMachine, "a\\b"));
  EXPECT_FALSE(registry.open_key(RegRoot::kLocalMachine, "a\\b"));
  EXPECT_TRUE(registry.grant_everyone_full_access(RegRoot::kLocalMachine, "a\\b"));
  EXPECT_TRUE(registry.delete_key(RegRoot::kLocalMachine, "A\\B"));
  EXPECT_TRUE(registry.delete_key(RegRoot::kLocalMachine, "a"));
  EXPECT_TRUE(registry.grant_everyone_full_access(RegRoot::kLocalMachine, "c"));
  EXPECT_FALSE(registry.delete_key(RegRoot::kLocalMachine, "c"));
  EXPECT_EQ(registry.subkey_name(RegRoot::kLocalMachine, "", 0), "c");
  EXPECT_EQ(registry.subkey_name(RegRoot::kLocalMachine, "", 1), std::nullopt);
}

// Refusing writes blocks new subkeys, matched without case, and new values, but the key still
// opens.
TEST(SimRegistry, KeysThatRefuseWritesTakeNoKeyOrValue) {
  SimRegistry registry;
  registry.refuse_writes(RegRoot::kCurrentUser, "Locked");
  EXPECT_FALSE(registry.create_key(RegRoot::kCurrentUser, "locked\\sub"));
  EXPECT_FALSE(registry.set_value(RegRoot::kCurrentUser, "Locked", "v", RegValue::dword(1)));
  EXPECT_TRUE(registry.open_key(RegRoot::kCurrentUser, "Locked"));
}

// A read-only target blocks copying over it, deleting it and the install call, which answers
// kWriteProtected; the listing shows the folder with a trailing backslash, then the file with size
// 3 and an R flag.
TEST(SimFiles, PathsMatchWithoutCaseAndReadOnlyFilesStay) {
  SimMachine machine;
  machine.files.put("C:\\Program Files\\Tessaro\\ZEL.exe", "old");
  EXPECT_EQ(machine.files.bytes("c:\\PROGRAM FILES\\tessaro\\zel.EXE"), "old");
  ASSERT_TRUE(machine.files.set_attributes("C:\\program files\\Tessaro\\ZEL.exe", file_attribute::kReadOnly));
  machine.files.put("D:\\new.exe", "new");
  EXPECT_FALSE(machine.files.copy_file("D:\\new.exe", "C:\\Program Files\\Tessaro\\ZEL.exe"));
  EXPECT_FALSE(machine.files.delete_file("C:\\Program Files\\Tessaro\\ZEL.exe"));
  EXPECT_EQ(machine.files.install_file({"new.exe", "zel.exe", "D:", "C:\\Program Files\\Tessaro"}).bits,
            vif::kWriteProtected);
  EXPECT_EQ(machine.files.listing("C:\\Program Files"),
            "C:\\Program Files\\Tessaro\\\nC:\\Program Files\\Tessaro\\ZEL.exe 3 R\n");
}

// The checks come in this order: a missing source, a missing target folder, then free space. The 5
// bytes need 5 free, so 4 fails and 5 succeeds. All four calls name a.exe second, so the count
// ignores case and includes the failures.
TEST(SimFiles, InstallAnswersAsTheVersionAwareCallDoes) {
  SimMachine machine;
  machine.files.put("D:\\a.exe", "12345");
  machine.files.set_free_space(4);
  EXPECT_EQ(machine.files.install_file({"missing.exe", "a.exe", "D:", "C:\\WINDOWS"}).bits, vif::kCannotReadSource);
  EXPECT_EQ(machine.files.install_file({"a.exe", "a.exe", "D:", "C:\\nowhere"}).bits, vif::kCannotCreate);
  EXPECT_EQ(machine.files.install_file({"a.exe", "a.exe", "D:", "C:\\WINDOWS"}).bits, vif::kOutOfSpace);
  machine.files.set_free_space(5);
  EXPECT_EQ(machine.files.install_file({"a.exe", "a.exe", "D:", "C:\\WINDOWS"}).bits, 0u);
  EXPECT_EQ(machine.files.bytes("C:\\WINDOWS\\a.exe"), "12345");
  EXPECT_EQ(machine.files.install_attempts("A.EXE"), 4);
}

}  // namespace
}  // namespace zel::setup::sim
