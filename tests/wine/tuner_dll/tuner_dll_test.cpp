// ZtTV.dll as the panel meets it: in the system folder, loaded by full path,
// asked through its two exports.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "panel/platform/win32/win32_library_loader.h"
#include "panel/tuning/tuner_abi.h"
#include "panel/tuning/tuner_binding.h"

namespace zel {
namespace {

// Takes the running program's full path and cuts it at the last backslash, giving the folder where
// the test's own copy of ZtTV.dll sits; with no backslash, find_last_of gives npos and substr
// keeps the whole path.
std::string own_folder() {
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path, length);
  return folder.substr(0, folder.find_last_of('\\'));
}

// The one place the DLL is expected to load from: the loader's system folder plus the file name,
// used for installing, deleting and checking where the bound module came from.
std::string system_copy_path() {
  platform::win32::Win32LibraryLoader loader;
  return loader.system_folder() + "\\ZtTV.dll";
}

// Copies the DLL from beside the program into the system folder, overwriting any earlier copy
// (FALSE means do not fail if it exists); returns true only when the copy worked.
bool install_into_system_folder() {
  const std::string source = own_folder() + "\\ZtTV.dll";
  return CopyFileA(source.c_str(), system_copy_path().c_str(), FALSE) != 0;
}

// Runs first: the prefix is fresh, so no ZtTV.dll is in its system folder yet.
TEST(TunerDllInstall, LoadsFromTheSystemFolderOnly) {
  platform::win32::Win32LibraryLoader loader;
  // Deleting first leaves only the copy beside the program, so a bind that fails with kLoadFailed
  // shows the loader does not look in the program's folder; a failed delete is fine because the
  // file may not exist.
  DeleteFileA(system_copy_path().c_str());
  const TunerBindResult missing = bind_tuner_library(loader);
  EXPECT_FALSE(missing) << "the copy beside the program must not be used";
  EXPECT_EQ(missing.error, TunerBindError::kLoadFailed);

  ASSERT_TRUE(install_into_system_folder());
  const TunerBindResult bound = bind_tuner_library(loader);
  ASSERT_TRUE(bound);
  // Asks Windows where the bound module was actually loaded from; the comparison ignores case, as
  // Windows paths do.
  char loaded[MAX_PATH] = {};
  GetModuleFileNameA(static_cast<HMODULE>(bound.library->module()), loaded, MAX_PATH);
  EXPECT_STRCASEEQ(loaded, system_copy_path().c_str());
  // Releases this test's load, so the fixture below makes its own binding.
  loader.unload(bound.library->module());
}

// One binding is shared by every test of the suite: SetUpTestSuite copies and binds once, each
// SetUp stops a test early when that failed, and TearDownTestSuite unloads. bound_ stays null when
// the copy fails before binding, which SetUp reports.
class TunerDll : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A failing ASSERT here returns from SetUpTestSuite before bound_ is set.
    ASSERT_TRUE(install_into_system_folder());
    bound_ = new TunerBindResult(bind_tuner_library(loader_));
  }
  static void TearDownTestSuite() {
    if (bound_ != nullptr && *bound_) loader_.unload(bound_->library->module());
    delete bound_;
    bound_ = nullptr;
  }
  void SetUp() override {
    ASSERT_NE(bound_, nullptr) << "ZtTV.dll could not be copied into the system folder";
    ASSERT_TRUE(*bound_) << "binding failed, error " << static_cast<int>(bound_->error);
  }
  // Dereferenced only after SetUp has asserted that the binding succeeded.
  const TunerLibrary& library() const { return *bound_->library; }

  static platform::win32::Win32LibraryLoader loader_;
  static TunerBindResult* bound_;
};

platform::win32::Win32LibraryLoader TunerDll::loader_;
TunerBindResult* TunerDll::bound_ = nullptr;

