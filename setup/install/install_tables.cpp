/*
 * Defines the constant tables the install and clean-up steps read: which file goes to which folder
 * code, which rows become program group items, the skin bitmaps, and the registry rows written
 * after copying.
 */
#include "setup/install/install_tables.h"

#include "setup/install/install_keys.h"

namespace zel::setup {

using enum FolderCode;

// SETUP.EXE appears twice and lands as UNINSTAL.EXE in both the install and the system folder; the
// three rows with a group item become the group's AddItem commands, and the seven .ax rows are the
// files register_filters registers.
const std::array<FileEntry, 19> kInstallFiles{{
    {"SETUP.EXE", "UNINSTAL.EXE", kInstall, "Tessaro Uninstall", false},
    {"ZEL.ex_", "ZEL.exe", kInstall, "Tessaro", true},
    {"Video.ex_", "Video.ex_", kInstall, "", true},
    {"MPLAYER2.EXE", "MPLAYER2.EXE", kInstall, "", true},
    {"SETUP.EXE", "UNINSTAL.EXE", kSystem, "", true},
    {"RecSche.EX_", "RecSche.EXE", kInstall, "Schedule Recording", false},
    {"PLAYWND.EX_", "PLAYWND.EXE", kInstall, "", true},
    {"ZtTV.dll", "ZtTV.dll", kSystem, "", true},
    {"remote.exe", "remote.exe", kSystem, "", true},
    {"mpg2.bmp", "mpg2.bmp", kInstall, "", true},
    {"HTFileW.ax", "HTFileW.ax", kSystem, "", true},
    {"HTMpegAE.ax", "HTMpegAE.ax", kSystem, "", true},
    {"HTMpegAD.ax", "HTMpegAD.ax", kSystem, "", true},
    {"HTMpgMux.ax", "HTMpgMux.ax", kSystem, "", true},
    {"HTMpegVD.ax", "HTMpegVD.ax", kSystem, "", true},
    {"HT_Asyn.ax", "HT_Asyn.ax", kSystem, "", true},
    {"HT_INVER.ax", "HT_INVER.ax", kSystem, "", true},
    {"ZelPFile.ini", "ZelPFile.ini", kInstall, "", true},
    {"ZelSFile.ini", "ZelSFile.ini", kInstall, "", true},
}};

const std::array<std::string_view, 13> kSkinBitmaps{
    "otherbmp.bmp",      "panel.bmp",        "panelall.bmp",      "panelallbdown.bmp",  "panelallover.bmp",
    "panelbdown.bmp",    "paneldown.bmp",    "paneldownbdown.bmp", "paneldownover.bmp", "panellorr.bmp",
    "panellorrbdown.bmp", "panellorrover.bmp", "panelover.bmp",
};

// Each name starts with a backslash because the skin refresh appends it straight to a folder
// instead of going through path_in.
const std::array<std::string_view, 3> kSkinFolders{"\\panelbmp1", "\\panelbmp2", "\\panelbmp3"};

const std::array<FileEntry, 1> kDriverInfFiles{{
    {"Zentaviocap7134.INF", "Zentaviocap7134.INF", kInf, "", false},
}};

const RegEntry kDriverCleanupKey{RegRoot::kLocalMachine, "Enum\\Root\\Image", "", "", 0, reg_type::kNone};

// The kMyDir text is not written as is: apply_registry_table swaps it for the scheduler's quoted
// path in the install folder.
const std::array<RegEntry, 1> kInstallRegistry{{
    {RegRoot::kLocalMachine, "SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\RUN", keys::kSchedulerRunValue,
     kMyDir, 0, reg_type::kString},
}};

}  // namespace zel::setup
