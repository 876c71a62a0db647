#pragma once
// The tables the uninstaller works through: the files it removes, the
// win.ini sections, the device names and class models of the card's
// drivers, the uninstall registry table, the oem INF [Strings] keys, and the
// windows of the programs it ends.
#include <array>
#include <cstdint>
#include <string_view>

#include "setup/install/install_rows.h"

namespace zel::setup {

// Only target name and folder code are used. The system folder's copy of
// UNINSTAL.EXE is not here and stays.
extern const std::array<FileEntry, 18> kUninstallFiles;

// Removed whole; the panel's [AP] stays.
extern const std::array<std::string_view, 19> kRemovedWinIniSections;

// The friendly names and driver descriptions the card's drivers wrote.
// Two rows are equal; both are processed.
extern const std::array<std::string_view, 27> kDeviceNames;

// The DriverDesc and DeviceDesc texts the class pass looks for.
extern const std::array<std::string_view, 12> kClassModels;
// The one class model looked for by DeviceDesc under Enum\Stream\ZTTUNER.
inline constexpr std::string_view kTunerModel = "Zentavio WDM TV Tuner";

// An empty value name deletes the whole key tree.
extern const std::array<RegEntry, 2> kUninstallRegistry;

// oem INF files whose [Strings] key holds exactly this text are removed.
struct OemInfMatch {
  std::string_view key;
  std::string_view text;
};
extern const std::array<OemInfMatch, 2> kOemInfStrings;

// The windows of the programs the uninstall ends, and what each is sent.
struct WindowToEnd {
  std::string_view window_class;  // empty: any class
  std::string_view title;
  std::uint32_t message;
};
// The message that asks the schedule window to close.
inline constexpr std::uint32_t kScheduleWindowClose = 40041;
inline constexpr std::string_view kRemoteAgentTitle = "Remote";
// In order: schedule window, TV window, panel, remote agent. The Run values
// go between the first and second, and after the last.
extern const std::array<WindowToEnd, 4> kWindowsToEnd;

}  // namespace zel::setup
