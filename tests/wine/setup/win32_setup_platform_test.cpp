// Setup's seam over the real API, run under Wine: each adapter against what
// the platform then holds, read back through the platform's own calls.
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include <fstream>
#include <iterator>
#include <string>

#include "setup/install/directx_check.h"
#include "setup/install/machine_folders.h"
#include "setup/platform/win32/win32_setup_platform.h"

namespace zel::setup::win32 {
namespace {

// Exercises each Win32 adapter of the setup platform against the real system under Wine: registry
// keys and values under the current user, file installs and their result bits, Program Manager
// commands, saved shortcuts, machine folders, profile files, environment expansion, the
// millisecond clock, whole files and folders, and the graphics component probe. Where it can, each
// check reads the outcome back through plain platform calls instead of through the adapter under
// test. ScratchFolder gives the file tests a temporary folder that is emptied when it is made and
// when it goes, and own_folder locates the fixture files that sit next to the test program.
constexpr char kTestKey[] = "Software\\Zentavio Seam Test";
constexpr RegRoot kHkcu = RegRoot::kCurrentUser;

// Keeps everything before the last backslash of the module path, so C:\t\a.exe gives C:\t. A
// length of 0 gives an empty string, because find_last_of returns npos and substr(0, npos) copies
// nothing.
std::string own_folder() {
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path, length);
  return folder.substr(0, folder.find_last_of('\\'));
}

// Returns the sentinel <missing> instead of an empty string, so a missing file never compares
// equal to a real empty file.
std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A fresh folder under the temporary folder, removed with its files.
class ScratchFolder {
 public:
  // clear() runs before the folder is made, so files left behind by an earlier run that stopped
  // early are removed first.
  explicit ScratchFolder(const char* name) {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    path_ = std::string(temp) + name;
    clear();
    CreateDirectoryA(path_.c_str(), nullptr);
  }
  ~ScratchFolder() { clear(); }
  const std::string& path() const { return path_; }
  std::string file(const char* name) const { return path_ + "\\" + name; }

 private:
  // Works on one level only: a subfolder goes only if it is empty, since RemoveDirectoryA removes
  // nothing else, and each file's attributes are reset first because DeleteFileA refuses read-only
  // files.
  void clear() {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path_ + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        const std::string name = found.cFileName;
        if (name == "." || name == "..") continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
          RemoveDirectoryA((path_ + "\\" + name).c_str());
        } else {
          SetFileAttributesA((path_ + "\\" + name).c_str(), FILE_ATTRIBUTE_NORMAL);
          DeleteFileA((path_ + "\\" + name).c_str());
        }
      } while (FindNextFileA(search, &found));
      FindClose(search);
    }
    RemoveDirectoryA(path_.c_str());
  }
  std::string path_;
};

TEST(Win32Registry, KeysValuesAndDeletion) {
  Win32Registry registry;
  const std::string device = std::string(kTestKey) + "\\Image\\0000";
  ASSERT_TRUE(registry.create_key(kHkcu, device));
  // Opening the key with different letter case succeeds, because registry key names compare
  // without case.
  EXPECT_TRUE(registry.open_key(kHkcu, std::string(kTestKey) + "\\IMAGE\\0000"));
  ASSERT_TRUE(registry.set_value(kHkcu, device, "HardwareID", RegValue::text("VERADI")));
  ASSERT_TRUE(registry.set_value(kHkcu, device, "Number", RegValue::dword(0x01020304)));

  // The value name is matched without case as well. With a last argument of 3 instead of 32, the
  // six-character value comes back as nullopt.
  EXPECT_EQ(read_registry_text(registry, kHkcu, device, "hardwareid", 32), "VERADI");
  EXPECT_EQ(read_registry_text(registry, kHkcu, device, "HardwareID", 3), std::nullopt);
  EXPECT_EQ(registry.read_value(kHkcu, device, "Number", 4), RegValue::dword(0x01020304));
  EXPECT_EQ(registry.read_value(kHkcu, device, "Missing", 32), std::nullopt);

  EXPECT_EQ(registry.subkey_name(kHkcu, kTestKey, 0), "Image");
  EXPECT_EQ(registry.subkey_name(kHkcu, kTestKey, 1), std::nullopt);
  EXPECT_FALSE(registry.delete_key(kHkcu, kTestKey)) << "a key with subkeys stays";
  // Called on a key with its default security, where it only has to succeed before the deletions.
  EXPECT_TRUE(registry.grant_everyone_full_access(kHkcu, device));
  EXPECT_TRUE(registry.delete_value(kHkcu, device, "Number"));
  // A second delete of the same value reports false once the value is gone.
  EXPECT_FALSE(registry.delete_value(kHkcu, device, "Number"));
  // Keys are deleted deepest first, since delete_key refuses a key that still has subkeys.
  EXPECT_TRUE(registry.delete_key(kHkcu, device));
  EXPECT_TRUE(registry.delete_key(kHkcu, std::string(kTestKey) + "\\Image"));
  EXPECT_TRUE(registry.delete_key(kHkcu, kTestKey));
  EXPECT_FALSE(registry.open_key(kHkcu, kTestKey));
}

