// A GoogleTest program built with MinGW runs under Wine, as the architecture
// the Wine tier says it runs (tools/wine-env.sh exports ZEL_WINE_ARCH, and
// Wine hands the Unix environment to the program).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string tier_architecture() {
  char value[32] = {};
  const DWORD length = GetEnvironmentVariableA("ZEL_WINE_ARCH", value, sizeof value);
  return length > 0 && length < sizeof value ? std::string(value, length) : std::string();
}

WORD own_machine() {
  const auto* base = reinterpret_cast<const BYTE*>(GetModuleHandleA(nullptr));
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  return reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew)->FileHeader.Machine;
}

}  // namespace

// The program is of the architecture the tier runs: on an i686 tier a 32-bit
// program with 4-byte pointers, on an x86_64 tier a 64-bit one with 8-byte
// pointers. Neither runs under WOW64: the i686 tier uses a 32-bit prefix.
TEST(WineSmoke, RunsAsTheTierArchitecture) {
  const std::string tier = tier_architecture();
  ASSERT_TRUE(tier == "i686" || tier == "x86_64") << "ZEL_WINE_ARCH is '" << tier << "'";
  const bool is64 = tier == "x86_64";
  EXPECT_EQ(sizeof(void*), is64 ? 8u : 4u);
  EXPECT_EQ(own_machine(), is64 ? IMAGE_FILE_MACHINE_AMD64 : IMAGE_FILE_MACHINE_I386);
  BOOL wow64 = TRUE;
  ASSERT_TRUE(IsWow64Process(GetCurrentProcess(), &wow64));
  EXPECT_FALSE(wow64);
}

// On both tiers a program of the prefix's own architecture sees system32 as
// its system folder (a 64-bit prefix keeps 32-bit DLLs in syswow64).
TEST(WineSmoke, SystemFolderIsKnown) {
  char folder[MAX_PATH] = {};
  ASSERT_GT(GetSystemDirectoryA(folder, sizeof folder), 0u);
  EXPECT_STRCASEEQ(folder, "C:\\windows\\system32");
}
