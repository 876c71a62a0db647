// The system changes at install on the simulated machine: the whole registry,
// win.ini, the programs started, the program manager's commands and the
// shortcut after the driver clean-up and every integration step, with an
// install folder containing blanks; and each step's behaviour when what it
// needs is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "setup/install/driver_cleanup.h"
#include "setup/install/install_keys.h"
#include "setup/install/system_integration.h"
#include "tests/host/setup/setup_fixture.h"

namespace zel::setup::test {
namespace {

// The desktop path seeded into Shell Folders; the shortcut is expected in this folder.
constexpr std::string_view kDesktop = "C:\\Documents and Settings\\user\\Desktop";
constexpr RegRoot kHklm = RegRoot::kLocalMachine;

class Integration : public ::testing::Test {
 protected:
  Integration() {
    f.machine.registry.put(RegRoot::kCurrentUser, keys::kShellFolders, "Desktop", RegValue::text(kDesktop));
    f.machine.files.make_folders(kDesktop);
  }

  // The expected dumps and call lists below are for these three steps run in this order.
  void install() {
    const MachineFolders folders = f.folders();
    clean_up_old_driver(f.platform.registry, f.platform.files, folders);
    announce_installation(f.platform, folders, kInstall);
    register_installation(f.platform, folders, kInstall);
  }

