// The copy step and the system changes of an install, on Setup's win32 seam,
// from the install medium the build assembled beside the Windows bin folder,
// into a folder with blanks: the products arrive expanded and whole, and
// win.ini, the Run values, the shortcut, the program group, the filter
// registrations and the companion windows are there afterwards. No dialog:
// the copy dialog's view is a recorder, and a message box is answered Ignore
// and recorded.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "setup/install/copy_step.h"
#include "setup/install/driver_cleanup.h"
#include "setup/install/install_tables.h"
#include "setup/install/program_group.h"
#include "setup/install/system_integration.h"
#include "setup/platform/win32/win32_setup_platform.h"

namespace zel::setup::win32 {
namespace {

// The blanks in the folder name check that the copy and the system changes cope with spaces in
// paths.
constexpr char kInstall[] = "C:\\Zel Install Test\\Tessaro";

std::string bin_folder() {
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path, length);
  return folder.substr(0, folder.find_last_of('\\'));
}

// The medium sits in a folder named medium beside the bin folder.
std::string medium_folder() { return bin_folder() + "\\..\\medium"; }

// A missing file reads as "<missing>", so the comparison reports it instead of matching an empty
// product.
std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Polls up to 200 times, 50 ms apart, about ten seconds in all, then checks once more. This gives
// the companions started by the install time to appear.
bool wait_for(const std::function<bool()>& done) {
  for (int i = 0; i < 200; ++i) {
    if (done()) return true;
    Sleep(50);
  }
  return done();
}

// Reads from win.ini. A missing key gives an empty string.
std::string win_ini(const char* section, const char* key) {
  char value[MAX_PATH] = {};
  GetProfileStringA(section, key, "", value, MAX_PATH);
  return value;
}

class QuietCopyView final : public CopyView {
 public:
  std::string from_label() override { return "Copying Files From:"; }
  std::string to_label() override { return "To:"; }
  void show_from(std::string_view) override {}
  void show_to(std::string_view) override {}
  void show_percent(std::uint32_t percent) override { last_percent = percent; }
  // Messages for every window on the thread are handled during the copy, as the real copy dialog's
  // loop would handle them.
  void dispatch_pending() override {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  }
  std::uint32_t last_percent = 0;
};

class IgnoringMessageBoxes final : public MessageBoxes {
 public:
  // Every box is answered Ignore, so the install carries on after each error, and its text is kept
  // for the checks.
  Answer show(const MessageBoxRequest& request) override {
    shown.push_back(request.text);
    return Answer::kIgnore;
  }
  std::vector<std::string> shown;
};

class InstallFromMedium : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without the compressed ZEL on the medium, the test is skipped and not failed. The win.ini
    // value is saved before the install overwrites it.
    if (!exists(medium_folder() + "\\ZEL.ex_")) GTEST_SKIP() << "no install medium at " << medium_folder();
    saved_ap_ = win_ini("AP", "222APDirectory");
    CreateDirectoryA("C:\\Zel Install Test", nullptr);
    CreateDirectoryA(kInstall, nullptr);
    for (std::string_view folder : kSkinFolders) CreateDirectoryA((kInstall + std::string(folder)).c_str(), nullptr);
  }
  void TearDown() override {
    // Closing is repeated while a window with that title remains, since more than one of each may
    // be running.
    for (const char* title : {"Remote", "Schedule Recording"}) {
      while (HWND window = FindWindowA(nullptr, title)) {
        SendMessageA(window, WM_CLOSE, 0, 0);
        Sleep(50);
      }
    }
    if (HWND group_window = FindWindowA(nullptr, "Tessaro")) PostMessageA(group_window, WM_CLOSE, 0, 0);
    // The program group is deleted and the win.ini entry is restored. A null value removes the key
    // when it was not set before.
    update_program_group(machine_.program_manager, GroupMode::kDelete, kInstallFiles, kInstall);
    WriteProfileStringA("AP", "222APDirectory", saved_ap_.empty() ? nullptr : saved_ap_.c_str());
    // A prefix shared with later tests starts nothing of this install at its
    // next boot.
    for (const char* value : {"ZTRemote", "RecSche"}) {
      machine_.registry.delete_value(RegRoot::kLocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run",
                                     value);
    }
  }

  // This is the machine's platform with its message boxes replaced by the recorder, so no box
  // waits for a user.
  SetupPlatform platform() {
    SetupPlatform p = machine_.platform();
    return {p.registry,    p.files, p.profiles, p.processes, p.program_manager,
            p.shell_links, boxes_,  p.system,   p.power,     p.strings,
            p.directx,     p.windows};
  }

  Win32SetupPlatform machine_;
  IgnoringMessageBoxes boxes_;
  std::string saved_ap_;
};