TEST_F(TunerDll, ExportsExactlyTheTwoNames) {
  // Reads the loaded image's headers in memory: e_lfanew leads from the DOS header to the NT
  // headers, whose export entry gives the export directory; every address there is relative to the
  // module base.
  const auto* base = static_cast<const BYTE*>(library().module());
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  ASSERT_NE(directory.VirtualAddress, 0u);
  const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + directory.VirtualAddress);
  const auto* names = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
  std::set<std::string> found;
  for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
    found.insert(reinterpret_cast<const char*>(base + names[i]));
  }
  // Comparing as sets catches extra or missing names; NumberOfFunctions also counts exports that
  // have no name.
  EXPECT_EQ(found, (std::set<std::string>{"ZtGetContryInfo", "ZtGetFreqInfo"}));
  EXPECT_EQ(exports->NumberOfFunctions, 2u);
}

// Same header walk as above, returning the image's machine type.
WORD machine_of(const void* module) {
  const auto* base = static_cast<const BYTE*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  return reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew)->FileHeader.Machine;
}

// The library is built for the architecture of the program that loads it: the
// i686 panel in a 32-bit prefix, or the x86_64 build in a 64-bit one.
TEST_F(TunerDll, IsOfTheLoadingProgramsArchitecture) {
  // Checked against both the test program and the pointer width, so the DLL, the program and the
  // build must all agree.
  EXPECT_EQ(machine_of(library().module()), machine_of(GetModuleHandleA(nullptr)));
  EXPECT_EQ(machine_of(library().module()), sizeof(void*) == 8 ? IMAGE_FILE_MACHINE_AMD64 : IMAGE_FILE_MACHINE_I386);
}

#if defined(__i386__)
// Only i686 has a choice of calling conventions; x86_64 has one. The exports
// are cdecl: the caller removes the arguments. Calls ZtGetFreqInfo with its
// nine arguments pushed by hand and returns how many bytes of them the callee
// removed (0 for cdecl, 36 for stdcall).
std::int32_t bytes_removed_by_callee(ZtGetFreqInfoFn fn, std::int32_t* slots) {
  // The original stack pointer is saved in eax, the stack aligned down to 16, then 8 bytes plus
  // the pushed saved pointer take 12; esi marks that point. The nine 4-byte arguments add 36, so
  // at the call the stack is 48 bytes below the aligned mark, still 16-aligned. code points at
  // slots[0], country_index at slots[1], and standard, last_channel and first_channel all at
  // slots[2]. Afterwards esp minus esi is -36 when the caller must clean up or 0 when the callee
  // did; adding 36 gives 0 or 36. esp is then reset from esi and the saved pointer popped.
  std::int32_t removed;
  asm volatile(
      "movl %%esp, %%eax\n\t"
      "andl $-16, %%esp\n\t"         // 16-byte aligned at the call
      "subl $8, %%esp\n\t"
      "pushl %%eax\n\t"              // the caller's stack pointer, for the end
      "movl %%esp, %%esi\n\t"
      "pushl $0\n\t"                 // reserved2
      "leal 8(%[slots]), %%eax\n\t"
      "pushl %%eax\n\t"              // first_channel
      "pushl %%eax\n\t"              // last_channel
      "pushl %%eax\n\t"              // standard
      "pushl $0\n\t"                 // reserved1
      "pushl $2\n\t"                 // channel
      "pushl $0\n\t"                 // band
      "leal 4(%[slots]), %%eax\n\t"
      "pushl %%eax\n\t"              // country_index
      "pushl %[slots]\n\t"           // code
      "call *%[fn]\n\t"
      "movl %%esp, %%ecx\n\t"
      "subl %%esi, %%ecx\n\t"        // -36 if the arguments are still there
      "addl $36, %%ecx\n\t"
      "movl %%esi, %%esp\n\t"
      "popl %%esp"
      : "=&c"(removed)
      : [fn] "r"(fn), [slots] "r"(slots)
      : "eax", "edx", "esi", "memory", "cc");
  return removed;
}