  SetupFixture f;
};

TEST_F(Integration, WritesEveryValueEntryCommandAndShortcut) {
  sim::SimRegistry& registry = f.machine.registry;
  auto put_device = [&](std::string_view key, std::string_view id) {
    registry.put(kHklm, "Enum\\Root\\Image\\" + std::string(key), "HardwareID", RegValue::text(id));
  };
  // A device key whose HardwareID equals VERADI is deleted. Class\Image\0003 goes as well, the key
  // matching 0000's Driver value, while the now empty Image key stays.
  put_device("0000", "VERADI");
  registry.put(kHklm, "Enum\\Root\\Image\\0000", "Driver", RegValue::text("MEDIA\\0003"));
  registry.put_key(kHklm, "System\\CurrentControlSet\\Services\\Class\\Image\\0003");
  put_device("0001", "OTHER");
  put_device("0002", "VERADI");  // no Driver value: still deleted
  put_device("0004", "veradi");  // compared exactly
  put_device("0010", "VERADI");  // beyond the ten keys looked at
  // An old INF file in the Windows INF folder, which the clean-up deletes.
  f.machine.files.put("C:\\WINDOWS\\INF\\Zentaviocap7134.INF", "[Version]");

  install();

  // Besides the surviving device keys, the install adds two decoder AspectRatio values of 0, the
  // Run entries (the scheduler's quoted path and the agent in system32) and the suite value under
  // HKU .Default.
  EXPECT_EQ(registry.dump(), R"dump(HKCU\Software\honestech\filter\HT MPEG Video Decoder
  AspectRatio = REG_DWORD 0x00000000
HKCU\Software\honestech\filter\htMpeg2VideoDecoder
  AspectRatio = REG_DWORD 0x00000000
HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders
  Desktop = REG_SZ "C:\Documents and Settings\user\Desktop"
HKLM\Enum\Root\Image\0001
  HardwareID = REG_SZ "OTHER"
HKLM\Enum\Root\Image\0004
  HardwareID = REG_SZ "veradi"
HKLM\Enum\Root\Image\0010
  HardwareID = REG_SZ "VERADI"
HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Run
  RecSche = REG_SZ "\"C:\Program Files\Tessaro\RecSche.exe\""
  ZTRemote = REG_SZ "C:\WINDOWS\system32\remote.exe"
HKLM\System\CurrentControlSet\Services\Class\Image
HKU\.Default\Software\Zentavio
  ZentavioSuite = REG_SZ "C:\Program Files\Tessaro\ZEL.EXE"
)dump");

  // win.ini gets an [AP] section with CRLF line ends that points at the install folder and names
  // both ini files.
  EXPECT_EQ(f.machine.files.bytes("C:\\WINDOWS\\win.ini"),
            "[AP]\r\n222APDirectory=C:\\Program Files\\Tessaro\r\nZelPanelIniFile=ZelPFile.ini\r\n"
            "ZelSettingIniFile=ZelSFile.ini\r\n");
  EXPECT_FALSE(f.machine.files.exists("C:\\WINDOWS\\INF\\Zentaviocap7134.INF"));

  // The agent starts hidden, seven filters register silently, then the agent and the quoted
  // scheduler start shown; the quotes keep the blanks of the install folder inside one path.
  const std::vector<std::string> started{
      R"(WinExec(C:\WINDOWS\system32\remote.exe, SW_HIDE))",
      R"(WinExec(C:\WINDOWS\system32\regsvr32 /s HTFileW.ax, SW_HIDE))",
      R"(WinExec(C:\WINDOWS\system32\regsvr32 /s HTMpegAE.ax, SW_HIDE))",
      R"(WinExec(C:\WINDOWS\system32\regsvr32 /s HTMpegAD.ax, SW_HIDE))",
      R"(WinExec(C:\WINDOWS\system32\regsvr32 /s HTMpgMux.ax, SW_HIDE))",
      R"(WinExec(C:\WINDOWS\system32\regsvr32 /s HTMpegVD.ax, SW_HIDE))",
      R"(WinExec(C:\WINDOWS\system32\regsvr32 /s HT_Asyn.ax, SW_HIDE))",
      R"(WinExec(C:\WINDOWS\system32\regsvr32 /s HT_INVER.ax, SW_HIDE))",
      R"(WinExec(C:\WINDOWS\system32\remote.exe, SW_SHOW))",
      R"(WinExec("C:\Program Files\Tessaro\recsche.exe", SW_SHOW))",
  };
  EXPECT_EQ(f.machine.processes.started(), started);

  // One program manager group with three items, each path quoted.
  const std::vector<std::string> group{
      "[CreateGroup (Tessaro)]",
      R"([AddItem ("C:\Program Files\Tessaro\UNINSTAL.EXE", Tessaro Uninstall)])",
      R"([AddItem ("C:\Program Files\Tessaro\ZEL.exe", Tessaro)])",
      R"([AddItem ("C:\Program Files\Tessaro\RecSche.EXE", Schedule Recording)])",
  };
  EXPECT_EQ(f.machine.program_manager.executed(), group);

  // The desktop shortcut is named after the product and targets zel.exe in the install folder.
  const Shortcut expected{"C:\\Program Files\\Tessaro\\zel.exe", "Tessaro", 0x0474, "C:\\Program Files\\Tessaro"};
  EXPECT_EQ(f.machine.shell_links.shortcut(std::string(kDesktop) + "\\Tessaro.lnk"), expected);
}

TEST_F(Integration, StepsGoOnWhenWhatTheyNeedIsMissing) {
  f.machine.registry.delete_value(RegRoot::kCurrentUser, keys::kShellFolders, "Desktop");
  f.machine.registry.refuse_writes(kHklm, keys::kRun);
  f.machine.program_manager.set_running(false);

  install();

  // Without a Desktop folder, no shortcut is made.
  EXPECT_FALSE(f.machine.files.exists(std::string(kDesktop) + "\\Tessaro.lnk"));
  // The refused Run key leaves the agent value unwritten, yet the install carries on.
  EXPECT_EQ(read_registry_text(f.machine.registry, kHklm, keys::kRun, keys::kRemoteAgentRunValue), std::nullopt);
  // No hidden start of the agent without its Run value; the visible starts
  // still happen.
  EXPECT_EQ(f.machine.processes.started().front(),
            R"(WinExec(C:\WINDOWS\system32\regsvr32 /s HTFileW.ax, SW_HIDE))");
  EXPECT_EQ(f.machine.processes.started().size(), 9u);
  // The group's commands are sent although nobody answers.
  EXPECT_EQ(f.machine.program_manager.calls().size(), 6u);
  // The connect attempt reports 0 and no command is executed, yet win.ini is still written.
  EXPECT_EQ(f.machine.program_manager.calls().front(), "connect = 0");
  EXPECT_TRUE(f.machine.program_manager.executed().empty());
  EXPECT_NE(f.machine.files.bytes("C:\\WINDOWS\\win.ini").find("222APDirectory=C:\\Program Files\\Tessaro"),
            std::string::npos);
}

TEST_F(Integration, DriverCleanUpOnACleanSystemChangesNothing) {
  // With no device, driver or INF left from an old install, the clean-up must leave the registry
  // exactly as it was.
  const std::string before = f.machine.registry.dump();
  clean_up_old_driver(f.platform.registry, f.platform.files, f.folders());
  EXPECT_EQ(f.machine.registry.dump(), before);
}

}  // namespace
}  // namespace zel::setup::test
