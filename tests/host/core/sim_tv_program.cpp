/*
 * SimTvProgram runs the TV program's portable core as a program of the simulated desktop. install
 * registers a factory under video.ex_, so each launch builds a fresh instance. start opens the
 * settings file named through win.ini, creates and optionally shows the TV window, then builds and
 * starts TvProgramCore. handle passes command, close and double-click messages to the core. The
 * core answers through send_to_panel, post_to_panel and close_window, which act on the process and
 * the panel window.
 */
#include "tests/host/core/sim_tv_program.h"

#include "companions/tvprogram/tv_commands.h"
#include "companions/tvprogram/tv_environment.h"
#include "panel/tuning/settings_keys.h"

namespace zel::testing {

using platform::Message;
using platform::WindowId;
namespace wm = platform::wm;

// `log` is held by reference and must outlive every instance.
SimTvProgram::SimTvProgram(platform::sim::Process& process, const platform::sim::LaunchInfo& launch,
                           tv::TvOptions options, std::vector<std::string>& log)
    : process_(process), launch_(launch), options_(options), log_(log) {}

void SimTvProgram::start() {
  ProfileStore& win_ini = process_.win_ini();
  settings_ = process_.open_profile(
      tv::settings_file_path(settings::read(win_ini, settings::win_ini::kInstallDirectory),
                             settings::read(win_ini, settings::win_ini::kSettingIniFile)));
  process_.register_window_class(platform::WindowClassSpec{tv::kTvWindowClass, 0, 0, 0, ""});
  window_ = process_.create_window(
      platform::WindowSpec{0, tv::kTvWindowClass, tv::kTvWindowTitle, 0, {0, 0, 640, 480}, {}}, *this);
  // With a hidden launch the window stays invisible until the core shows it.
  if (launch_.show != platform::Show::kHide) process_.show_window(window_, launch_.show);
  // The core is built last because it keeps references to this host and to *settings_, both ready
  // by now.
  core_ = std::make_unique<tv::TvProgramCore>(*this, *settings_, options_);
  core_->start(static_cast<int>(launch_.show));
}

std::optional<std::intptr_t> SimTvProgram::handle(WindowId, const Message& message) {
  // Messages that arrive during create_window, before core_ exists, get the default handling.
  if (!core_) return std::nullopt;
  switch (message.id) {
    case wm::kCommand:
      core_->on_command(platform::command_of(message), platform::argument_of(message));
      return 0;
    case wm::kClose:
      core_->on_message(tv::WindowMessage::kClose);
      return 0;
    case wm::kLButtonDblClk:
      core_->on_message(tv::WindowMessage::kLeftDoubleClick);
      return 0;
    default:
      return std::nullopt;
  }
}

// The panel is looked up on every call, so a restarted panel is found. The result is true whenever
// it exists; its reply is not passed on.
bool SimTvProgram::send_to_panel(std::uint16_t command, std::int32_t argument) {
  const WindowId panel = process_.find_window(tv::kPanelWindowClass, tv::kPanelWindowTitle);
  if (!panel) return false;
  process_.send_message(panel, platform::command_message(command, argument));
  return true;
}

bool SimTvProgram::post_to_panel(std::uint16_t command, std::int32_t argument) {
  const WindowId panel = process_.find_window(tv::kPanelWindowClass, tv::kPanelWindowTitle);
  if (!panel) return false;
  return process_.post_message(panel, platform::command_message(command, argument));
}

// Posting quit after the destroy ends this process's message loop.
void SimTvProgram::close_window() {
  process_.destroy_window(window_);
  process_.post_quit(0);
}

void SimTvProgram::install(platform::sim::Desktop& desktop, const tv::TvOptions& options,
                           std::vector<std::string>& log, bool at_once) {
  // The factory captures options and log by reference, so a test can change options between starts
  // and each new launch sees the change.
  desktop.register_program(
      "video.ex_", [&options, &log](platform::sim::Process& process,
                                    const platform::sim::LaunchInfo& launch) {
        return std::make_unique<SimTvProgram>(process, launch, options, log);
      },
      at_once);
}

}  // namespace zel::testing
