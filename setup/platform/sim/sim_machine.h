#pragma once
// The simulated machine Setup runs on in host tests: every seam interface of
// SetupPlatform over a scratch host folder that holds drive C:, made when the
// machine is made and removed with it.
//
// Each part records what reaches it for tests to compare: the files and
// win.ini on the disk, the registry (SimRegistry::dump), the programs started
// ("WinExec(...)" lines), the program manager's conversation, the shortcuts
// saved, the message boxes shown, the restart calls, the DirectX probe's
// steps and the debugger output. The string table holds what a test puts in
// it; the program runs as D:\DISK1\SETUP.EXE unless set. Message boxes answer from a script; one
// the script does not expect throws std::logic_error, so a test fails loudly.
//
// Other programs' windows and the clock are those of a simulated desktop
// (common/sim): the machine's own, or one it shares with the panel's
// simulated platform, so that a test can run Setup against a simulated
// panel. The clock moves 1 ms each time it is read.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/sim/desktop_core.h"
#include "setup/platform/setup_platform.h"
#include "setup/platform/sim/sim_files.h"
#include "setup/platform/sim/sim_paths.h"
#include "setup/platform/sim/sim_registry.h"
#include "setup/platform/sim/sim_windows.h"

namespace zel::setup::sim {

class SimProcesses final : public Processes {
 public:
  std::uint32_t win_exec(std::string_view command_line, ShowCommand show) override;
  // "WinExec(<command line>, SW_HIDE)" or "..., SW_SHOW)", oldest first.
  const std::vector<std::string>& started() const { return started_; }

 private:
  std::vector<std::string> started_;
};

class SimProgramManager final : public ProgramManager {
 public:
  // Whether a program manager answers the connection (true unless set).
  void set_running(bool running) { running_ = running; }
  // The commands it executed, oldest first.
  const std::vector<std::string>& executed() const { return executed_; }
  // Every call: "connect = 1", "execute [..] = 0", "disconnect".
  const std::vector<std::string>& calls() const { return calls_; }

  bool connect() override;
  bool execute(std::string_view command) override;
  void disconnect() override;

 private:
  bool running_ = true;
  bool connected_ = false;
  std::vector<std::string> executed_;
  std::vector<std::string> calls_;
};

class SimShellLinks final : public ShellLinks {
 public:
  explicit SimShellLinks(SimFiles& files) : files_(files) {}
  // Whether the shell link object can be created (true unless set).
  void set_available(bool available) { available_ = available; }
  // The shortcut saved at this path, if any.
  std::optional<Shortcut> shortcut(std::string_view link_path) const;

  bool save_shortcut(const Shortcut& shortcut, std::string_view link_path) override;

 private:
  SimFiles& files_;
  bool available_ = true;
  std::map<std::string, Shortcut> saved_;  // by SimPaths::key
};

class SimMessageBoxes final : public MessageBoxes {
 public:
  // The next box is answered so; `meanwhile` runs while it is open (what the
  // user does before answering, such as closing the program that holds a
  // file).
  void script(Answer answer, std::function<void()> meanwhile = {}) {
    script_.push_back({answer, std::move(meanwhile)});
  }
  const std::vector<MessageBoxRequest>& shown() const { return shown_; }
  bool script_used_up() const { return script_.empty(); }

  Answer show(const MessageBoxRequest& request) override;

 private:
  struct Scripted {
    Answer answer;
    std::function<void()> meanwhile;
  };
  std::deque<Scripted> script_;
  std::vector<MessageBoxRequest> shown_;
};

class SimSystemInfo final : public SystemInfo {
 public:
  explicit SimSystemInfo(zel::sim::DesktopCore& desktop) : desktop_(desktop) {}

  // Windows XP's GetVersion unless set.
  std::uint32_t version_number = 0x0A280105u;
  std::string windows = "C:\\WINDOWS";
  std::string system = "C:\\WINDOWS\\system32";
  std::string program = "D:\\DISK1\\SETUP.EXE";
  // Environment variables, keyed by the lower-case name ("programfiles").
  std::map<std::string, std::string> environment{{"programfiles", "C:\\Program Files"}};
  // The debugger output, one entry a call.
  std::vector<std::string> debug_lines;

  void set_file_language(std::string_view path, FileLanguage language);

  std::uint32_t version() override { return version_number; }
  std::string windows_folder() override { return windows; }
  std::string system_folder() override { return system; }
  std::optional<FileLanguage> file_language(std::string_view path) override;
  std::uint32_t milliseconds() override;
  std::string expand_environment(std::string_view text) override;
  std::string module_file_name() override { return program; }
  void debug_output(std::string_view text) override { debug_lines.emplace_back(text); }
  // Moves the clock on, handling nothing; the waits add up in `slept`.
  void sleep(std::uint32_t milliseconds) override {
    desktop_.sleep(milliseconds);
    slept += milliseconds;
  }
  std::uint64_t slept = 0;

 private:
  zel::sim::DesktopCore& desktop_;
  std::map<std::string, FileLanguage> languages_;  // by SimPaths::key
};

// Records "ExitWindowsEx(EWX_REBOOT)" and "enable SeShutdownPrivilege"
// calls; a restart fails until the privilege is enabled when so set.
class SimPower final : public Power {
 public:
  bool needs_privilege = false;
  bool privilege_available = true;
  const std::vector<std::string>& calls() const { return calls_; }

  bool reboot() override;
  bool enable_shutdown_privilege() override;

 private:
  bool privileged_ = false;
  std::vector<std::string> calls_;
};

class SimStrings final : public ResourceStrings {
 public:
  std::map<std::uint32_t, std::string> table;
  std::string load(std::uint32_t id) override;
};

// Every step succeeds unless one is set to fail; the steps run are recorded.
class SimDirectX final : public DirectXComponents {
 public:
  std::optional<DirectXStep> failing_step;
  std::vector<DirectXStep> steps_run;
  int releases = 0;

  bool step(DirectXStep step) override;
  void release() override { ++releases; }
};

class SimProfiles final : public Profiles {
 public:
  SimProfiles(const SimPaths& paths, SimSystemInfo& system);
  ~SimProfiles() override;
  ProfileStore& win_ini() override { return *win_ini_; }
  std::unique_ptr<ProfileStore> open_profile(std::string_view name) override;

 private:
  const SimPaths& paths_;
  SimSystemInfo& system_;
  std::unique_ptr<ProfileStore> win_ini_;
};

class SimMachine {
  // First, so that they are made before the parts that refer to them.
  std::unique_ptr<zel::sim::DesktopCore> own_desktop_;
  zel::sim::DesktopCore& desktop_;
  SimPaths paths_;

 public:
  // Drive C: with the Windows, system and INF folders, on a desktop of its
  // own or on `shared`, which must outlive the machine.
  explicit SimMachine(zel::sim::DesktopCore* shared = nullptr);
  ~SimMachine();
  SimMachine(const SimMachine&) = delete;
  SimMachine& operator=(const SimMachine&) = delete;

  SetupPlatform platform();

  const SimPaths& paths() const { return paths_; }
  zel::sim::DesktopCore& desktop() { return desktop_; }
  SimRegistry registry;
  SimFiles files{paths_};
  SimSystemInfo system{desktop_};
  SimProcesses processes;
  SimProgramManager program_manager;
  SimShellLinks shell_links{files};
  SimMessageBoxes message_boxes;
  SimPower power;
  SimStrings strings;
  SimDirectX directx;
  SimWindows windows{desktop_};
  SimProfiles& profiles() { return *profiles_; }

 private:
  std::unique_ptr<SimProfiles> profiles_;
};

}  // namespace zel::setup::sim
