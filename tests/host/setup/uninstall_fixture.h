#pragma once
// A simulated machine to uninstall from, a progress page that records what
// it shows, and helpers that seed the card's registry entries.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "setup/platform/sim/sim_machine.h"
#include "setup/uninstall/status_steps.h"
#include "setup/uninstall/uninstall_removal.h"

namespace zel::setup::test {

inline constexpr std::uint32_t kWindows98Version = 0xC0000A04u;

class RecordingUninstallView final : public UninstallView {
 public:
  void show_status(std::string_view text) override { statuses.emplace_back(text); }
  void show_percent(std::uint32_t percent) override { percents.push_back(percent); }
  void dispatch_pending() override { ++pumps; }
  void show_completed() override { completed = true; }

  std::vector<std::string> statuses;
  std::vector<std::uint32_t> percents;
  int pumps = 0;
  bool completed = false;
};

class UninstallFixture {
 public:
  // A machine of its own, or one on a simulated desktop shared with others.
  explicit UninstallFixture(zel::sim::DesktopCore* desktop = nullptr) : machine(desktop) {}

  // The uninstaller's argument unless a test passes another.
  static constexpr std::string_view kInstallFolder = "C:\\Program Files\\Tessaro";

  // Opens the page and runs the removal for `install_folder`.
  UninstallRemoval& uninstall(std::string_view install_folder = kInstallFolder);

  // HKLM key with one text value.
  void put_text(std::string_view key, std::string_view name, std::string_view text);

  sim::SimMachine machine;
  SetupPlatform platform = machine.platform();
  RecordingUninstallView view;

 private:
  std::unique_ptr<UninstallRemoval> removal_;
};

}  // namespace zel::setup::test
