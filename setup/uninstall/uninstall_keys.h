#pragma once
// The registry value names and INI names the uninstaller reads or writes,
// each named once. (The keys it deletes are in the passes that walk them.)
#include <string_view>

namespace zel::setup::keys {

// Values of device instances and driver keys.
inline constexpr std::string_view kDriverDescValue = "DriverDesc";
inline constexpr std::string_view kDeviceDescValue = "DeviceDesc";
// A device interface's name, under interface + kInterfaceParameters.
inline constexpr std::string_view kInterfaceParameters = "\\#GLOBAL\\Device Parameters";
inline constexpr std::string_view kFriendlyNameValue = "FriendlyName";

// In the oem INF files.
inline constexpr std::string_view kInfStringsSection = "Strings";
inline constexpr std::string_view kInfManufacturerSection = "Manufacturer";
inline constexpr std::string_view kInfSupplierKey = "Supplier";

// system.ini [drivers] MsVideo.CapView, emptied.
inline constexpr std::string_view kSystemIni = "system.ini";
inline constexpr std::string_view kDriversSection = "drivers";
inline constexpr std::string_view kCaptureViewKey = "MsVideo.CapView";

}  // namespace zel::setup::keys
