/*
 * Holds the mode-dependent decisions for the background window, while Win32MainFrame only forwards
 * its messages here.
 */
#include "setup/app/main_frame.h"

#include "setup/app/frame_ids.h"

namespace zel::setup::app {

MainFrame::MainFrame(SetupPlatform& platform, const StartResult& start, InstallDialogs& install_dialogs,
                     UninstallWizard& uninstall_wizard, std::uint32_t schedule_message)
    : platform_(platform),
      start_(start),
      install_dialogs_(install_dialogs),
      uninstall_wizard_(uninstall_wizard),
      schedule_message_(schedule_message) {}

bool MainFrame::visible() const { return start_.mode.mode != SetupMode::kUninstall; }

void MainFrame::on_create(FrameWindow& window) {
  // Zero, which RegisterWindowMessageA returns on failure, skips the send.
  if (schedule_message_ != 0) platform_.windows.send_message("", kScheduleWindowTitle, schedule_message_);
  window.start_timer(visible() ? kInstallTimer : kUninstallTimer, kFrameTimerMilliseconds);
}

void MainFrame::on_timer(FrameWindow& window, std::uintptr_t id) {
  // A tick of the other mode's timer, or a late tick of this one, matches neither branch and does
  // nothing.
  if (id == kInstallTimer && visible()) {
    window.stop_timer(id);
    run_install(platform_, install_dialogs_, start_);
  } else if (id == kUninstallTimer && !visible()) {
    window.stop_timer(id);
    uninstall_wizard_.run(start_.mode.install_folder);
    // Only the uninstall path closes the window here; on install the close comes through
    // InstallDialogs::close_setup.
    window.post_close();
  }
}

void MainFrame::on_destroyed() { platform_.windows.send_message("", kZovaderuTitle, window_message::kClose); }

}  // namespace zel::setup::app