TEST_F(TunerDll, ExportsAreCdeclOnI686) {
  const auto freq_info =
      reinterpret_cast<ZtGetFreqInfoFn>(loader_.find_export(library().module(), kZtGetFreqInfoName));
  ASSERT_NE(freq_info, nullptr);
  // slots[0] starts as kNoCountryCode; index 228 is expected to answer with code 1, so finding 1
  // there proves the library really ran.
  std::int32_t slots[3] = {kNoCountryCode, 228, 0};  // code, index (United States), outputs
  EXPECT_EQ(bytes_removed_by_callee(freq_info, slots), 0);
  EXPECT_EQ(slots[0], 1) << "the call did not reach the library";
}
#endif

TEST_F(TunerDll, CountryCount) { EXPECT_EQ(library().country_count(), 242); }

TEST_F(TunerDll, UnitedStates) {
  ASSERT_TRUE(library().country(228));
  EXPECT_EQ(library().country(228)->code, 1);
  EXPECT_EQ(library().country(228)->standard, 1);
  EXPECT_EQ(library().band_limits(228, Band::kAir), (BandLimits{69, 2}));
  EXPECT_EQ(library().band_limits(228, Band::kCable), (BandLimits{125, 1}));
  EXPECT_EQ(library().frequency(228, Band::kAir, 2), 55'250'000);
}

TEST_F(TunerDll, RussiaAndKazakhstanShareCodeSevenAndTheirOwnTables) {
  for (std::int32_t index : {180, 115}) {
    ASSERT_TRUE(library().country(index));
    EXPECT_EQ(library().country(index)->code, 7);
    EXPECT_EQ(library().band_limits(index, Band::kCable), (BandLimits{49, 1}));
    EXPECT_EQ(library().frequency(index, Band::kAir, 1), 49'750'000);
    EXPECT_EQ(library().frequency(index, Band::kCable, 1), 111'250'000);
  }
}

TEST_F(TunerDll, UnitedKingdomAirHasCarriersFromTwentyOne) {
  EXPECT_EQ(library().band_limits(226, Band::kAir), (BandLimits{69, 2}));
  for (std::int32_t channel = 2; channel <= 20; ++channel) {
    // The band limits start at channel 2, yet channels 2 to 20 give 0, so a channel inside the
    // limits does not always have a carrier.
    EXPECT_EQ(library().frequency(226, Band::kAir, channel), 0) << channel;
  }
  EXPECT_EQ(library().frequency(226, Band::kAir, 21), 471'250'000);
}

TEST_F(TunerDll, CanadaCodeTwoAnswersAsCodeOne) {
  ASSERT_TRUE(library().country(39));
  EXPECT_EQ(library().country(39)->code, 2);
  EXPECT_EQ(library().country(39)->standard, library().country(38)->standard);
  for (Band band : {Band::kAir, Band::kCable}) {
    EXPECT_EQ(library().band_limits(39, band), library().band_limits(38, band));
    // Every channel from 0 to 126 in both bands must give the same answer for index 39 as for
    // index 38.
    for (std::int32_t channel = 0; channel <= 126; ++channel) {
      EXPECT_EQ(library().frequency(39, band, channel), library().frequency(38, band, channel));
    }
  }
}

TEST_F(TunerDll, IndexEqualToTheCountLeavesTheCode) {
  const auto freq_info =
      reinterpret_cast<ZtGetFreqInfoFn>(loader_.find_export(library().module(), kZtGetFreqInfoName));
  ASSERT_NE(freq_info, nullptr);
  std::int32_t code = kNoCountryCode;
  // The count itself is the first index past the table (country(index) is expected to be empty).
  // Every output starts at 77, so a return of 0 with all of them unchanged shows the call wrote
  // nothing.
  std::int32_t index = library().country_count();
  std::int32_t standard = 77;
  std::int32_t last = 77;
  std::int32_t first = 77;
  EXPECT_EQ(freq_info(&code, &index, 1, 0, 0, &standard, &last, &first, 0), 0);
  EXPECT_EQ(code, kNoCountryCode);
  EXPECT_EQ(standard, 77);
  EXPECT_EQ(last, 77);
  EXPECT_EQ(first, 77);
  EXPECT_FALSE(library().country(index));
}

}  // namespace
}  // namespace zel
