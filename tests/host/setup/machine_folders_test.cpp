// The NT layout flag from GetVersion, the folders of the folder codes, the
// language variants of the "VEDEDAR.EN_" source, and the restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "setup/install/language_variant.h"
#include "setup/install/machine_folders.h"
#include "setup/install/restart.h"
#include "setup/platform/sim/sim_machine.h"

namespace zel::setup {
namespace {

TEST(NtLayoutFlag, FalseOnlyOnWindows98AndMe) {
  struct Case {
    const char* system;
    std::uint32_t version;
    bool nt_layout;
  };
  // Windows 95 has the top bit set, as 98 and Me do, yet its flag stays true, so the top bit alone
  // does not decide it.
  const Case cases[] = {
      {"95", 0xC3B60004u, true},   {"98", 0xC0000A04u, false},
      {"Me", 0xC0005A04u, false},  {"NT 4", 0x05650004u, true}, {"2000", 0x08930005u, true},
      {"XP", 0x0A280105u, true},
  };
  for (const Case& c : cases) EXPECT_EQ(nt_layout_flag(c.version), c.nt_layout) << c.system;
}

TEST(FolderCodes, CopyAndRemovalFolders) {
  MachineFolders nt{"C:\\WINDOWS", "C:\\WINDOWS\\system32", "C:\\WINDOWS\\INF", true};
  // The two layouts differ only in the system folder and the NT flag.
  MachineFolders me{"C:\\WINDOWS", "C:\\WINDOWS\\SYSTEM", "C:\\WINDOWS\\INF", false};
  const std::string install = "E:\\My Apps\\Tessaro";
  struct Case {
    FolderCode code;
    std::string copy;
    std::string removal_without_nt;
  };
  // Copy folders are built from the given system folder; removal without NT layout gives SYSTEM
  // for kSystem but SYSTEM32\Drivers for kDrivers, so Drivers does not follow the system folder
  // there.
  const Case cases[] = {
      {FolderCode::kWindows, "C:\\WINDOWS", "C:\\WINDOWS"},
      {FolderCode::kSystem, "C:\\WINDOWS\\system32", "C:\\WINDOWS\\SYSTEM"},
      {FolderCode::kDrivers, "C:\\WINDOWS\\system32\\Drivers", "C:\\WINDOWS\\SYSTEM32\\Drivers"},
      {FolderCode::kInf, "C:\\WINDOWS\\INF", "C:\\WINDOWS\\INF"},
      {FolderCode::kInfOther, "C:\\WINDOWS\\INF\\Other", "C:\\WINDOWS\\INF\\Other"},
      {FolderCode::kInstall, install, install},
  };
  for (const Case& c : cases) {
    const int code = static_cast<int>(c.code);
    EXPECT_EQ(copy_folder(c.code, nt, install), c.copy) << code;
    EXPECT_EQ(removal_folder(c.code, nt, install), c.copy) << code;
    EXPECT_EQ(removal_folder(c.code, me, install), c.removal_without_nt) << code;
  }
  // path_in joins folder and name with one backslash.
  EXPECT_EQ(path_in("D:", "SETUP.EXE"), "D:\\SETUP.EXE");
}

TEST(LanguageVariant, ByPrimaryAndSubLanguage) {
  struct Case {
    FileLanguage language;
    std::string_view source;
  };
  // Primary 4 picks by sub-language: 8 gives BG_, 16 gives EN_, 1 and 0 give CH_; 7 and 25 give
  // GE_ and RU_ for each sub-language tried; 9, 17 and 0 fall back to EN_.
  const Case cases[] = {
      {{4, 8}, "VEDEDAR.BG_"}, {{4, 16}, "VEDEDAR.EN_"}, {{4, 1}, "VEDEDAR.CH_"}, {{4, 0}, "VEDEDAR.CH_"},
      {{7, 1}, "VEDEDAR.GE_"}, {{7, 2}, "VEDEDAR.GE_"},  {{25, 1}, "VEDEDAR.RU_"}, {{9, 1}, "VEDEDAR.EN_"},
      {{17, 1}, "VEDEDAR.EN_"}, {{0, 0}, "VEDEDAR.EN_"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(language_variant(c.language), c.source) << c.language.primary << "/" << c.language.sub_language;
  }
}

TEST(Restart, TakesThePrivilegeOnlyWhenTheFirstAttemptFails) {
  struct Case {
    bool needs_privilege;
    bool privilege_available;
    std::vector<std::string> calls;
  };
  // Each case lists the expected calls: a reboot that succeeds is not retried, a failing one
  // enables the privilege and tries again, and if enabling fails there is no second reboot call.
  const Case cases[] = {
      {false, true, {"ExitWindowsEx(EWX_REBOOT) = 1"}},
      {true, true,
       {"ExitWindowsEx(EWX_REBOOT) = 0", "enable SeShutdownPrivilege = 1", "ExitWindowsEx(EWX_REBOOT) = 1"}},
      {true, false, {"ExitWindowsEx(EWX_REBOOT) = 0", "enable SeShutdownPrivilege = 0"}},
  };
  for (const Case& c : cases) {
    // A fresh SimPower per case keeps each call list separate.
    sim::SimPower power;
    power.needs_privilege = c.needs_privilege;
    power.privilege_available = c.privilege_available;
    restart_computer(power);
    EXPECT_EQ(power.calls(), c.calls);
  }
}

}  // namespace
}  // namespace zel::setup
