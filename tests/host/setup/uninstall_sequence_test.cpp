// The uninstall's removal on the simulated machine: its status steps against
// the fixed total, the files and folders it removes and keeps, the programs
// it ends, and what it undoes of the install outside the registry's device
// entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "setup/install/install_keys.h"
#include "setup/install/install_tables.h"
#include "setup/install/setup_strings.h"
#include "setup/uninstall/file_removal.h"
#include "setup/uninstall/uninstall_tables.h"
#include "tests/host/setup/uninstall_fixture.h"

namespace zel::setup::test {
namespace {

// The machine-wide registry root, used where the panel's close handler reads the Run key back
// while it ends.
constexpr RegRoot kHklm = RegRoot::kLocalMachine;

// Each step records the done steps times 100 over the fixed total, clamped at 100, so the steps
// can run past the total. In the first case step 94 gives 94 * 100 / 188 = 50 and step 188 gives
// 100; step 318 would give 169 without the clamp.
TEST(UninstallStatus, StepsPassTheFixedTotalAndHoldTheBarAt100) {
  // The system version set before the removal, the total the removal reports, and the steps it
  // actually takes.
  struct Case {
    std::uint32_t version;
    std::uint32_t total;
    std::uint32_t steps;
  };
  // The first version number is used as given. The Windows 98 case has 4 fewer in its total and 34
  // fewer steps, which are the 34 registry texts it lacks in the texts test below.
  for (const Case& c : {Case{0x0A280105u, 188, 318}, Case{kWindows98Version, 184, 284}}) {
    SCOPED_TRACE(c.total);
    UninstallFixture f;
    f.machine.system.version_number = c.version;
    const UninstallRemoval& removal = f.uninstall();
    EXPECT_EQ(removal.total_steps(), c.total);
    EXPECT_EQ(removal.done_steps(), c.steps);
    EXPECT_EQ(removal.percent(), 100u);
    // ASSERT rather than EXPECT, because the loop below indexes percents up to the step count.
    ASSERT_EQ(f.view.percents.size(), c.steps);
    for (std::size_t i = 0; i < c.steps; ++i) {
      EXPECT_EQ(f.view.percents[i], std::min<std::uint32_t>(static_cast<std::uint32_t>(i + 1) * 100 / c.total, 100))
          << "step " << i + 1;
    }
    // The Enum pass waits 10 ms at each of its 100 steps.
    EXPECT_EQ(f.machine.system.slept, 1000u);
    // Reaching the end marks the view completed and leaves an empty status text.
    EXPECT_TRUE(f.view.completed);
    EXPECT_EQ(f.view.statuses.back(), "");
  }
}

// The passes in their order, each with its texts.
TEST(UninstallStatus, TextsOfEachPassInOrder) {
  // Each case names a few status texts by their index into the shown texts. Indexes it does not
  // name are not checked.
  struct Case {
    std::uint32_t version;
    std::vector<std::pair<std::size_t, std::string>> texts;  // step index, text
  };
  // The first system's last registry text, at index 35, is on ControlSet002 rather than
  // CurrentControlSet.
  const std::string nt_media = "Remove Registry\nHKLM\\SYSTEM\\ControlSet002\\Control\\Class\\"
                               "{4D36E96C-E325-11CE-BFC1-08002BE10318}";
  // The Windows 98 registry pass shows this same text at both of its two steps.
  const std::string media_9x = "Remove Registry\nHKLM\\System\\CurrentControlSet\\Services\\Class\\MEDIA";
  // Offsets from the start of the Enum pass. Its 100 steps sit at 0..99, followed by one
  // DeviceClass step and one Class step. Offsets 102..261 go unchecked, then come the Root\Image
  // and Run keys and the closing empty text.
  const std::vector<std::pair<std::size_t, std::string>> common_tail = {
      {0, "Remove Device in Enum Registry"},
      {99, "Remove Device in Enum Registry"},
      {100, "Remove Device in DeviceClass Registry"},
      {101, "Remove Device in Class Registry Registry"},
      {262, "Remove Registry\nHKLM\\Enum\\Root\\Image"},
      {263, "Remove Registry\nHKLM\\SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\RUN"},
      {264, ""},
  };
  // On the first system the registry pass runs 36 texts, 0..35, and the first file row follows at
  // 36. On Windows 98 it runs 2 texts and the files start at 2.
  const Case cases[] = {
      {0x0A280105u,
       {{0, "Remove Registry\nHKLM\\SYSTEM\\CurrentControlSet\\Control\\Class\\"
            "{4D36E96C-E325-11CE-BFC1-08002BE10318}"},
        {8, "Remove Registry\nHKLM\\SYSTEM\\ControlSet002\\Enum\\Stream\\ZTTUNER"},
        {35, nt_media},
        {36, "Deleting\nC:\\Program Files\\Tessaro\\ZelPFile.ini"}}},
      {kWindows98Version, {{0, media_9x}, {1, media_9x}, {2, "Deleting\nC:\\Program Files\\Tessaro\\ZelPFile.ini"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    UninstallFixture f;
    f.machine.system.version_number = c.version;
    f.uninstall();
    const std::vector<std::string>& shown = f.view.statuses;
    for (const auto& [index, text] : c.texts) EXPECT_EQ(shown.at(index), text) << index;
    // After the 18 file rows: the Enum pass, the device-name passes, the table.
    const std::size_t enum_pass = c.texts.back().first + 18;
    // The last named text is the first file row, so the Enum pass starts 18 texts after it: at 54
    // on the first system and at 20 on Windows 98.
    for (const auto& [index, text] : common_tail) EXPECT_EQ(shown.at(enum_pass + index), text) << index;
    // The text counts are one more than the step counts in the test above: 54 + 265 = 319 texts
    // for 318 steps, and 20 + 265 = 285 for 284.
    EXPECT_EQ(shown.size(), enum_pass + 265);
  }
}

// The test puts no files of its own, yet each row still shows its Deleting text, in table order.
TEST(UninstallFiles, EveryRowGivesItsStepAlsoWhenItsFileIsMissing) {
  UninstallFixture f;
  f.uninstall();
  std::vector<std::string> deleting;
  for (const std::string& text : f.view.statuses) {
    // substr(9) drops "Deleting" and its newline, 8 + 1 characters.
    if (text.starts_with("Deleting\n")) deleting.push_back(text.substr(9));
  }
  const std::string install = "C:\\Program Files\\Tessaro\\";
  const std::string system = "C:\\WINDOWS\\system32\\";
  // The rows in table order, with install-folder and system32 files mixed. Their count, 18, is the
  // number the texts test adds after the last registry text.
  const std::vector<std::string> expected = {
      install + "ZelPFile.ini", install + "ZelSFile.ini", system + "HTFileW.ax",    system + "HTMpegAE.ax",
      system + "HTMpegAD.ax",   system + "HTMpgMux.ax",   system + "HTMpegVD.ax",   system + "HT_Asyn.ax",
      system + "HT_INVER.ax",   system + "ZtTV.dll",      install + "ZEL.EXE",      install + "video.EX_",
      install + "MPLAYER2.EXE", install + "RecSche.EXE",  install + "PLAYWND.EXE",  system + "remote.exe",
      install + "UNINSTAL.EXE", install + "mpg2.bmp"};
  EXPECT_EQ(deleting, expected);
}

// The install folder given as the argument differs from win.ini [AP]: the
// rows are removed from the argument's folder, the skins from [AP]'s.
TEST(UninstallFiles, RowsFromTheArgumentSkinsFromWinIni) {
  UninstallFixture f;
  sim::SimFiles& files = f.machine.files;
  const std::string argument = "D:\\Apps\\Tessaro";
  const std::string ap_folder = "C:\\Program Files\\Tessaro";
  // Every install-folder row exists in both folders, so which folder loses it shows where the rows
  // are taken from.
  for (const FileEntry& row : kUninstallFiles) {
    if (row.folder == FolderCode::kInstall) {
      files.put(argument + "\\" + std::string(row.target_name), "x");
      files.put(ap_folder + "\\" + std::string(row.target_name), "x");
    }
  }
  // Read-only, yet the expectations below have it removed.
  files.set_attributes(argument + "\\ZEL.EXE", file_attribute::kReadOnly);
  // Each skin folder name begins with its own backslash, so it is joined straight onto the folder.
  for (std::string_view folder : kSkinFolders) {
    for (std::string_view bitmap : kSkinBitmaps) {
      files.put(ap_folder + std::string(folder) + "\\" + std::string(bitmap), "bmp");
      files.put(argument + std::string(folder) + "\\" + std::string(bitmap), "bmp");
    }
  }
  // A read-only skin in [AP]'s folder, which is also gone afterwards.
  files.set_attributes(ap_folder + "\\panelbmp1\\panel.bmp", file_attribute::kReadOnly);
  // This file stays, so panelbmp3 stays with it while the emptied skin folders go.
  files.put(ap_folder + "\\panelbmp3\\mine.bmp", "the user's");
  f.machine.profiles().win_ini().write_text("AP", "222APDirectory", ap_folder);

  f.uninstall(argument);

  // The argument's rows are gone, its skins stay (so the folder does too).
  EXPECT_FALSE(files.exists(argument + "\\ZEL.EXE"));
  // The uninstaller's own file in the argument's folder goes too.
  EXPECT_FALSE(files.exists(argument + "\\UNINSTAL.EXE"));
  EXPECT_TRUE(files.exists(argument + "\\panelbmp1\\panel.bmp"));
  // [AP]'s skins are gone but for the user's file; its rows stay.
  EXPECT_EQ(files.listing(ap_folder),
            "C:\\Program Files\\Tessaro\\MPLAYER2.EXE 1\n"
            "C:\\Program Files\\Tessaro\\PLAYWND.EXE 1\n"
            "C:\\Program Files\\Tessaro\\RecSche.EXE 1\n"
            "C:\\Program Files\\Tessaro\\UNINSTAL.EXE 1\n"
            "C:\\Program Files\\Tessaro\\ZEL.EXE 1\n"
            "C:\\Program Files\\Tessaro\\ZelPFile.ini 1\n"
            "C:\\Program Files\\Tessaro\\ZelSFile.ini 1\n"
            "C:\\Program Files\\Tessaro\\mpg2.bmp 1\n"
            "C:\\Program Files\\Tessaro\\panelbmp3\\\n"
            "C:\\Program Files\\Tessaro\\panelbmp3\\mine.bmp 10\n"
            "C:\\Program Files\\Tessaro\\video.EX_ 1\n");
}

// When the rows leave the folder empty, it is removed and nothing remains under Program Files. A
// file of the user's keeps the folder, holding only that file.
TEST(UninstallFiles, InstallFolderGoesOnlyWhenEmpty) {
  for (const bool foreign : {false, true}) {
    SCOPED_TRACE(foreign);
    UninstallFixture f;
    sim::SimFiles& files = f.machine.files;
    const std::string folder(UninstallFixture::kInstallFolder);
    files.put(folder + "\\ZEL.EXE", "panel");
    files.set_attributes(folder + "\\ZEL.EXE", file_attribute::kReadOnly | file_attribute::kArchive);
    files.put(folder + "\\UNINSTAL.EXE", "uninstaller");
    if (foreign) files.put(folder + "\\recording.mpg", "mine");
    f.machine.profiles().win_ini().write_text("AP", "222APDirectory", folder);

    f.uninstall();

    // The listing ends folders with a backslash and follows each file with its size: "mine" is 4
    // bytes.
    EXPECT_EQ(files.listing("C:\\Program Files"),
              foreign ? "C:\\Program Files\\Tessaro\\\nC:\\Program Files\\Tessaro\\recording.mpg 4\n" : "");
    // In both runs the working directory ends at the drive root.
    EXPECT_EQ(files.current_directory(), "C:\\");
    EXPECT_TRUE(f.view.completed);
  }
}

// Of the four paths, the empty folder and the read-only file go. The folder holding a file stays
// with its file, and the missing path changes nothing.
TEST(UninstallFiles, DeleteAFileTakesAFolderAsAFolder) {
  sim::SimMachine machine;
  machine.files.make_folders("C:\\Empty");
  machine.files.put("C:\\Full\\a.txt", "a");
  machine.files.put("C:\\locked.txt", "a");
  machine.files.set_attributes("C:\\locked.txt", file_attribute::kReadOnly);
  for (std::string_view path : {"C:\\Empty", "C:\\Full", "C:\\locked.txt", "C:\\missing.txt"}) {
    delete_a_file(machine.files, path);
  }
  // The WINDOWS, INF and system32 folders belong to the simulated machine and are not made by this
  // test.
  EXPECT_EQ(machine.files.listing("C:\\"),
            "C:\\Full\\\nC:\\Full\\a.txt 1\nC:\\WINDOWS\\\nC:\\WINDOWS\\INF\\\nC:\\WINDOWS\\system32\\\n");
}

// The windows are opened in one order and ended in another, so the ending order comes from the
// uninstaller and not from the windows.
TEST(UninstallPrograms, EndsTheProgramsAndUndoesTheIntegration) {
  UninstallFixture f;
  sim::SimMachine& m = f.machine;
  std::vector<std::string> order;
  // Each handler copies its own name and shares order by reference. This holds because uninstall()
  // runs while order is still in scope.
  auto record = [&](std::string what) { return [&order, what](std::uint32_t) { order.push_back(what); }; };
  m.windows.open("#32770", "Schedule Recording Settings", record("schedule"));
  m.windows.open("Zentavio Hovra", "Remote", record("remote"));
  m.windows.open("Zentavio Driftcam", "Panel", [&](std::uint32_t) {
    // The panel's shutdown reads its Run value as it goes.
    order.push_back(read_registry_text(m.registry, kHklm, keys::kRun, "ZTRemote") ? "panel, agent listed"
                                                                                  : "panel");
  });
  m.windows.open("Zentavio Hovra", "Tv", record("tv"));
  // Two of the program's Run values, plus a foreign one that must survive.
  f.put_text(keys::kRun, "RecSche", "\"C:\\Program Files\\Tessaro\\RecSche.exe\"");
  f.put_text(keys::kRun, "ZTRemote", "C:\\WINDOWS\\system32\\remote.exe");
  f.put_text(keys::kRun, "Other", "other.exe");
  // The desktop is found through the Shell Folders value. Only the program's shortcut there is
  // deleted.
  const std::string desktop = "C:\\Documents and Settings\\user\\Desktop";
  m.registry.put(RegRoot::kCurrentUser, keys::kShellFolders, "Desktop", RegValue::text(desktop));
  m.files.put(desktop + "\\Tessaro.lnk", "link");
  m.files.put(desktop + "\\Other.lnk", "link");
  ProfileStore& win_ini = m.profiles().win_ini();
  // Every removed section gets a key so that each has something to lose. [AP] and [intl] are kept.
  for (std::string_view section : kRemovedWinIniSections) win_ini.write_text(section, "k", "v");
  win_ini.write_text("AP", "222APDirectory", "C:\\Program Files\\Tessaro");
  win_ini.write_text("intl", "iCountry", "49");
  // The driver value is emptied, not removed: its key stays with no text.
  m.profiles().open_profile("system.ini")->write_text("drivers", "MsVideo.CapView", "capview.dll");

  f.uninstall();

  // The panel still finds its agent listed under Run when it ends, so the Run values are removed
  // after the panel.
  EXPECT_EQ(order, (std::vector<std::string>{"schedule", "tv", "panel, agent listed", "remote"}));
  // The TV window gets WM_CLOSE (0x0010), and the panel and the remote agent get WM_DESTROY
  // (0x0002). The schedule window gets its own message, as shown.
  EXPECT_EQ(m.windows.sent(), (std::vector<std::string>{
                                  "SendMessage(#32770/Schedule Recording Settings, 0x9C69)",
                                  "SendMessage(Zentavio Hovra/Tv, 0x0010)",
                                  "SendMessage(Zentavio Driftcam/Panel, 0x0002)",
                                  "SendMessage(Zentavio Hovra/Remote, 0x0002)",
                              }));
  // Only the Shell Folders value and the foreign Run value remain. Both of the program's Run
  // values are gone.
  EXPECT_EQ(m.registry.dump(),
            "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\n"
            "  Desktop = REG_SZ \"C:\\Documents and Settings\\user\\Desktop\"\n"
            "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run\n"
            "  Other = REG_SZ \"other.exe\"\n");
  // Each of the seven filters is unregistered silently with a hidden window, in the order of its
  // file row. ZtTV.dll gets no such call.
  std::vector<std::string> unregistered;
  for (std::string_view filter : {"HTFileW.ax", "HTMpegAE.ax", "HTMpegAD.ax", "HTMpgMux.ax", "HTMpegVD.ax",
                                  "HT_Asyn.ax", "HT_INVER.ax"}) {
    unregistered.push_back("WinExec(C:\\WINDOWS\\system32\\regsvr32 /u /s " + std::string(filter) + ", SW_HIDE)");
  }
  EXPECT_EQ(m.processes.started(), unregistered);
  // A single Program Manager DDE command removes the program group.
  EXPECT_EQ(m.program_manager.executed(), std::vector<std::string>{"[DeleteGroup (Tessaro)]"});
  EXPECT_FALSE(m.files.exists(desktop + "\\Tessaro.lnk"));
  EXPECT_TRUE(m.files.exists(desktop + "\\Other.lnk"));
  // win.ini keeps only the sections that were not removed, written with CRLF line ends.
  EXPECT_EQ(m.files.bytes("C:\\WINDOWS\\win.ini"),
            "[AP]\r\n222APDirectory=C:\\Program Files\\Tessaro\r\n[intl]\r\niCountry=49\r\n");
  EXPECT_EQ(m.files.bytes("C:\\WINDOWS\\system.ini"), "[drivers]\r\nMsVideo.CapView=\r\n");
}

// Each oem number gets an .inf with a Version section and one key, and an 11-byte .PNF beside it.
class OemInfFiles : public ::testing::Test {
 protected:
  void put_inf(int number, std::string_view section, std::string_view key, std::string_view text) {
    const std::string name = "C:\\WINDOWS\\INF\\oem" + std::to_string(number);
    f.machine.files.put(name + ".inf", "[Version]\r\nSignature=\"$Windows NT$\"\r\n[" + std::string(section) +
                                           "]\r\n" + std::string(key) + "=" + std::string(text) + "\r\n");
    f.machine.files.put(name + ".PNF", "precompiled");
  }

  UninstallFixture f;
};

// oem0 and oem99 are removed by the exact ZTTuner text, oem2 by the exact second tuner text, and
// oem4 because its supplier text contains the table's supplier string. oem1 and oem3 are kept
// because their texts differ by a suffix or by case. oem5 names another supplier, and oem100 lies
// past the last number looked at.
TEST_F(OemInfFiles, RemovedByTheirStringsKeyAndSupplier) {
  f.machine.strings.table[string_id::kSupplierOfOldDrivers] = "Quelmix";
  put_inf(0, "Strings", "ZTTuner.DeviceDesc", "Zentavio WDM TV Tuner");
  put_inf(1, "Strings", "ZTTuner.DeviceDesc", "Zentavio WDM TV Tuner (new)");
  put_inf(2, "Strings", "TDA8275.DeviceDesc", "Philips WDM TVTuner (TDA8275)");
  put_inf(3, "Strings", "TDA8275.DeviceDesc", "philips wdm tvtuner (tda8275)");
  put_inf(4, "Manufacturer", "Supplier", "The Quelmix Semiconductor Company");
  put_inf(5, "Manufacturer", "Supplier", "Quelmax");
  put_inf(99, "Strings", "ZTTuner.DeviceDesc", "Zentavio WDM TV Tuner");
  put_inf(100, "Strings", "ZTTuner.DeviceDesc", "Zentavio WDM TV Tuner");  // beyond oem99
  // Read-only, yet removed.
  f.machine.files.set_attributes("C:\\WINDOWS\\INF\\oem4.inf", file_attribute::kReadOnly);

  f.uninstall();

  // The supplier's INF goes without its precompiled file.
  EXPECT_EQ(f.machine.files.listing("C:\\WINDOWS\\INF"),
            "C:\\WINDOWS\\INF\\oem1.PNF 11\n"
            "C:\\WINDOWS\\INF\\oem1.inf 96\n"
            "C:\\WINDOWS\\INF\\oem100.PNF 11\n"
            "C:\\WINDOWS\\INF\\oem100.inf 90\n"
            "C:\\WINDOWS\\INF\\oem3.PNF 11\n"
            "C:\\WINDOWS\\INF\\oem3.inf 98\n"
            "C:\\WINDOWS\\INF\\oem4.PNF 11\n"
            "C:\\WINDOWS\\INF\\oem5.PNF 11\n"
            "C:\\WINDOWS\\INF\\oem5.inf 71\n");
}

// The supplier string is left unset here, so neither a foreign nor an empty Supplier value removes
// its file.
TEST_F(OemInfFiles, WithoutTheSupplierStringNoneIsRemovedBySupplier) {
  put_inf(0, "Manufacturer", "Supplier", "Another Vendor");
  put_inf(1, "Manufacturer", "Supplier", "");
  f.uninstall();
  EXPECT_TRUE(f.machine.files.exists("C:\\WINDOWS\\INF\\oem0.inf"));
  EXPECT_TRUE(f.machine.files.exists("C:\\WINDOWS\\INF\\oem1.inf"));
}

}  // namespace
}  // namespace zel::setup::test
