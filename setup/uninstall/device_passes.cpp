/*
 * Removes the card's registry traces at uninstall in three public passes, each reporting progress
 * through StatusSteps. run_class_pass searches driver class keys by description. run_enum_pass
 * walks the device enumerator keys and deletes matching instances, then hands the supplier name to
 * remove_oem_infs_by_supplier, clears the user settings key and writes a system.ini entry.
 * run_device_name_passes searches interface and class entries by name, then applies
 * kUninstallRegistry. RegistryCleaner::nt_layout chooses between the control-set layout and the
 * Windows 9x keys, and every subkey enumeration is bounded by walk_subkeys.
 */
#include "setup/uninstall/device_passes.h"

#include <array>
#include <string>

#include "setup/install/product_names.h"
#include "setup/install/setup_strings.h"
#include "setup/uninstall/file_removal.h"
#include "setup/uninstall/uninstall_keys.h"
#include "setup/uninstall/uninstall_tables.h"

namespace zel::setup {
namespace {

constexpr RegRoot kHklm = RegRoot::kLocalMachine;

constexpr std::string_view kMediaClass = "Control\\Class\\{4D36E96C-E325-11CE-BFC1-08002BE10318}";
constexpr std::string_view kTunerStream = "Enum\\Stream\\ZTTUNER";
// The driver keys of Windows 98 and Me.
constexpr std::string_view kMediaClass9x = "System\\CurrentControlSet\\Services\\Class\\MEDIA";
constexpr std::array<std::string_view, 2> kMediaModels9x = {"Zentavio WDM Video Capture", "Zentavio WDM TV Tuner"};

// The PCI device instances of the card: vendor 0x1131, devices 0x7130,
// 0x7133, 0x7134 and 0x7135, compared over 17 characters; 16 characters in
// the Windows 9x tree.
constexpr std::string_view kPciEnum001 = "SYSTEM\\ControlSet001\\Enum\\PCI";
constexpr std::array<std::string_view, 4> kCardPciIds = {"VEN_1131&DEV_7130", "VEN_1131&DEV_7133",
                                                         "VEN_1131&DEV_7134", "VEN_1131&DEV_7135"};
constexpr std::size_t kCardPciIdLength = 17;
constexpr std::string_view kPciEnum9x = "Enum\\PCI";
constexpr std::string_view kCardPciFamily = "VEN_1131&DEV_713";
constexpr std::size_t kCardPciFamilyLength = 16;
// The enumerators' subkeys looked at.
constexpr std::uint32_t kPciKeysLooked = 100;
constexpr std::uint32_t kStreamKeysLooked = 10;
// The first loop's wait: it paces the pass to at least one second.
constexpr std::uint32_t kEnumStepWaitMs = 10;

constexpr std::string_view kTunerDevice = "ZTTUNER";
constexpr std::string_view kStreamEnum9x = "Enum\\STREAM";
constexpr std::string_view kStreamEnum001 = "SYSTEM\\ControlSet001\\Enum\\Stream";
// The Windows 9x capture driver keys, by the first six characters of this.
constexpr std::string_view kCaptureDriver9x = "ZEL WDM Video Capture";
constexpr std::size_t kCaptureDriverPrefixLength = 6;

constexpr std::string_view kUserSettingsKey = "Software\\Zentavio\\ZEL";

// The three control sets in the order the Enum pass deletes from them.
constexpr std::array<std::string_view, 3> kEnumControlSets = {"SYSTEM\\ControlSet001", "SYSTEM\\ControlSet002",
                                                              "SYSTEM\\CurrentControlSet"};

// The status text has two lines: a fixed heading, then the root prefix joined to the key path.
std::string registry_status(std::string_view prefix, std::string_view key) {
  return "Remove Registry\n" + std::string(prefix) + std::string(key);
}

std::string_view root_prefix(RegRoot root) {
  switch (root) {
    case RegRoot::kLocalMachine: return "HKLM\\";
    case RegRoot::kClassesRoot: return "HKCL\\";
    case RegRoot::kCurrentUser: return "HKCR\\";
    case RegRoot::kUsers: return "HKR\\";
  }
  return "";
}

bool is_card_pci_id(std::string_view name) {
  for (std::string_view id : kCardPciIds) {
    if (same_prefix(name, id, kCardPciIdLength)) return true;
  }
  return false;
}

// Looks at `count` subkeys of `key`, one a step: `remove` is given each
// name and answers whether it deleted that subkey, in which case the next
// step looks at the same index, where the following subkey has moved. So no
// key is stepped over, and the walk ends after `count` steps whatever
// resists.
template <typename Remove, typename EachStep>
void walk_subkeys(RegistryCleaner& cleaner, std::string_view key, std::uint32_t count, Remove remove,
                  EachStep each_step) {
  std::uint32_t index = 0;
  for (std::uint32_t step = 0; step < count; ++step) {
    const std::optional<std::string> name = cleaner.subkey(kHklm, key, index);
    // each_step runs whether or not a name came back, so the step count and any pacing stay fixed.
    each_step();
    // A missing name or a kept key moves the index on. A deleted key leaves the index where the
    // next subkey slides in: with subkeys A, B, C and A deleted, the next step reads index 0 again
    // and finds B.
    if (!name || !remove(*name)) ++index;
  }
}

template <typename Remove>
void walk_subkeys(RegistryCleaner& cleaner, std::string_view key, std::uint32_t count, Remove remove) {
  walk_subkeys(cleaner, key, count, remove, [] {});
}

// Whether the first control set's key went.
bool delete_in_every_enum_control_set(RegistryCleaner& cleaner, std::string_view below) {
  bool first_deleted = false;
  for (std::string_view control_set : kEnumControlSets) {
    // Every control set is tried, even after an earlier one fails.
    const bool deleted = cleaner.delete_tree(kHklm, path_in(control_set, below));
    // Only ControlSet001's result counts, because the caller walks ControlSet001's enumerator. The
    // walk may hold its index only when a key really left that list.
    if (control_set == kEnumControlSets.front()) first_deleted = deleted;
  }
  return first_deleted;
}

void remove_card_pci_devices(SystemInfo& system, RegistryCleaner& cleaner, StatusSteps& status) {
  walk_subkeys(
      cleaner, kPciEnum001, kPciKeysLooked,
      [&](const std::string& name) {
        // Only the first 17 characters are compared, so instance names that continue past a listed
        // id also match.
        return is_card_pci_id(name) && delete_in_every_enum_control_set(cleaner, "Enum\\PCI\\" + name);
      },
      [&] {
        status.step(format_text("Remove %s in Enum Registry", {"Device"}));
        // 100 steps of 10 ms make this walk last at least one second.
        system.sleep(kEnumStepWaitMs);
      });
}

void remove_9x_devices(Registry& registry, RegistryCleaner& cleaner) {
  for (int round = 0; round < 2; ++round) {
    walk_subkeys(cleaner, kPciEnum9x, kPciKeysLooked, [&](const std::string& name) {
      // The 16-character family prefix matches any device number in the family, not only the four
      // listed ids.
      return same_prefix(name, kCardPciFamily, kCardPciFamilyLength) &&
             cleaner.delete_key(kHklm, path_in(kPciEnum9x, name));
    });
  }
  walk_subkeys(cleaner, kMediaClass9x, kPciKeysLooked, [&](const std::string& name) {
    const std::string key = path_in(kMediaClass9x, name);
    // A key is judged by its driver description value. A key without that value is kept, and the
    // walk moves on.
    const std::optional<std::string> description = read_registry_text(registry, kHklm, key, keys::kDriverDescValue);
    return description && same_prefix(*description, kCaptureDriver9x, kCaptureDriverPrefixLength) &&
           cleaner.delete_key(kHklm, key);
  });
  walk_subkeys(cleaner, kStreamEnum9x, kStreamKeysLooked, [&](const std::string& name) {
    return same_prefix(name, kTunerDevice, kTunerDevice.size()) &&
           cleaner.delete_key(kHklm, "Enum\\Stream\\" + name);
  });
  // The base tuner key is deleted afterwards, whether or not any subkey was.
  cleaner.delete_key(kHklm, path_in(kStreamEnum9x, kTunerDevice));
}

void remove_tuner_stream_devices(RegistryCleaner& cleaner) {
  // One character fewer than the device name is compared, so names that differ from it only in the
  // last character also match.
  const std::size_t compared = kTunerDevice.size() - 1;
  walk_subkeys(cleaner, kStreamEnum001, kStreamKeysLooked, [&](const std::string& name) {
    return same_prefix(name, kTunerDevice, compared) &&
           delete_in_every_enum_control_set(cleaner, "Enum\\Stream\\" + name);
  });
  // The fixed tuner key is then deleted in all three control sets, whatever the walk found.
  delete_in_every_enum_control_set(cleaner, kTunerStream);
}

}  // namespace

// Compares at most count characters, treating the end of either string as a NUL, so strings that
// end together before count are equal. ("ab", "ab", 5) is true, ("ab", "abc", 5) is false, and
// count 0 is always true.
bool same_prefix(std::string_view a, std::string_view b, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const char x = i < a.size() ? a[i] : '\0';
    const char y = i < b.size() ? b[i] : '\0';
    if (x != y) return false;
    if (x == '\0') return true;
  }
  return true;
}

