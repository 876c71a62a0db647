#pragma once
// The background window's behaviour: when it is made it tells the schedule
// program (registered message) and starts the timer of its mode; the install
// timer runs the install sequence, the uninstall timer the uninstall wizard
// and then closes the window; when it goes, the "zovaderu" window is asked to
// close. Each timer is stopped before its flow runs, so the nested modal
// loops of the flow cannot start it twice.
#include <cstdint>
#include <string>

#include "setup/install/install_sequence.h"
#include "setup/install/startup.h"
#include "setup/platform/setup_platform.h"

namespace zel::setup::app {

// The background window as its behaviour sees it.
class FrameWindow {
 public:
  virtual ~FrameWindow() = default;
  virtual void start_timer(std::uintptr_t id, std::uint32_t milliseconds) = 0;
  virtual void stop_timer(std::uintptr_t id) = 0;
  // Posts WM_CLOSE to the window, which ends Setup once it is handled.
  virtual void post_close() = 0;
};

// The uninstall's wizard sheet (the progress page and the closing page),
// run modally for the install folder given as Setup's argument.
class UninstallWizard {
 public:
  virtual ~UninstallWizard() = default;
  virtual void run(const std::string& install_folder) = 0;
};

class MainFrame {
 public:
  // `schedule_message`: the number the platform registered for the schedule
  // program's message when Setup started.
  MainFrame(SetupPlatform& platform, const StartResult& start, InstallDialogs& install_dialogs,
            UninstallWizard& uninstall_wizard, std::uint32_t schedule_message);

  // Shown in install mode; hidden while uninstalling.
  bool visible() const;

  void on_create(FrameWindow& window);
  void on_timer(FrameWindow& window, std::uintptr_t id);
  void on_destroyed();

 private:
  SetupPlatform& platform_;
  const StartResult& start_;
  InstallDialogs& install_dialogs_;
  UninstallWizard& uninstall_wizard_;
  std::uint32_t schedule_message_;
};

}  // namespace zel::setup::app
