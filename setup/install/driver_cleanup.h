#pragma once
// The driver clean-up before copying: the device keys 0000 to 0009 under the
// driver clean-up key whose HardwareID is exactly "VERADI" are deleted, each
// with the class key its Driver value names (when it has one); then the
// files of the driver INF table are removed. Failures are ignored.
#include "setup/install/machine_folders.h"
#include "setup/platform/files.h"
#include "setup/platform/registry.h"

namespace zel::setup {

void clean_up_old_driver(Registry& registry, FileSystem& files, const MachineFolders& folders);

}  // namespace zel::setup