void run_class_pass(RegistryCleaner& cleaner, StatusSteps& status) {
  // The 9x layout has no control sets: each model is searched once in the MEDIA class, with one
  // status step each.
  if (!cleaner.nt_layout()) {
    for (std::string_view model : kMediaModels9x) {
      cleaner.search_and_delete(kHklm, kMediaClass9x, keys::kDriverDescValue, model);
      status.step(registry_status("HKLM\\", kMediaClass9x));
    }
    return;
  }
  for (std::string_view model : kClassModels) {
    // The tuner model is found under the stream enumerator by its device description. The other
    // models are found under the media class by driver description.
    const bool tuner = model == kTunerModel;
    for (std::string_view control_set : cleaner.control_sets()) {
      const std::string base = path_in(control_set, tuner ? kTunerStream : kMediaClass);
      cleaner.search_and_delete(kHklm, base, tuner ? keys::kDeviceDescValue : keys::kDriverDescValue, model);
      status.step(registry_status("HKLM\\", base));
    }
  }
}

void run_enum_pass(SetupPlatform& platform, const MachineFolders& folders, RegistryCleaner& cleaner,
                   StatusSteps& status) {
  remove_card_pci_devices(platform.system, cleaner, status);
  remove_9x_devices(platform.registry, cleaner);
  remove_tuner_stream_devices(cleaner);
  remove_oem_infs_by_supplier(platform, folders, platform.strings.load(string_id::kSupplierOfOldDrivers));
  // On the NT layout the settings key goes with its subkeys; otherwise delete_key is used.
  if (cleaner.nt_layout()) {
    cleaner.delete_tree(RegRoot::kCurrentUser, kUserSettingsKey);
  } else {
    cleaner.delete_key(RegRoot::kCurrentUser, kUserSettingsKey);
  }
  platform.profiles.open_profile(keys::kSystemIni)->write_text(keys::kDriversSection, keys::kCaptureViewKey, "");
}

