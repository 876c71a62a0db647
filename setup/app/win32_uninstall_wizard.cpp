#include "setup/app/win32_uninstall_wizard.h"

#include "setup/app/win32_message_pump.h"
#include "setup/uninstall/uninstall_removal.h"

namespace zel::setup::app::win32 {
namespace {

// SEAM(wizard): until the uninstall pages (142 with its red bar, 145) run in
// the wizard sheet, the removal runs with no page to show it; only the
// message queue is kept moving.
class QuietUninstallView final : public UninstallView {
 public:
  void show_status(std::string_view) override {}
  void show_percent(std::uint32_t) override {}
  void dispatch_pending() override { dispatch_pending_messages(); }
  void show_completed() override {}
};

}  // namespace

void Win32UninstallWizard::run(const std::string& install_folder) {
  UninstallRemoval removal(platform_, folders_, install_folder);
  removal.open();
  QuietUninstallView view;
  removal.run(view);
}

}  // namespace zel::setup::app::win32
