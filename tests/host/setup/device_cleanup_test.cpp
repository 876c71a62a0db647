// The device registry clean-up on the simulated registry: the card's device,
// class and interface entries removed from every control set, look-alikes
// kept, protected keys deleted after their security is opened, keys that
// resist deletion ending their loops, and the Windows 98 layout.
#include <gtest/gtest.h>

#include <string>

#include "setup/uninstall/device_passes.h"
#include "tests/host/setup/uninstall_fixture.h"

namespace zel::setup::test {
namespace {

constexpr RegRoot kHklm = RegRoot::kLocalMachine;
// The media device class key, the same under every control set; kept_in writes it out in full on
// its first line.
constexpr std::string_view kMediaClass = "\\Control\\Class\\{4D36E96C-E325-11CE-BFC1-08002BE10318}";
constexpr std::string_view kCaptureInterfaces = "\\Control\\DeviceClasses\\{65E8773D-8F56-11D0-A3B9-00A0C9223196}";
// The card's PCI identifier, seeded under Enum\PCI and inside a capture interface name.
constexpr std::string_view kCard = "VEN_1131&DEV_7134&SUBSYS_00000000&REV_01";

class DeviceCleanup : public ::testing::Test {
 protected:
  // What the card's driver leaves in one control set, and look-alikes.
  void seed_control_set(const std::string& cs) {
    sim::SimRegistry& r = f.machine.registry;
    const std::string card = cs + "\\Enum\\PCI\\" + std::string(kCard) + "\\4&1&0";
    f.put_text(card, "DeviceDesc", "Zentavio Hovra Kestrin 34");
    // Both the instance key and its parent are protected, so the removal has to open their
    // security before it can delete them.
    r.protect(kHklm, card);
    r.protect(kHklm, cs + "\\Enum\\PCI\\" + std::string(kCard));
    // DEV_7135 is removed as well, as its absence from kept_in shows, while DEV_7146 and the
    // VEN_8086 key stay.
    f.put_text(cs + "\\Enum\\PCI\\VEN_1131&DEV_7135&SUBSYS_1\\4&2&0", "DeviceDesc", "second card");
    f.put_text(cs + "\\Enum\\PCI\\VEN_1131&DEV_7146&SUBSYS_1\\4&3&0", "DeviceDesc", "another chip");
    f.put_text(cs + "\\Enum\\PCI\\VEN_8086&DEV_7134\\3&0", "DeviceDesc", "another vendor");
    const std::string media = cs + std::string(kMediaClass);
    // Three instances of one model side by side, each found at the index
    // the one before it left.
    for (std::string_view instance : {"\\0000", "\\0001", "\\0002"}) {
      f.put_text(media + std::string(instance), "DriverDesc", "Zentavio Hovra Kestrin 34");
    }
    // Gives the third instance a child key; the resisting-keys test makes this child undeletable.
    f.put_text(media + "\\0002\\Settings", "Tuner", "1");
    // The same text in lower case is kept, so the description match is case-sensitive.
    f.put_text(media + "\\0003", "DriverDesc", "zentavio hovra kestrin 34");
    f.put_text(media + "\\0004", "DriverDesc", "Another Card");
    // Removed too, although its text is not the card model's.
    f.put_text(media + "\\0005", "DriverDesc", "Zentavio WDM Video Capture");
    // Only the instance under this class goes; kept_in still lists the class key itself, now
    // empty.
    f.put_text(cs + "\\Control\\Class\\{6BDD1FC6-810F-11D0-BEC7-08002BE2092F}\\0000", "DriverDesc", "ZEL Capture");
    const std::string tuner = cs + "\\Enum\\Stream\\ZTTUNER\\0000";
    f.put_text(tuner, "DeviceDesc", "Zentavio WDM TV Tuner");
    r.protect(kHklm, tuner);
    // ZTTUNERX goes along with ZTTUNER, as its absence from kept_in shows; OTHER stays.
    f.put_text(cs + "\\Enum\\Stream\\ZTTUNERX\\1", "DeviceDesc", "x");
    f.put_text(cs + "\\Enum\\Stream\\OTHER\\1", "DeviceDesc", "other");
    const std::string interfaces = cs + std::string(kCaptureInterfaces);
    // The interface whose name embeds kCard is removed; the VEN_8086 interface stays with its
    // FriendlyName.
    f.put_text(interfaces + "\\##?#PCI#" + std::string(kCard) + "#capture\\#GLOBAL\\Device Parameters",
               "FriendlyName", "Zentavio ZEL WDM Video Capture");
    f.put_text(interfaces + "\\##?#PCI#VEN_8086#capture\\#GLOBAL\\Device Parameters", "FriendlyName",
               "Other Capture");
  }

