#pragma once
// The three passes of the device registry clean-up, called at fixed points
// of the removal sequence, each feeding the progress page's status steps:
//  - the class pass: the card's driver instances in the media class key (or
//    the tuner's stream devices) of every control set, by the class model
//    list (36 steps with the NT layout, 2 without);
//  - the Enum pass: the card's PCI and stream device instances, the
//    Windows 9x driver keys, oem INF files by supplier, the current user's
//    settings key and the capture entry of system.ini (100 paced steps);
//  - the device-name passes: device interfaces and class instances by the
//    device name table, three times over (162 steps), then the uninstall
//    registry table (2 steps).
#include "setup/install/machine_folders.h"
#include "setup/platform/setup_platform.h"
#include "setup/uninstall/registry_cleaner.h"
#include "setup/uninstall/status_steps.h"

namespace zel::setup {

void run_class_pass(RegistryCleaner& cleaner, StatusSteps& status);

void run_enum_pass(SetupPlatform& platform, const MachineFolders& folders, RegistryCleaner& cleaner,
                   StatusSteps& status);

void run_device_name_passes(RegistryCleaner& cleaner, Registry& registry, StatusSteps& status);

// Whether the first `count` characters of the two texts agree, a text that
// ends early reading as ending in a zero (as C's strncmp compares).
bool same_prefix(std::string_view a, std::string_view b, std::size_t count);

}  // namespace zel::setup