void run_device_name_passes(RegistryCleaner& cleaner, Registry& registry, StatusSteps& status) {
  // Only a name that is the product's own is shown; the others as "Device".
  constexpr std::size_t kProductCompared = 8;
  // Each name goes through both searches in each of three rounds, so it produces six status steps.
  for (int round = 0; round < 3; ++round) {
    for (std::string_view name : kDeviceNames) {
      // A name whose first 8 characters match the product name appears in the status text; any
      // other is shown as "Device".
      const bool shown = same_prefix(name, kProductName, kProductCompared);
      status.step(format_text("Remove %s in DeviceClass Registry", {shown ? name : "Device"}));
      cleaner.device_interface_search(name);
      status.step(shown ? format_text("Remove %s in Class Registry", {name})
                        : format_text("Remove %s in Class Registry Registry", {"Device"}));
      cleaner.device_class_search(name);
    }
  }
  for (const RegEntry& row : kUninstallRegistry) {
    status.step(registry_status(root_prefix(row.root), row.key_path));
    // A row with an empty value name removes the whole key tree. Otherwise only the named value is
    // deleted, and the key stays.
    if (row.value_name.empty()) {
      cleaner.delete_tree(row.root, row.key_path);
    } else {
      registry.delete_value(row.root, row.key_path, row.value_name);
    }
  }
}

}  // namespace zel::setup
