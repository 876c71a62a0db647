/*
 * Implements the simulated machine's smaller parts, most of which record each call as a text line
 * for tests, and builds the machine. The constructor takes a scratch host folder for drive C:,
 * makes the Windows, system and INF folders and only then opens win.ini through SimProfiles; the
 * destructor drops the profile stores before removing the folder.
 */
#include "setup/platform/sim/sim_machine.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "common/ini/ini_profile_store.h"
#include "setup/platform/names.h"

namespace zel::setup::sim {
namespace {

std::string make_scratch_folder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zel-setup-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX in place with a unique name and creates the folder, so
  // the buffer then holds that folder's path.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
  return pattern;
}

}  // namespace

std::uint32_t SimProcesses::win_exec(std::string_view command_line, ShowCommand show) {
  started_.push_back("WinExec(" + std::string(command_line) +
                     (show == ShowCommand::kHide ? ", SW_HIDE)" : ", SW_SHOW)"));
  // Always reports success: WinExec answers above 31 when the program starts.
  return 33;
}

bool SimProgramManager::connect() {
  // The connection lives only while a program manager runs; execute() checks this flag, so
  // commands after a failed connect or a disconnect are logged with "= 0" and not executed.
  connected_ = running_;
  calls_.push_back(connected_ ? "connect = 1" : "connect = 0");
  return connected_;
}

bool SimProgramManager::execute(std::string_view command) {
  if (connected_) executed_.emplace_back(command);
  calls_.push_back("execute " + std::string(command) + (connected_ ? " = 1" : " = 0"));
  return connected_;
}

void SimProgramManager::disconnect() {
  connected_ = false;
  calls_.push_back("disconnect");
}

std::optional<Shortcut> SimShellLinks::shortcut(std::string_view link_path) const {
  const auto key = SimPaths::key(link_path);
  const auto it = key ? saved_.find(*key) : saved_.end();
  if (it == saved_.end()) return std::nullopt;
  return it->second;
}

bool SimShellLinks::save_shortcut(const Shortcut& shortcut, std::string_view link_path) {
  const auto key = SimPaths::key(link_path);
  const std::size_t slash = link_path.rfind('\\');
  // Fails when the link object cannot be made, the path is not a full path with a folder, or that
  // folder is absent.
  if (!available_ || !key || slash == std::string_view::npos || !files_.exists(link_path.substr(0, slash))) {
    return false;
  }
  // The file stands for the link on the disk; tests read the fields from
  // shortcut().
  files_.put(link_path, "shortcut to " + shortcut.target);
  saved_[*key] = shortcut;
  return true;
}

Answer SimMessageBoxes::show(const MessageBoxRequest& request) {
  shown_.push_back(request);
  if (script_.empty()) throw std::logic_error("unexpected message box: " + request.caption + ": " + request.text);
  Scripted next = std::move(script_.front());
  script_.pop_front();
  if (next.meanwhile) next.meanwhile();
  return next.answer;
}

bool SimPower::reboot() {
  // Without needs_privilege a restart always starts; with it, only after enable_shutdown_privilege
  // succeeded.
  const bool started = !needs_privilege || privileged_;
  calls_.push_back(started ? "ExitWindowsEx(EWX_REBOOT) = 1" : "ExitWindowsEx(EWX_REBOOT) = 0");
  return started;
}

bool SimPower::enable_shutdown_privilege() {
  privileged_ = privilege_available;
  calls_.push_back(privileged_ ? "enable SeShutdownPrivilege = 1" : "enable SeShutdownPrivilege = 0");
  return privileged_;
}

// Replaces each %name% whose lower-cased name is in environment, so "%ProgramFiles%\x" gives
// "C:\Program Files\x". For an unknown name "%X" is copied and the scan restarts at its closing %,
// so in "%X%Y%" the "%Y%" can still expand. A % with no partner ends the loop and the rest is
// copied as it is.
std::string SimSystemInfo::expand_environment(std::string_view text) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('%', at);
    const std::size_t close = open == std::string_view::npos ? open : text.find('%', open + 1);
    if (close == std::string_view::npos) break;
    out += text.substr(at, open - at);
    const auto it = environment.find(lower_case(text.substr(open + 1, close - open - 1)));
    if (it != environment.end()) {
      out += it->second;
      at = close + 1;
    } else {
      out += text.substr(open, close - open);
      at = close;
    }
  }
  out += text.substr(std::min(at, text.size()));
  return out;
}

std::string SimStrings::load(std::uint32_t id) {
  const auto it = table.find(id);
  return it == table.end() ? std::string() : it->second;
}

bool SimDirectX::step(DirectXStep step) {
  steps_run.push_back(step);
  return step != failing_step;
}

void SimSystemInfo::set_file_language(std::string_view path, FileLanguage language) {
  languages_[SimPaths::key(path).value()] = language;
}

std::uint32_t SimSystemInfo::milliseconds() {
  // Reads the desktop clock and then moves it 1 ms, so consecutive reads differ and a loop polling
  // the clock advances time.
  const auto now = static_cast<std::uint32_t>(desktop_.now());
  desktop_.sleep(1);
  return now;
}

std::optional<FileLanguage> SimSystemInfo::file_language(std::string_view path) {
  const auto key = SimPaths::key(path);
  const auto it = key ? languages_.find(*key) : languages_.end();
  if (it == languages_.end()) return std::nullopt;
  return it->second;
}

SimProfiles::SimProfiles(const SimPaths& paths, SimSystemInfo& system)
    : paths_(paths), system_(system), win_ini_(open_profile("win.ini")) {}

SimProfiles::~SimProfiles() = default;

std::unique_ptr<ProfileStore> SimProfiles::open_profile(std::string_view name) {
  // A bare name such as "win.ini" lies in the Windows folder; one with a backslash is a full path.
  // An unmappable path falls back to root/invalid.
  const std::string path = name.find('\\') == std::string_view::npos
                               ? system_.windows_folder() + "\\" + std::string(name)
                               : std::string(name);
  return std::make_unique<IniProfileStore>(paths_.host_path(path).value_or(paths_.root() + "/invalid"));
}

SimMachine::SimMachine(zel::sim::DesktopCore* shared)
    : own_desktop_(shared == nullptr ? std::make_unique<zel::sim::DesktopCore>() : nullptr),
      desktop_(shared == nullptr ? *own_desktop_ : *shared),
      paths_(make_scratch_folder()) {
  for (const std::string& folder : {system.windows, system.system, system.windows + "\\INF"}) {
    files.make_folders(folder);
  }
  profiles_ = std::make_unique<SimProfiles>(paths_, system);
}

SimMachine::~SimMachine() {
  // The profile stores go first, then the scratch folder; the error_code form keeps a failed
  // removal from throwing out of the destructor.
  profiles_.reset();
  std::error_code ec;
  std::filesystem::remove_all(paths_.root(), ec);
}

SetupPlatform SimMachine::platform() {
  return {registry,      files,         *profiles_, processes, program_manager,
          shell_links,   message_boxes, system,     power,     strings,
          directx,       windows};
}

}  // namespace zel::setup::sim
