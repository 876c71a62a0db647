/*
 * Builds one panel process on a simulated desktop and offers helpers to drive it. PanelInstance
 * wires every feature to one hub, in member declaration order, and then gives each table command
 * still without an owner a handler that records a "command(n, a)" line. PanelTest loads the
 * win.ini entries, installs the TV program on the desktop and then builds the panel.
 * start_watching fills the settings before starting, so that no first-use step runs, and then
 * clears both logs. send_command and post_command reach the panel from a separate "other" process
 * and pump afterwards; dispatch calls the hub's window procedure directly, bypassing the queue.
 */
#include "tests/host/core/panel_fixture.h"

#include "tests/host/core/sim_tv_program.h"

namespace zel::testing {

// Members are constructed in declaration order, so the hub exists before any feature that
// registers with it. channel_list and digits receive only the addresses of list_content and
// digit_keys, which are constructed later.
PanelInstance::PanelInstance(platform::sim::Desktop& desktop, std::string name, bool tuner_library,
                             core::Display* display_inner)
    : process(desktop.add_process(std::move(name))),
      trace([this](std::string line) { process.note(std::move(line)); }),
      display(display_inner, trace),
      channel_list(&list_content, trace),
      mixer(nullptr, trace),
      dialogs(nullptr, trace),
      tray(nullptr, trace),
      digits(&digit_keys, trace),
      hub(process.platform(), core::PanelRoles{display, channel_list, mixer, dialogs, tray, digits}),
      life(hub),
      incoming(hub),
      sources(hub),
      navigation(hub),
      digit_keys(hub),
      volume(hub),
      adjust(hub),
      window_commands(hub),
      list_content(hub, list_window),
      edits(hub) {
  if (tuner_library) install_tuner_library(process);
  for (const core::PanelCommand& row : core::kPanelCommands) {
    // Rows marked kNone stay unowned, and so do rows a feature has already taken, so no command
    // gets a second owner.
    if (row.handling == core::Handling::kNone || !hub.dispatcher().command_owner(row.number).empty()) {
      continue;
    }
    // Owned rows are registered under the owner the table names, since the Dispatcher refuses any
    // other name; planned rows go under "test".
    const std::string_view owner = row.handling == core::Handling::kOwned ? row.owner : "test";
    hub.dispatcher().own_command(owner, row.number, [this](core::CommandId c, std::int32_t a) {
      process.note("command(" + std::to_string(c) + ", " + std::to_string(a) + ")");
    });
  }
}

PanelTest::PanelTest() {
  // The AP section gives the install directory and the two ini file names, which match
  // kSettingsPath and kSkinPath.
  desktop.win_ini().load(
      "[AP]\n222APDirectory=C:\\ZEL\nZelPanelIniFile=ZelPFile.ini\nZelSettingIniFile=ZelSFile.ini\n");
  // The TV program is installed before the panel is built, so the panel's launch of it can
  // succeed.
  SimTvProgram::install(desktop, tv_options, tv_log);
  panel = std::make_unique<PanelInstance>(desktop);
}

void PanelTest::start_panel() {
  const std::optional<int> early = panel->life.start();
  // A value from start() means the panel ended before reaching its loop, with that exit code.
  ASSERT_FALSE(early.has_value()) << "the panel ended at start with code " << *early;
}

void PanelTest::start_and_settle() {
  start_panel();
  desktop.pump();
}

void PanelTest::start_watching() {
  // The settings are written before start: a country code, both lists marked scanned, one FM entry
  // and the current channels.
  settings().load(
      "[HOVRA]\nCountryCode=49\nMin=1\nMax=3\nMinair=2\nMaxair=4\n"
      "[CHANNELLIST]\nALREADYSCAN=TRUE\n1=TRUE\n"
      "[CHANNELLISTAIR]\nALREADYSCAN=TRUE\n2=TRUE\n"
      "[CHANNELLISTFM]\nFM=1\n1=875\n"
      "[TVTuner]\nTVChannelCable=1\nTVChannelAir=2\nFMChannel=875\n");
  start_and_settle();
  ASSERT_TRUE(tv_window()) << "the TV program did not start";
  // busy is cleared only by the TV program's confirmation, so this also checks that the
  // confirmation arrived.
  ASSERT_FALSE(state().busy) << "the TV program did not confirm its start";
  clear_calls();
  tv_log.clear();
}

platform::WindowId PanelTest::panel_window() const {
  return desktop.find("Zentavio Driftcam", "Panel");
}

platform::WindowId PanelTest::tv_window() const { return desktop.find("Zentavio Hovra", "Tv"); }

std::intptr_t PanelTest::send_command(core::CommandId command, std::int32_t argument) {
  // The "other" process is created on first use and reused afterwards.
  platform::sim::Process* other = desktop.process("other");
  if (other == nullptr) other = &desktop.add_process("other");
  const std::intptr_t result =
      other->send_message(panel_window(), platform::command_message(command, argument));
  // Pumping after the send runs whatever the command queued, such as the TV program's replies.
  desktop.pump();
  return result;
}

void PanelTest::post_command(core::CommandId command, std::int32_t argument) {
  platform::sim::Process* other = desktop.process("other");
  if (other == nullptr) other = &desktop.add_process("other");
  other->post_message(panel_window(), platform::command_message(command, argument));
  desktop.pump();
}

std::optional<std::intptr_t> PanelTest::dispatch(core::CommandId command, std::int32_t argument) {
  return dispatch(platform::command_message(command, argument));
}

std::optional<std::intptr_t> PanelTest::dispatch(const platform::Message& message) {
  // The hub answers nullopt when the message goes on to the default window procedure.
  return panel->hub.handle(panel_window(), message);
}

std::vector<std::string> PanelTest::tv_commands() const {
  // The TV log is filtered to received commands, messages and its start line.
  return platform::sim::calls_starting_with(tv_log, {"cmd ", "msg ", "start "});
}

}  // namespace zel::testing
