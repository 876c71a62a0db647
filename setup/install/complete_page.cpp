/*
 * Controller of the closing wizard page: it preselects an immediate restart, offers only Finish,
 * and restarts through the power interface if that choice is still checked.
 */
#include "setup/install/complete_page.h"

#include "setup/install/restart.h"
#include "setup/resources/setup_resource_ids.h"

namespace zel::setup {

void CCompleteDlg::on_init(dialog::DialogView& view) {
  view.set_checked(res::ctl::kRestartNow, true);
  view.set_checked(res::ctl::kRestartLater, false);
}

void CCompleteDlg::on_set_active(dialog::DialogView& view) {
  view.set_wizard_buttons(dialog::sheet::kFinishButton);
  view.show_sheet_button(dialog::sheet::kCancel, false);
}

bool CCompleteDlg::on_wizard_finish(dialog::DialogView& view) {
  if (view.checked(res::ctl::kRestartNow)) restart_computer(power_);
  // Returning true lets the sheet close whether or not a restart was asked for.
  return true;
}

}  // namespace zel::setup