TEST(Win32Files, VersionAwareInstallResults) {
  Win32Files files;
  ScratchFolder target("zel-seam-install");
  const std::string source = own_folder();
  const std::string original = file_bytes(source + "\\seam_fixture.txt");
  ASSERT_NE(original, "<missing>");

  // A result with all bits 0 means no condition was flagged for a plain copy.
  EXPECT_EQ(files.install_file({"seam_fixture.txt", "plain.txt", source, target.path()}).bits, 0u);
  EXPECT_EQ(file_bytes(target.file("plain.txt")), original);
  // Compressed on the medium, expanded by the install.
  EXPECT_EQ(files.install_file({"seam_fixture.tx_", "packed.txt", source, target.path()}).bits, 0u);
  EXPECT_EQ(file_bytes(target.file("packed.txt")), original);
  EXPECT_EQ(files.file_length(source + "\\seam_fixture.txt"), original.size());
  EXPECT_EQ(files.file_length(target.file("none.txt")), std::nullopt);

  // A source name that does not exist sets kCannotReadSource.
  EXPECT_EQ(files.install_file({"none.txt", "x.txt", source, target.path()}).bits & vif::kCannotReadSource,
            vif::kCannotReadSource);
  // The target folder does not exist, which sets kCannotCreate.
  EXPECT_NE(files.install_file({"seam_fixture.txt", "x.txt", source, target.file("missing")}).bits & vif::kCannotCreate,
            0u);
  // A target another program holds open without sharing.
  HANDLE held = CreateFileA(target.file("packed.txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_NE(files.install_file({"seam_fixture.txt", "packed.txt", source, target.path()}).bits &
                vif::kSharingViolation,
            0u);
  CloseHandle(held);
  // A read-only target makes the install report kWriteProtected and also makes delete_file fail
  // until the attribute is reset.
  ASSERT_TRUE(files.set_attributes(target.file("plain.txt"), file_attribute::kReadOnly));
  EXPECT_NE(files.install_file({"seam_fixture.txt", "plain.txt", source, target.path()}).bits &
                vif::kWriteProtected,
            0u);
  EXPECT_FALSE(files.delete_file(target.file("plain.txt")));
  ASSERT_TRUE(files.set_attributes(target.file("plain.txt"), file_attribute::kNormal));
  // copy_file onto the target succeeds once the target is back to normal attributes.
  EXPECT_TRUE(files.copy_file(source + "\\seam_fixture.tx_", target.file("plain.txt")));
  EXPECT_TRUE(files.delete_file(target.file("plain.txt")));
}

TEST(Win32ProgramManager, GroupMadeWithItsItemAndDeleted) {
  char programs[MAX_PATH] = {};
  ASSERT_TRUE(SHGetSpecialFolderPathA(nullptr, programs, CSIDL_PROGRAMS, FALSE));
  const std::string group = std::string(programs) + "\\Zentavio Seam Test";
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, MAX_PATH);

  Win32ProgramManager program_manager;
  ASSERT_TRUE(program_manager.connect());
  // Group and item are made through command strings; the item's path is put in quotes.
  EXPECT_TRUE(program_manager.execute("[CreateGroup (Zentavio Seam Test)]"));
  EXPECT_TRUE(program_manager.execute(std::string("[AddItem (\"") + self + "\", Seam Test)]"));
  // The shortcut file has to appear under the Programs folder with the item's name.
  EXPECT_NE(GetFileAttributesA((group + "\\Seam Test.lnk").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(program_manager.execute("[DeleteGroup (Zentavio Seam Test)]"));
  program_manager.disconnect();
  // The folder goes a moment after the command.
  for (int i = 0; i < 50 && GetFileAttributesA(group.c_str()) != INVALID_FILE_ATTRIBUTES; ++i) Sleep(20);
  EXPECT_EQ(GetFileAttributesA(group.c_str()), INVALID_FILE_ATTRIBUTES);
  // Wine's program manager opens a folder window for a new group.
  if (HWND window = FindWindowA(nullptr, "Zentavio Seam Test")) PostMessageA(window, WM_CLOSE, 0, 0);

  // After disconnect the same command fails.
  EXPECT_FALSE(program_manager.execute("[DeleteGroup (Zentavio Seam Test)]")) << "not connected";
}

TEST(Win32ShellLinks, SavedShortcutReadsBack) {
  ScratchFolder folder("zel-seam-link");
  Win32ShellLinks links;
  // Target, description, hot key and working folder; each is read back below through the shell's
  // own link object.
  const Shortcut shortcut{"C:\\Program Files\\Tessaro\\zel.exe", "Tessaro", 0x0474, "C:\\Program Files\\Tessaro"};
  ASSERT_TRUE(links.save_shortcut(shortcut, folder.file("Tessaro.lnk")));

  // COM has to be initialised on this thread before CoCreateInstance can make the link object.
  ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
  IShellLinkA* link = nullptr;
  IPersistFile* file = nullptr;
  ASSERT_TRUE(SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                         reinterpret_cast<void**>(&link))));
  ASSERT_TRUE(SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))));
  const std::string path = folder.file("Tessaro.lnk");
  // IPersistFile::Load takes a wide path; each char is widened to one wchar_t.
  std::wstring wide(path.begin(), path.end());
  ASSERT_TRUE(SUCCEEDED(file->Load(wide.c_str(), STGM_READ)));
  char text[MAX_PATH] = {};
  link->GetPath(text, MAX_PATH, nullptr, 0);
  // Paths are compared without case and the description with case.
  EXPECT_STRCASEEQ(text, shortcut.target.c_str());
  link->GetDescription(text, MAX_PATH);
  EXPECT_STREQ(text, "Tessaro");
  link->GetWorkingDirectory(text, MAX_PATH);
  EXPECT_STRCASEEQ(text, shortcut.working_folder.c_str());
  WORD hot_key = 0;
  link->GetHotkey(&hot_key);
  EXPECT_EQ(hot_key, 0x0474);
  file->Release();
  link->Release();
  CoUninitialize();

  // Saving fails when the link's folder does not exist.
  EXPECT_FALSE(links.save_shortcut(shortcut, folder.file("no such folder\\Tessaro.lnk")));
}

