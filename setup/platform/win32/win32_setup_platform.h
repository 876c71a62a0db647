/*
 * Bundles one Win32 implementation of each Setup service as public members of Win32SetupPlatform,
 * whose platform() hands all twelve to a SetupPlatform in field order; Win32Profiles keeps the
 * WIN.INI store and opens other profiles on demand.
 */
#pragma once
// Setup's seam over the real Windows API, every part owned here.
#include "panel/platform/win32/win32_profile_store.h"
#include "setup/platform/setup_platform.h"
#include "setup/platform/win32/win32_directx.h"
#include "setup/platform/win32/win32_files.h"
#include "setup/platform/win32/win32_program_manager.h"
#include "setup/platform/win32/win32_registry.h"
#include "setup/platform/win32/win32_shell_links.h"
#include "setup/platform/win32/win32_system.h"
#include "setup/platform/win32/win32_windows.h"

namespace zel::setup::win32 {

class Win32Profiles final : public Profiles {
 public:
  // The same store on every call, owned by this object.
  ProfileStore& win_ini() override { return win_ini_; }
  // Each call returns a new store that the caller owns.
  std::unique_ptr<ProfileStore> open_profile(std::string_view name) override;

 private:
  platform::win32::Win32WinIniStore win_ini_;
};

class Win32SetupPlatform {
 public:
  SetupPlatform platform() {
    return {registry,      files,         profiles, processes, program_manager,
            shell_links,   message_boxes, system,   power,     strings,
            directx,       windows};
  }

  Win32Registry registry;
  Win32Files files;
  Win32Profiles profiles;
  Win32Processes processes;
  Win32ProgramManager program_manager;
  Win32ShellLinks shell_links;
  Win32MessageBoxes message_boxes;
  Win32SystemInfo system;
  Win32Power power;
  Win32Strings strings;
  Win32DirectX directx;
  Win32Windows windows;
};

}  // namespace zel::setup::win32
