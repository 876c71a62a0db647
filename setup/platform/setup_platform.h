#pragma once
// Everything Setup asks of the platform, as one bundle of its seam
// interfaces. The bundle refers to them; a backend owns them and outlives it.
#include "setup/platform/directx.h"
#include "setup/platform/files.h"
#include "setup/platform/message_boxes.h"
#include "setup/platform/power.h"
#include "setup/platform/processes.h"
#include "setup/platform/profiles.h"
#include "setup/platform/program_manager.h"
#include "setup/platform/registry.h"
#include "setup/platform/resource_strings.h"
#include "setup/platform/shell_links.h"
#include "setup/platform/system_info.h"
#include "setup/platform/top_level_windows.h"

namespace zel::setup {

struct SetupPlatform {
  Registry& registry;
  FileSystem& files;
  Profiles& profiles;
  Processes& processes;
  ProgramManager& program_manager;
  ShellLinks& shell_links;
  MessageBoxes& message_boxes;
  SystemInfo& system;
  Power& power;
  ResourceStrings& strings;
  DirectXComponents& directx;
  TopLevelWindows& windows;
};

}  // namespace zel::setup