TEST_F(InstallFromMedium, CopiesExpandedProductsAndIntegrates) {
  SetupPlatform setup = platform();
  const MachineFolders folders = read_machine_folders(setup.system);
  QuietCopyView view;
  // Any old driver is cleaned up first, as in a real install, before the copy.
  clean_up_old_driver(setup.registry, setup.files, folders);
  CopyStep copy(setup, folders, medium_folder(), kInstall, kInstallFiles);
  ASSERT_EQ(copy.run(view), CopyEnd::kCompleted);

  // Until Setup.exe is built, the medium lacks SETUP.EXE and only its rows fail.
  const bool have_setup = exists(medium_folder() + "\\SETUP.EXE");
  // Without SETUP.EXE on the medium, exactly two boxes are expected, and each one must name that
  // file.
  EXPECT_EQ(boxes_.shown.size(), have_setup ? 0u : 2u);
  for (const std::string& text : boxes_.shown) EXPECT_NE(text.find("SETUP.EXE"), std::string::npos) << text;

  // What each target must hold: the product the medium was made from.
  const std::string bin = bin_folder();
  // Each installed file must match, byte for byte, the file the medium was made from. mpg2.bmp is
  // compared with the medium's own copy.
  const struct {
    std::string target;
    std::string product;
  } files[] = {
      {std::string(kInstall) + "\\ZEL.exe", bin + "\\ZEL.exe"},
      {std::string(kInstall) + "\\Video.ex_", bin + "\\video.ex_"},
      {std::string(kInstall) + "\\RecSche.EXE", bin + "\\RecSche.exe"},
      {std::string(kInstall) + "\\PLAYWND.EXE", bin + "\\PLAYWND.exe"},
      {std::string(kInstall) + "\\MPLAYER2.EXE", bin + "\\MPLAYER2.exe"},
      {std::string(kInstall) + "\\ZelPFile.ini", bin + "\\ZelPFile.ini"},
      {std::string(kInstall) + "\\mpg2.bmp", medium_folder() + "\\mpg2.bmp"},
      {folders.system + "\\ZtTV.dll", bin + "\\ZtTV.dll"},
      {folders.system + "\\remote.exe", bin + "\\remote.exe"},
      {folders.system + "\\HT_INVER.ax", bin + "\\HT_INVER.ax"},
      {std::string(kInstall) + "\\panelbmp3\\panelallover.bmp", bin + "\\panelbmp3\\panelallover.bmp"},
  };
  for (const auto& f : files) {
    const std::string product = file_bytes(f.product);
    ASSERT_NE(product, "<missing>") << f.product;
    EXPECT_TRUE(file_bytes(f.target) == product) << f.target << " differs from " << f.product;
  }
  // Counted from the compressed sizes on the medium.
  EXPECT_GT(view.last_percent, 50u);
  char devcap[MAX_PATH] = {};
  // With no folder in the file name, the profile is read from the Windows folder. The copy step
  // must have stored the install path there.
  GetPrivateProfileStringA("Path", "Path", "", devcap, MAX_PATH, "DevCap.ini");
  EXPECT_STREQ(devcap, kInstall);

  // Both steps use the folder as the copy step stored it, not kInstall itself.
  announce_installation(setup, folders, copy.stored_install_folder());
  register_installation(setup, folders, copy.stored_install_folder());

  EXPECT_EQ(win_ini("AP", "222APDirectory"), kInstall);
  EXPECT_EQ(win_ini("AP", "ZelPanelIniFile"), "ZelPFile.ini");
  EXPECT_EQ(win_ini("AP", "ZelSettingIniFile"), "ZelSFile.ini");
  const std::string run = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
  EXPECT_EQ(read_registry_text(setup.registry, RegRoot::kLocalMachine, run, "ZTRemote"),
            folders.system + "\\remote.exe");
  // The scheduler's Run value is quoted because the install path has blanks.
  EXPECT_EQ(read_registry_text(setup.registry, RegRoot::kLocalMachine, run, "RecSche"),
            "\"" + std::string(kInstall) + "\\RecSche.exe\"");

  // The desktop folder comes from the current user's Shell Folders values, and the shortcut must
  // be found there.
  const auto desktop = read_registry_text(setup.registry, RegRoot::kCurrentUser,
                                          "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                                          "Desktop");
  ASSERT_TRUE(desktop);
  EXPECT_TRUE(exists(*desktop + "\\Tessaro.lnk"));

  char programs[MAX_PATH] = {};
  ASSERT_TRUE(SHGetSpecialFolderPathA(nullptr, programs, CSIDL_PROGRAMS, FALSE));
  // The program manager refuses an item whose program is missing.
  EXPECT_EQ(exists(std::string(programs) + "\\Tessaro\\Tessaro Uninstall.lnk"), have_setup);
  EXPECT_TRUE(exists(std::string(programs) + "\\Tessaro\\Tessaro.lnk"));
  EXPECT_TRUE(exists(std::string(programs) + "\\Tessaro\\Schedule Recording.lnk"));

  // The companions started, the scheduler from its quoted path.
  EXPECT_TRUE(wait_for([] { return FindWindowA("Zentavio Hovra", "Remote") != nullptr; }));
  EXPECT_TRUE(wait_for([] { return FindWindowA(nullptr, "Schedule Recording") != nullptr; }));
  // regsvr32 ran each filter's registration.
  for (std::string_view filter : kFilterFiles) {
    // Each filter's registration is polled for separately, and a missing one is named in the
    // failure message.
    EXPECT_TRUE(wait_for([&] {
      return read_registry_text(setup.registry, RegRoot::kCurrentUser, "Software\\Zentavio\\Filter stand-ins",
                                filter, MAX_PATH)
          .has_value();
    })) << filter;
  }
}

}  // namespace
}  // namespace zel::setup::win32
