#pragma once
// A panel on the simulated desktop: the win.ini entries Setup writes, the TV
// program stand-in registered as video.ex_, the tuner-data library in the
// system folder (answering from the built-in tables), and every seam call and
// named operation of the panel recorded in one sequence.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "companions/tvprogram/tv_program_core.h"
#include "panel/core/adjust_modes.h"
#include "panel/core/channel_navigation.h"
#include "panel/core/digit_keys.h"
#include "panel/core/incoming_reports.h"
#include "panel/core/life_cycle.h"
#include "panel/core/panel.h"
#include "panel/core/roles/recording_roles.h"
#include "panel/core/sources.h"
#include "panel/core/volume.h"
#include "panel/core/window_commands.h"
#include "panel/platform/sim/call_diff.h"
#include "panel/platform/sim/desktop.h"
#include "panel/tuning/features/channel_edits.h"
#include "panel/tuning/features/channel_list_content.h"
#include "tests/common/expect_lines.h"
#include "tests/common/sim_tuner_library.h"

namespace zel::testing {

// The side wing's list window as the channel-list feature fills it: its lines
// as "TV 1: News" or "FM 875:.......".
struct FakeListWindow final : core::ChannelListWindow {
  void refill() override {}
  void set_items(std::span<const core::ChannelListItem> items) override {
    lines.clear();
    for (const core::ChannelListItem& item : items) {
      lines.push_back((item.icon == core::ChannelListIcon::kFm ? "FM " : "TV ") + item.text);
    }
  }
  void show(bool) override {}
  void destroy() override {}
  platform::WindowId window() override { return platform::kNoWindow; }
  std::vector<std::string> lines;
};

// One panel process: the hub with the features of panel/core that the
// process needs (life cycle, incoming reports, sources, channel navigation,
// digit keys, volume, adjust modes, window commands), every role a recording decorator (over `display`
// when given, else accepting every call), and the commands the table gives to
// the panel with no owner here answered with a recorded line "command(40044, 0)", so a test sees them arrive.
struct PanelInstance {
  explicit PanelInstance(platform::sim::Desktop& desktop, std::string name = "panel",
                         bool tuner_library = true, core::Display* display = nullptr);
  platform::sim::Process& process;
  core::Trace trace;
  FakeListWindow list_window;
  core::RecordingDisplay display;
  core::RecordingChannelListWindow channel_list;
  core::RecordingMixer mixer;
  core::RecordingDialogs dialogs;
  core::RecordingTrayIcon tray;
  core::RecordingDigitEntry digits;
  core::Panel hub;
  core::LifeCycle life;
  core::IncomingReports incoming;
  core::Sources sources;
  core::ChannelNavigation navigation;
  core::DigitKeys digit_keys;
  core::Volume volume;
  core::AdjustModes adjust;
  core::WindowCommands window_commands;
  tuning::ChannelListContent list_content;
  tuning::ChannelEdits edits;
};

class PanelTest : public ::testing::Test {
 protected:
  static constexpr const char* kSettingsPath = "C:\\ZEL\\ZelSFile.ini";
  static constexpr const char* kSkinPath = "C:\\ZEL\\ZelPFile.ini";

  PanelTest();

  platform::sim::MemoryProfileStore& settings() { return desktop.file(kSettingsPath); }
  core::Panel& app() { return panel->hub; }
  core::PanelState& state() { return panel->hub.state(); }
  const std::vector<std::string>& calls() const { return panel->process.calls(); }
  void clear_calls() { panel->process.clear_calls(); }

  // Starts the panel; expects it to reach its message loop.
  void start_panel();
  // Starts the panel and lets everything queued run: the stored source
  // command, the TV program's start and its confirmation.
  void start_and_settle();
  // A settled panel with the TV program running, country chosen and lists
  // scanned, so that no first-use step intervenes; calls cleared.
  void start_watching();

  platform::WindowId panel_window() const;
  platform::WindowId tv_window() const;
  // Hands the panel window procedure a command or message directly, as the
  // panel's own window would get it; the result.
  std::optional<std::intptr_t> dispatch(core::CommandId command, std::int32_t argument = 0);
  std::optional<std::intptr_t> dispatch(const platform::Message& message);
  // Sends the panel a command as another program would.
  std::intptr_t send_command(core::CommandId command, std::int32_t argument = 0);
  void post_command(core::CommandId command, std::int32_t argument = 0);
  // The TV program's log lines starting with "cmd " (the commands it got).
  std::vector<std::string> tv_commands() const;

  platform::sim::Desktop desktop;
  tv::TvOptions tv_options;
  std::vector<std::string> tv_log;
  std::unique_ptr<PanelInstance> panel;
};

}  // namespace zel::testing
