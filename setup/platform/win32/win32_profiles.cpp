/*
 * Opens a profile store by name, a fresh one owned by the caller on each call.
 */
#include "setup/platform/win32/win32_setup_platform.h"

namespace zel::setup::win32 {

std::unique_ptr<ProfileStore> Win32Profiles::open_profile(std::string_view name) {
  return std::make_unique<platform::win32::Win32ProfileStore>(std::string(name));
}

}  // namespace zel::setup::win32
