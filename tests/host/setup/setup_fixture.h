#pragma once
// A simulated machine with an install medium in D:\DISK1 (every source name
// of the install file table and the three skin folders) and the install
// folder made as the destination page makes it, and a copy view that records
// what the copy dialog would show.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "setup/install/copy_step.h"
#include "setup/platform/sim/sim_machine.h"

namespace zel::setup::test {

inline constexpr std::string_view kSource = "D:\\DISK1";
inline constexpr std::string_view kInstall = "C:\\Program Files\\Tessaro";
inline constexpr std::string_view kSystem = "C:\\WINDOWS\\system32";

class RecordingCopyView final : public CopyView {
 public:
  std::string from_label() override { return "Copying Files From:"; }
  std::string to_label() override { return "To:"; }
  void show_from(std::string_view text) override { lines.push_back("from " + std::string(text)); }
  void show_to(std::string_view text) override { lines.push_back("to " + std::string(text)); }
  void show_percent(std::uint32_t percent) override { percents.push_back(percent); }
  void dispatch_pending() override {
    ++pumps;
    if (on_pump) on_pump(pumps);
  }

  std::vector<std::string> lines;
  std::vector<std::uint32_t> percents;
  int pumps = 0;
  // Runs at each dispatch with its count, as a click the queue delivers.
  std::function<void(int)> on_pump;
};

class SetupFixture {
 public:
  SetupFixture();

  // The bytes the medium holds for a source name: the name repeated to
  // `bytes_per_file` bytes.
  std::string medium_bytes(std::string_view source_name) const;
  void put_source(std::string_view source_name, std::size_t size);

  CopyEnd copy(std::span<const FileEntry> table);
  MachineFolders folders();

  sim::SimMachine machine;
  SetupPlatform platform = machine.platform();
  RecordingCopyView view;
  std::size_t bytes_per_file = 1000;
  std::uint64_t copied = 0;
  // The step while copy() runs it.
  CopyStep* running = nullptr;
};

}  // namespace zel::setup::test
