#pragma once
// The registry keys and values Setup writes or reads at install, each named
// once. (The win.ini [AP] entries are the panel's, in
// panel/tuning/settings_keys.h.)
#include <string_view>

namespace zel::setup::keys {

inline constexpr std::string_view kRun = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr std::string_view kRemoteAgentRunValue = "ZTRemote";
// The scheduler's Run value, written by the install registry table.
inline constexpr std::string_view kSchedulerRunValue = "RecSche";

inline constexpr std::string_view kShellFolders =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
inline constexpr std::string_view kDesktopValue = "Desktop";

// Under HKEY_USERS; read by companion programs.
inline constexpr std::string_view kDefaultProfile = ".Default\\Software\\Zentavio";
inline constexpr std::string_view kDefaultProfileValue = "ZentavioSuite";

// Under HKEY_CURRENT_USER, each with "AspectRatio" (REG_DWORD).
inline constexpr std::string_view kDecoderKeys[] = {
    "SOFTWARE\\honestech\\filter\\htMpeg2VideoDecoder",
    "SOFTWARE\\honestech\\filter\\HT MPEG Video Decoder",
};
inline constexpr std::string_view kAspectRatioValue = "AspectRatio";

// The old driver's device keys, under HKLM + the driver clean-up key.
inline constexpr std::string_view kHardwareIdValue = "HardwareID";
inline constexpr std::string_view kOldDriverHardwareId = "VERADI";
inline constexpr std::string_view kDriverValue = "Driver";
inline constexpr std::string_view kOldDriverClass = "System\\CurrentControlSet\\Services\\Class\\Image";

}  // namespace zel::setup::keys