TEST(Win32SetupPlatform, FoldersVersionAndProfiles) {
  Win32SetupPlatform machine;
  const MachineFolders folders = read_machine_folders(machine.system);
  EXPECT_NE(GetFileAttributesA(folders.windows.c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
  EXPECT_NE(GetFileAttributesA(folders.system.c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
  EXPECT_TRUE(folders.nt_layout);

  // A bare name is a file in the Windows folder, as DevCap.ini is.
  const std::string devcap = folders.windows + "\\ZelSeamTest.ini";
  DeleteFileA(devcap.c_str());
  // The bare file name lands in the Windows folder, which is where file_bytes then looks for the
  // written key.
  ASSERT_TRUE(machine.profiles.open_profile("ZelSeamTest.ini")->write_text("Path", "Path", "C:\\Tessaro"));
  EXPECT_NE(file_bytes(devcap).find("Path=C:\\Tessaro"), std::string::npos);
  DeleteFileA(devcap.c_str());

  // A defined variable is expanded, while an undefined one is left exactly as written.
  EXPECT_NE(machine.system.expand_environment("%ProgramFiles%"), "%ProgramFiles%");
  EXPECT_EQ(machine.system.expand_environment("%ZelNoSuchVariable%\\x"), "%ZelNoSuchVariable%\\x");
  const std::string program = machine.system.module_file_name();
  EXPECT_EQ(program.substr(program.rfind('\\') + 1), "wine_setup_platform_test.exe");

  // Unsigned subtraction keeps the difference right even if the counter wraps; checking for 20 ms
  // after a 30 ms sleep leaves room for timer granularity.
  const std::uint32_t before = machine.system.milliseconds();
  Sleep(30);
  EXPECT_GE(machine.system.milliseconds() - before, 20u);
}

TEST(Win32Files, WholeFilesAndFolders) {
  Win32Files files;
  ScratchFolder scratch("zel-seam-folders");
  const std::string folder = scratch.file("new");
  EXPECT_TRUE(files.make_folder(folder));
  EXPECT_FALSE(files.make_folder(folder)) << "exists already";
  // make_folder does not create missing parent folders.
  EXPECT_FALSE(files.make_folder(scratch.file("a\\b"))) << "parent missing";
  const std::string bytes(700'000, 'U');
  ASSERT_TRUE(files.write_file(folder + "\\uninstal.exe", bytes));
  EXPECT_EQ(files.read_file(folder + "\\uninstal.exe"), bytes);
  EXPECT_EQ(files.read_file(folder + "\\none.exe"), std::nullopt);
  // remove_folder refuses a folder that still holds a file.
  EXPECT_FALSE(files.remove_folder(folder)) << "not empty";
  EXPECT_TRUE(files.change_directory(folder));
  // Moves back out of the new folder before the folder is removed.
  EXPECT_TRUE(files.change_directory(scratch.path()));
  EXPECT_FALSE(files.change_directory(scratch.file("none")));
  ASSERT_TRUE(files.delete_file(folder + "\\uninstal.exe"));
  EXPECT_TRUE(files.remove_folder(folder));
}

// What a fresh prefix offers: every DirectX component the probe asks for;
// the BDATuner class only as the Wine environment adds it (a PC with
// DirectX 9) unless ZEL_WINE_NO_DIRECTX9 asks for a plain prefix.
TEST(Win32DirectX, ProbeAndDirectX9CheckInAFreshPrefix) {
  Win32SetupPlatform machine;
  EXPECT_EQ(probe_directx(machine.directx, machine.system), kDirectXComplete);
  EXPECT_EQ(probe_directx(machine.directx, machine.system), kDirectXComplete) << "a second probe after release";
  // The BDATuner check has to agree with whether ZEL_WINE_NO_DIRECTX9 is unset in the environment.
  EXPECT_EQ(directx9_present(machine.registry), std::getenv("ZEL_WINE_NO_DIRECTX9") == nullptr);
}

}  // namespace
}  // namespace zel::setup::win32
