// Setup's start: the mode by program name and argument, the source folder,
// the DirectX checks with their codes and messages, the relocation of the
// uninstaller, the destination's first proposal and the folder chooser's
// check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "setup/install/destination.h"
#include "setup/install/directx_check.h"
#include "setup/install/relocation.h"
#include "setup/install/setup_strings.h"
#include "setup/install/startup.h"
#include "setup/platform/sim/sim_machine.h"

namespace zel::setup {
namespace {

using sim::SimMachine;

// An UNINSTAL program, matched without case and with or without an extension, uninstalls from the
// folder its argument names, with quotes and trailing blanks dropped. Without an argument, or with
// blanks only, it relocates itself. A dot in a folder name is not taken for an extension. Any
// other name, including UNINSTALL with two Ls, installs and reports no folder.
TEST(Startup, ModeByProgramNameAndArgument) {
  struct Case {
    const char* program;
    const char* command_line;
    SetupMode mode;
    const char* install_folder;
  };
  const Case cases[] = {
      {"D:\\SETUP.EXE", "", SetupMode::kInstall, ""},
      {"D:\\DISK1\\Setup.exe", "C:\\Somewhere", SetupMode::kInstall, ""},
      {"C:\\Program Files\\Tessaro\\UNINSTAL.EXE", "", SetupMode::kRelocateUninstaller, ""},
      {"C:\\Program Files\\Tessaro\\Uninstal.exe", "   ", SetupMode::kRelocateUninstaller, ""},
      {"C:\\WINDOWS\\uninstal.exe", "C:\\Program Files\\Tessaro", SetupMode::kUninstall, "C:\\Program Files\\Tessaro"},
      {"C:\\WINDOWS\\UNINSTAL", "\"C:\\Program Files\\Tessaro\" ", SetupMode::kUninstall,
       "C:\\Program Files\\Tessaro"},
      {"C:\\a.b\\UNINSTAL", "E:\\T", SetupMode::kUninstall, "E:\\T"},
      {"C:\\WINDOWS\\UNINSTALL.EXE", "", SetupMode::kInstall, ""},
  };
  for (const Case& c : cases) {
    const ModeChoice choice = choose_mode(c.program, c.command_line);
    EXPECT_EQ(choice.mode, c.mode) << c.program << " [" << c.command_line << "]";
    EXPECT_EQ(choice.install_folder, c.install_folder) << c.program << " [" << c.command_line << "]";
  }
  // The source folder is the program's folder without a trailing backslash, so a program at a
  // drive root gives just the drive.
  EXPECT_EQ(source_folder_of("D:\\DISK1\\SETUP.EXE"), "D:\\DISK1");
  EXPECT_EQ(source_folder_of("D:\\SETUP.EXE"), "D:");
}

// The string table holds the texts that the checks and the relocation question show; the CLSID key
// under the tuner request class lets the second DirectX check pass.
class Start : public ::testing::Test {
 protected:
  Start() {
    m.strings.table = {{string_id::kNeedsDirectX, "needs DirectX 9"},
                       {string_id::kNeedsDirectX9, "install DirectX 9 from the CD"},
                       {string_id::kConfirmRemoval, "This will remove %s. Make sure you are not running %s Application."},
                       {string_id::kConfirmRemovalCaption, "Confirm File Deletion"}};
    m.registry.put_key(RegRoot::kClassesRoot, "BDATuner.ChannelTuneRequest.1\\CLSID");
  }
  SimMachine m;
  SetupPlatform platform = m.platform();
};

TEST_F(Start, InstallModeRunsAfterBothChecks) {
  // With the simulator's program in D:\DISK1, install mode starts. Both checks pass without a
  // message, regsvr32 unregisters two filters silently and hidden, and DirectX is released once.
  const StartResult start = start_setup(platform, "ignored");
  EXPECT_TRUE(start.run);
  EXPECT_EQ(start.mode.mode, SetupMode::kInstall);
  EXPECT_EQ(start.source_folder, "D:\\DISK1");
  EXPECT_TRUE(m.message_boxes.shown().empty());
  const std::vector<std::string> started{
      R"(WinExec(C:\WINDOWS\system32\regsvr32 -u -s C:\WINDOWS\system32\HTM1_REC.AX, SW_HIDE))",
      R"(WinExec(C:\WINDOWS\system32\regsvr32 -u -s C:\WINDOWS\system32\htmpeg2enc.ax, SW_HIDE))",
  };
  EXPECT_EQ(m.processes.started(), started);
  EXPECT_EQ(m.directx.releases, 1);
}

// For a failure at each step, the table fixes the probe's code and its one debug line, if any.
// steps_run ending at that step shows that later steps don't run, and each probe releases once
// however it ends.
TEST_F(Start, DirectXProbeCodeOfEachFailingStep) {
  struct Case {
    DirectXStep step;
    std::uint32_t code;
    const char* debug_line;
  };
  const Case cases[] = {
      {DirectXStep::kLoadDirectDraw, 0, ""},
      {DirectXStep::kFindDirectDrawCreate, 0, "Couldn't LoadLibrary DDraw\r\n"},
      {DirectXStep::kCreateDirectDraw, 0, "Couldn't create DDraw\r\n"},
      {DirectXStep::kQueryDirectDraw2, 0x100, "Couldn't QI DDraw2\r\n"},
      {DirectXStep::kLoadDirectInput, 0x200, "Couldn't LoadLibrary DInput\r\n"},
      {DirectXStep::kFindDirectInputCreate, 0x200, "Couldn't GetProcAddress DInputCreate\r\n"},
      {DirectXStep::kSetCooperativeLevel, 0, "Couldn't Set coop level\r\n"},
      {DirectXStep::kCreatePrimarySurface, 0, "Couldn't CreateSurface\r\n"},
      {DirectXStep::kQuerySurface3, 0x300, ""},
      {DirectXStep::kQuerySurface4, 0x500, ""},
      {DirectXStep::kCreateDirectMusic, 0x600, "Couldn't create CLSID_DirectMusic\r\n"},
      {DirectXStep::kCreateDirectDraw7, 0x601, ""},
      {DirectXStep::kLoadDirect3D8, 0x700, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    SimMachine machine;
    machine.directx.failing_step = c.step;
    EXPECT_EQ(probe_directx(machine.directx, machine.system), c.code);
    EXPECT_EQ(machine.directx.steps_run.back(), c.step);
    EXPECT_EQ(machine.system.debug_lines,
              *c.debug_line ? std::vector<std::string>{c.debug_line} : std::vector<std::string>{});
    EXPECT_EQ(machine.directx.releases, 1);
  }
  // With nothing failing, all thirteen steps of the table run and the probe reports
  // kDirectXComplete.
  SimMachine complete;
  EXPECT_EQ(probe_directx(complete.directx, complete.system), kDirectXComplete);
  EXPECT_EQ(complete.directx.steps_run.size(), std::size(cases));
}

TEST_F(Start, FailedChecksEndSetupWithTheirMessage) {
  // One OK answer is scripted for each of the two failing starts.
  m.message_boxes.script(Answer::kOk);
  m.message_boxes.script(Answer::kOk);
  // A failure at kQuerySurface4 fails the first check, which shows its own message.
  m.directx.failing_step = DirectXStep::kQuerySurface4;
  EXPECT_FALSE(start_setup(platform, "").run);
  m.directx.failing_step.reset();
  // With the probe passing again, replacing the CLSID subkey by another one fails the second
  // check, which shows the other text.
  m.registry.delete_key(RegRoot::kClassesRoot, "BDATuner.ChannelTuneRequest.1\\CLSID");
  m.registry.put_key(RegRoot::kClassesRoot, "BDATuner.ChannelTuneRequest.1\\Other");
  EXPECT_FALSE(start_setup(platform, "").run);
  ASSERT_EQ(m.message_boxes.shown().size(), 2u);
  // Both messages share the caption and the OK button with the information icon.
  const MessageBoxRequest expected[] = {
      {"needs DirectX 9", "DirectX Version:", mb::kOk | mb::kIconInformation},
      {"install DirectX 9 from the CD", "DirectX Version:", mb::kOk | mb::kIconInformation},
  };
  EXPECT_EQ(m.message_boxes.shown()[0], expected[0]);
  EXPECT_EQ(m.message_boxes.shown()[1], expected[1]);
}

TEST_F(Start, UninstallModeSkipsTheDirectXChecks) {
  // An UNINSTAL program in the Windows folder with a folder argument uninstalls; a failure set at
  // the first DirectX step stops nothing, because no probe step runs.
  m.system.program = "C:\\WINDOWS\\uninstal.exe";
  m.directx.failing_step = DirectXStep::kLoadDirectDraw;
  const StartResult start = start_setup(platform, "C:\\Program Files\\Tessaro");
  EXPECT_TRUE(start.run);
  EXPECT_EQ(start.mode.install_folder, "C:\\Program Files\\Tessaro");
  EXPECT_TRUE(m.directx.steps_run.empty());
}

TEST_F(Start, RelocationCopiesTheWholeUninstallerAndStartsIt) {
  m.system.program = "C:\\Program Files\\Tessaro\\UNINSTAL.EXE";
  // Larger than the 655,360 bytes a fixed buffer would take.
  const std::string program(700'000, 'U');
  m.files.put(m.system.program, program);
  m.message_boxes.script(Answer::kOk);
  // After OK, the copy in the Windows folder is started without quotes or extension, with the
  // program's folder as its argument. start_setup then returns run false, so this instance ends.
  // The question fills both %s with the product name.
  EXPECT_FALSE(start_setup(platform, "").run);
  EXPECT_EQ(m.files.bytes("C:\\WINDOWS\\uninstal.exe"), program);
  EXPECT_EQ(m.processes.started().back(), R"(WinExec(C:\WINDOWS\uninstal C:\Program Files\Tessaro, SW_HIDE))");
  const MessageBoxRequest question{"This will remove Tessaro. Make sure you are not running Tessaro Application.",
                                   "Confirm File Deletion", mb::kOkCancel | mb::kIconQuestion | mb::kDefaultButton2};
  EXPECT_EQ(m.message_boxes.shown().front(), question);
}

TEST_F(Start, RelocationDeclinedOrCutShortStartsNothing) {
  const MachineFolders folders = read_machine_folders(m.system);
  const std::string program = "C:\\Program Files\\Tessaro\\UNINSTAL.EXE";
  m.files.put(program, std::string(5000, 'U'));
  // Cancel declines before anything is copied.
  m.message_boxes.script(Answer::kCancel);
  EXPECT_EQ(relocate_uninstaller(platform, folders, program, "C:\\Program Files\\Tessaro"), RelocationEnd::kDeclined);
  EXPECT_FALSE(m.files.exists("C:\\WINDOWS\\uninstal.exe"));

  // With 1000 bytes free, the 5000-byte program can't be copied after OK, so the copy fails and
  // nothing is started.
  m.files.set_free_space(1000);
  m.message_boxes.script(Answer::kOk);
  EXPECT_EQ(relocate_uninstaller(platform, folders, program, "C:\\Program Files\\Tessaro"),
            RelocationEnd::kCopyFailed);
  EXPECT_TRUE(m.processes.started().empty());
}

// The proposal goes on the Windows drive. A Program Files folder on another drive takes the
// Windows drive letter, an undefined or empty variable gives that drive's root, and a UNC path
// stays as it is.
TEST(Destination, FirstProposalOnTheWindowsDrive) {
  struct Case {
    const char* program_files;  // nullptr: not defined
    const char* windows;
    const char* destination;
  };
  const Case cases[] = {
      {"C:\\Program Files", "C:\\WINDOWS", "C:\\Program Files\\Tessaro"},
      {"E:\\Program Files", "C:\\WINDOWS", "C:\\Program Files\\Tessaro"},
      {nullptr, "D:\\WINNT", "D:\\Tessaro"},
      {"", "C:\\WINDOWS", "C:\\Tessaro"},
      {"\\\\server\\apps", "C:\\WINDOWS", "\\\\server\\apps\\Tessaro"},
  };
  for (const Case& c : cases) {
    SimMachine m;
    // Cleared so that an undefined variable is really absent.
    m.system.environment.clear();
    if (c.program_files) m.system.environment["programfiles"] = c.program_files;
    m.system.windows = c.windows;
    EXPECT_EQ(initial_destination(m.system), c.destination) << (c.program_files ? c.program_files : "undefined");
  }
}

TEST(FolderChooser, ExistingMissingAndInvalidFolders) {
  SimMachine m;
  const std::string existing = "C:\\Program Files";
  const std::string missing = "C:\\Program Files\\Tessaro";
  const std::string invalid = "C:\\No Such Folder\\Tessaro";
  m.files.make_folders(existing);

  // An existing folder is accepted and made the current directory.
  EXPECT_EQ(check_chosen_folder(m.files, m.message_boxes, existing), FolderCheck::kAccept);
  EXPECT_EQ(m.files.current_directory(), existing);

  // A missing folder brings the question whether to create it; No keeps the page and creates
  // nothing.
  m.message_boxes.script(Answer::kNo);
  EXPECT_EQ(check_chosen_folder(m.files, m.message_boxes, missing), FolderCheck::kStay);
  EXPECT_FALSE(m.files.exists(missing));

  // Yes creates the folder but still keeps the page, so only the next check of the same folder
  // accepts it.
  m.message_boxes.script(Answer::kYes);
  EXPECT_EQ(check_chosen_folder(m.files, m.message_boxes, missing), FolderCheck::kStay);
  EXPECT_TRUE(m.files.exists(missing));
  EXPECT_EQ(check_chosen_folder(m.files, m.message_boxes, missing), FolderCheck::kAccept);

  // A folder under a missing parent gets a warning with OK only instead of the question, and the
  // page stays.
  m.message_boxes.script(Answer::kOk);
  EXPECT_EQ(check_chosen_folder(m.files, m.message_boxes, invalid), FolderCheck::kStay);

  const std::vector<MessageBoxRequest> expected{
      {"The directory:\n\n'C:\\Program Files\\Tessaro'\n\ndoes not exist. Do you want the directory to be created?",
       "Setup", mb::kYesNo | mb::kIconQuestion},
      {"The directory:\n\n'C:\\Program Files\\Tessaro'\n\ndoes not exist. Do you want the directory to be created?",
       "Setup", mb::kYesNo | mb::kIconQuestion},
      {"The specified directory:\n\n'C:\\No Such Folder\\Tessaro'\n\nis invalid, incomplete or write protected. "
       "Please type a full path with drive letter; for example 'C:\\APPS'.",
       "Setup", mb::kOk | mb::kIconWarning},
  };
  EXPECT_EQ(m.message_boxes.shown(), expected);
}

// Each %s takes the next argument and comes out empty once the arguments run out, %% gives %, and
// a % before anything else is left as it is. So the third %s in the first case comes out empty.
TEST(FormatText, FillsEachPlaceInTurn) {
  EXPECT_EQ(format_text("%s and %s, %s%%", {"a", "b"}), "a and b, %");
  EXPECT_EQ(format_text("100% %d", {"x"}), "100% %d");
}

}  // namespace
}  // namespace zel::setup