  void seed_machine() {
    // The same seed goes into the current set and two numbered sets, so the expected dump checks
    // every control set.
    for (const std::string cs : {"SYSTEM\\CurrentControlSet", "SYSTEM\\ControlSet001", "SYSTEM\\ControlSet002"}) {
      seed_control_set(cs);
    }
    // The old root image entry; its removal leaves the empty HKLM\Enum\Root in the dump.
    f.put_text("Enum\\Root\\Image\\0000", "HardwareID", "ZTCAP");
    // Only the ZTRemote value is removed; the Run key stays, without values.
    f.put_text("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run", "ZTRemote", "remote.exe");
    // The whole Zentavio\ZEL tree is removed under HKCU, while the sibling Zentavio\Other keeps
    // its value.
    f.machine.registry.put(RegRoot::kCurrentUser, "Software\\Zentavio\\ZEL\\Settings", "Skin",
                           RegValue::text("1"));
    f.machine.registry.put(RegRoot::kCurrentUser, "Software\\Zentavio\\Other", "x", RegValue::text("1"));
  }

  UninstallFixture f;
};

// Only the look-alikes remain of what the card left in each control set.
std::string kept_in(const std::string& cs) {
  const std::string media = cs + std::string(kMediaClass);
  // The dump lists one key per line in sorted order, with its values indented beneath; keys
  // emptied by the removal still appear without values.
  return cs + "\\Control\\Class\\{4D36E96C-E325-11CE-BFC1-08002BE10318}\\0003\n"
              "  DriverDesc = REG_SZ \"zentavio hovra kestrin 34\"\n" +
         media + "\\0004\n  DriverDesc = REG_SZ \"Another Card\"\n" + cs +
         "\\Control\\Class\\{6BDD1FC6-810F-11D0-BEC7-08002BE2092F}\n" + cs + std::string(kCaptureInterfaces) +
         "\\##?#PCI#VEN_8086#capture\\#GLOBAL\\Device Parameters\n  FriendlyName = REG_SZ \"Other Capture\"\n" + cs +
         "\\Enum\\PCI\\VEN_1131&DEV_7146&SUBSYS_1\\4&3&0\n  DeviceDesc = REG_SZ \"another chip\"\n" + cs +
         "\\Enum\\PCI\\VEN_8086&DEV_7134\\3&0\n  DeviceDesc = REG_SZ \"another vendor\"\n" + cs +
         "\\Enum\\Stream\\OTHER\\1\n  DeviceDesc = REG_SZ \"other\"\n";
}

TEST_F(DeviceCleanup, RemovesTheCardFromEveryControlSetAndKeepsLookAlikes) {
  seed_machine();
  const UninstallRemoval& removal = f.uninstall();
  // HKCU sorts before HKLM, and ControlSet001 and ControlSet002 before CurrentControlSet, which
  // fixes the order of the kept_in blocks.
  EXPECT_EQ(f.machine.registry.dump(),
            "HKCU\\Software\\Zentavio\\Other\n  x = REG_SZ \"1\"\n"
            "HKLM\\Enum\\Root\n"
            "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run\n" +
                kept_in("HKLM\\SYSTEM\\ControlSet001") + kept_in("HKLM\\SYSTEM\\ControlSet002") +
                kept_in("HKLM\\SYSTEM\\CurrentControlSet"));
  EXPECT_EQ(removal.failed_registry_deletions(), 0);
}

TEST_F(DeviceCleanup, KeysThatResistDeletionEndTheirLoops) {
  seed_machine();
  sim::SimRegistry& r = f.machine.registry;
  const std::string media = "SYSTEM\\ControlSet001" + std::string(kMediaClass);
  // Undeletable keys sit in three walks: media class instances, a card instance in ControlSet001
  // and a capture interface in CurrentControlSet.
  r.make_undeletable(kHklm, media + "\\0000");
  r.make_undeletable(kHklm, media + "\\0001");
  r.make_undeletable(kHklm, media + "\\0002\\Settings");
  r.make_undeletable(kHklm, "SYSTEM\\ControlSet001\\Enum\\PCI\\" + std::string(kCard) + "\\4&1&0");
  r.make_undeletable(kHklm, "SYSTEM\\CurrentControlSet" + std::string(kCaptureInterfaces) + "\\##?#PCI#" +
                                std::string(kCard) + "#capture");

  const UninstallRemoval& removal = f.uninstall();

  // The uninstall still completes and counts the failures instead of stopping at the first one.
  EXPECT_TRUE(f.view.completed);
  EXPECT_GT(removal.failed_registry_deletions(), 0);
  EXPECT_TRUE(r.has_key(kHklm, media + "\\0000"));
  EXPECT_TRUE(r.has_key(kHklm, media + "\\0001"));
  EXPECT_TRUE(r.has_key(kHklm, media + "\\0002\\Settings"));
  // What lies past the resisting keys went all the same.
  EXPECT_FALSE(r.has_key(kHklm, media + "\\0005"));
  // DEV_7135 in the same control set as the stuck card instance is removed all the same.
  EXPECT_FALSE(r.has_key(kHklm, "SYSTEM\\ControlSet001\\Enum\\PCI\\VEN_1131&DEV_7135&SUBSYS_1"));
  EXPECT_FALSE(r.has_key(kHklm, "SYSTEM\\ControlSet002\\Enum\\PCI\\" + std::string(kCard)));
}

TEST_F(DeviceCleanup, Windows98WalksOnlyTheCurrentControlSetAndServicesClass) {
  f.machine.system.version_number = kWindows98Version;
  for (const std::string cs : {"SYSTEM\\CurrentControlSet", "SYSTEM\\ControlSet001"}) {
    // Seeded in both sets; on Windows 98 ControlSet001 is left exactly as seeded, as the expected
    // dump shows.
    f.put_text(cs + "\\Services\\Class\\MEDIA\\0000", "DriverDesc", "ZEL Crossbar");
    f.put_text(cs + "\\Control\\Class\\{6BDD1FC6-810F-11D0-BEC7-08002BE2092F}\\0000", "DriverDesc", "ZEL Crossbar");
    f.put_text(cs + std::string(kCaptureInterfaces) + "\\a\\#GLOBAL\\Device Parameters", "FriendlyName",
               "ZEL Crossbar");
  }
  // The Windows 98 trees: the card under Enum\PCI, the capture driver, the
  // tuner's stream devices, the current user's key without subkeys.
  f.put_text("System\\CurrentControlSet\\Services\\Class\\MEDIA\\0001", "DriverDesc", "Zentavio WDM Video Capture");
  // Written as "System\..." yet dumped under SYSTEM\CurrentControlSet together with the keys
  // above, so the simulated registry matches key names without regard to case.
  f.put_text("System\\CurrentControlSet\\Services\\Class\\MEDIA\\0002", "DriverDesc", "ZEL WDM Crossbar");
  // Of the four MEDIA instances only this "ZEL" one is kept.
  f.put_text("System\\CurrentControlSet\\Services\\Class\\MEDIA\\0003", "DriverDesc", "ZEL");
  // DEV_7130 and DEV_7133 are removed; DEV_7146 and DEV_7210 stay.
  f.put_text("Enum\\PCI\\VEN_1131&DEV_7130", "DeviceDesc", "card");
  f.put_text("Enum\\PCI\\VEN_1131&DEV_7133", "DeviceDesc", "second card");
  f.put_text("Enum\\PCI\\VEN_1131&DEV_7146", "DeviceDesc", "another chip");
  f.put_text("Enum\\PCI\\VEN_1131&DEV_7210", "DeviceDesc", "another chip");
  // Both ZTTUNER and ZTTUNER2 are removed, leaving Enum\STREAM empty.
  f.put_text("Enum\\STREAM\\ZTTUNER", "DeviceDesc", "tuner");
  f.put_text("Enum\\STREAM\\ZTTUNER2", "DeviceDesc", "tuner");
  // The ZEL key has only a value here, and its removal leaves HKCU\Software\Zentavio empty.
  f.machine.registry.put(RegRoot::kCurrentUser, "Software\\Zentavio\\ZEL", "Skin", RegValue::text("1"));

  f.uninstall();

  // In CurrentControlSet the capture interface goes but the Control\Class instance stays, so on
  // Windows 98 the Control\Class walk is not made.
  EXPECT_EQ(f.machine.registry.dump(),
            "HKCU\\Software\\Zentavio\n"
            "HKLM\\Enum\\PCI\\VEN_1131&DEV_7146\n  DeviceDesc = REG_SZ \"another chip\"\n"
            "HKLM\\Enum\\PCI\\VEN_1131&DEV_7210\n  DeviceDesc = REG_SZ \"another chip\"\n"
            "HKLM\\Enum\\STREAM\n"
            "HKLM\\SYSTEM\\ControlSet001\\Control\\Class\\{6BDD1FC6-810F-11D0-BEC7-08002BE2092F}\\0000\n"
            "  DriverDesc = REG_SZ \"ZEL Crossbar\"\n"
            "HKLM\\SYSTEM\\ControlSet001\\Control\\DeviceClasses\\{65E8773D-8F56-11D0-A3B9-00A0C9223196}\\a\\#GLOBAL\\"
            "Device Parameters\n  FriendlyName = REG_SZ \"ZEL Crossbar\"\n"
            "HKLM\\SYSTEM\\ControlSet001\\Services\\Class\\MEDIA\\0000\n  DriverDesc = REG_SZ \"ZEL Crossbar\"\n"
            "HKLM\\SYSTEM\\CurrentControlSet\\Control\\Class\\{6BDD1FC6-810F-11D0-BEC7-08002BE2092F}\\0000\n"
            "  DriverDesc = REG_SZ \"ZEL Crossbar\"\n"
            "HKLM\\SYSTEM\\CurrentControlSet\\Control\\DeviceClasses\\{65E8773D-8F56-11D0-A3B9-00A0C9223196}\n"
            "HKLM\\SYSTEM\\CurrentControlSet\\Services\\Class\\MEDIA\\0003\n  DriverDesc = REG_SZ \"ZEL\"\n");
}

TEST(SamePrefix, ComparesAsStrncmp) {
  struct Case {
    std::string_view a, b;
    std::size_t count;
    bool same;
  };
  // Like strncmp, up to count characters are compared, the end of a string counting as one:
  // "VEN_1131&DEV_713" has 16 characters, so at 17 its end meets '4' and differs; "Tessaro"
  // against itself at 8 matches through both ends, while "Tessaro TV" puts ' ' against an end.
  for (const Case& c : {Case{"VEN_1131&DEV_7134&SUBSYS", "VEN_1131&DEV_7134", 17, true},
                        Case{"VEN_1131&DEV_713", "VEN_1131&DEV_7134", 17, false},
                        Case{"Tessaro", "Tessaro", 8, true}, Case{"Tessaro TV", "Tessaro", 8, false},
                        Case{"ZEL", "ZEL WDM Video Capture", 6, false}, Case{"ZTTUNE", "ZTTUNER", 6, true},
                        Case{"zttuner", "ZTTUNER", 7, false}}) {
    // "ZTTUNE" matches "ZTTUNER" because only six characters are compared; "zttuner" fails on
    // case.
    EXPECT_EQ(same_prefix(c.a, c.b, c.count), c.same) << c.a << " / " << c.b;
  }
}

}  // namespace
}  // namespace zel::setup::test
