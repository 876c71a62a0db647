/*
 * Defines the tables the uninstall passes walk. Their sizes feed uninstall_status_total, so each
 * added device name adds six steps and each added file or registry row adds one.
 */
#include "setup/uninstall/uninstall_tables.h"

#include "common/window_names.h"
#include "setup/platform/top_level_windows.h"

namespace zel::setup {
namespace {

// Only the target name and folder code are set; remove_installed_files reads nothing else of a
// row.
constexpr FileEntry removed(std::string_view name, FolderCode code) { return {"", name, code, "", false}; }

}  // namespace

// kInstall rows are looked up under the install folder given to the removal, kSystem rows under
// the system folder.
const std::array<FileEntry, 18> kUninstallFiles = {
    removed("ZelPFile.ini", FolderCode::kInstall), removed("ZelSFile.ini", FolderCode::kInstall),
    removed("HTFileW.ax", FolderCode::kSystem),    removed("HTMpegAE.ax", FolderCode::kSystem),
    removed("HTMpegAD.ax", FolderCode::kSystem),   removed("HTMpgMux.ax", FolderCode::kSystem),
    removed("HTMpegVD.ax", FolderCode::kSystem),   removed("HT_Asyn.ax", FolderCode::kSystem),
    removed("HT_INVER.ax", FolderCode::kSystem),   removed("ZtTV.dll", FolderCode::kSystem),
    removed("ZEL.EXE", FolderCode::kInstall),      removed("video.EX_", FolderCode::kInstall),
    removed("MPLAYER2.EXE", FolderCode::kInstall), removed("RecSche.EXE", FolderCode::kInstall),
    removed("PLAYWND.EXE", FolderCode::kInstall),  removed("remote.exe", FolderCode::kSystem),
    removed("UNINSTAL.EXE", FolderCode::kInstall), removed("mpg2.bmp", FolderCode::kInstall),
};

// run deletes each of these sections from win.ini after the oem INF removal and before the Enum
// pass.
const std::array<std::string_view, 19> kRemovedWinIniSections = {
    "Crossbar",        "TVTuner",           "VideoProcAmp",     "HOVRA",         "VideoStandard",
    "AudioFormat",     "SURFING",           "vorne",            "Vertical_Scroll", "WeeklySchedule",
    "DesignateSchedule", "CHANNELLISTAIR",  "CHANNELLIST",      "CHANNELLISTFM", "FM channel Name",
    "Cable channel Name", "Air channel Name", "HovraCrossbar",  "AudioProcAmp",
};

// One entry appears twice; every entry, the repeat included, counts six steps toward the total: 27
// × 6 = 162.
const std::array<std::string_view, 27> kDeviceNames = {
    "Zentavio ZEL WDM Video Capture",
    "Zentavio ZEL Video capture",
    "Zentavio ZEL Audio Capture",
    "Zentavio ZEL Crossbar",
    "Zentavio ZEL WDM TV Tuner",
    "Zentavio ZEL WDM TV Tuner",
    "Zentavio ZEL Philips TV Tuner",
    "PhilTune",
    "Lumeda WDM Video Capture",
    "Lumeda Capture",
    "Lumeda Crossbar",
    "Lumeda WDM TVTuner",
    "Lumeda TVTuner",
    "TV Capture Card WDM Video Capture",
    "TV Capture Card Capture",
    "TV Capture Card Crossbar",
    "TV Capture Card WDM TVTuner",
    "TV Capture Card TVTuner",
    "TV Capture Card TV Audio",
    "TV Capture Card Philips TV Tuner",
    "ZEL WDM Video Capture",
    "ZEL Capture",
    "ZEL Crossbar",
    "ZEL WDM TVTuner",
    "ZEL TVTuner",
    "ZTTUNER",
    "RecSche.EXE",
};

const std::array<std::string_view, 12> kClassModels = {
    "Zentavio WDM Video Capture",   "Zentavio WDM TVTuner",         "Zentavio WDM TV Tuner",
    "Zentavio Hovra Kestrin 30 LP", "Zentavio Kivra Kestrin 30",    "Zentavio Hovra Kestrin 30",
    "Zentavio Hovra Kestrin 34 LP", "Zentavio Kivra Kestrin 34",    "Zentavio Hovra Kestrin 34",
    "Zentavio Hovra Kestrin 33 LP", "Zentavio Kivra Kestrin 33",    "Zentavio Hovra Kestrin 33",
};

// Both rows count in the total. The first names a key with an empty value name; the second names
// the ZtRemote value under the machine's Run key.
const std::array<RegEntry, 2> kUninstallRegistry = {{
    {RegRoot::kLocalMachine, "Enum\\Root\\Image", "", "", 0, reg_type::kNone},
    {RegRoot::kLocalMachine, "SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\RUN", "ZtRemote", "", 0,
     reg_type::kNone},
}};

// An oem INF goes only when its [Strings] value under the key equals the text exactly.
const std::array<OemInfMatch, 2> kOemInfStrings = {{
    {"ZTTuner.DeviceDesc", "Zentavio WDM TV Tuner"},
    {"TDA8275.DeviceDesc", "Philips WDM TVTuner (TDA8275)"},
}};

// end_programs binds these rows by position as schedule, TV, panel and remote agent, so their
// order decides which window each send reaches.
const std::array<WindowToEnd, 4> kWindowsToEnd = {{
    {"", window_names::kScheduleTitleDefault, kScheduleWindowClose},
    {window_names::kTvClass, window_names::kTvTitle, window_message::kClose},
    {window_names::kPanelClass, window_names::kPanelTitle, window_message::kDestroy},
    {window_names::kTvClass, kRemoteAgentTitle, window_message::kDestroy},
}};

}  // namespace zel::setup
