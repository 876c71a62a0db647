/*
 * Drives the two wizard pages. The progress page arms a timer and runs the removal from it. While
 * the removal runs, the page acts as its UninstallView: status and completion go to the dialog
 * view, while percent and message pumping go to the bar. The completion page offers the restart.
 */
#include "setup/uninstall/uninstall_pages.h"

#include "setup/install/product_names.h"
#include "setup/install/restart.h"
#include "setup/resources/setup_resource_ids.h"

namespace zel::setup {
namespace {

namespace sheet = dialog::sheet;

void hide_sheet_buttons(dialog::DialogView& view) {
  for (dialog::ControlId button : {sheet::kBack, sheet::kNext, sheet::kCancel}) view.show_sheet_button(button, false);
}

}  // namespace

void CUninstallDlg::on_init(dialog::DialogView& view) {
  hide_sheet_buttons(view);
  view.set_text(res::ctl::kUninstallStatus, "");
  view.show(res::ctl::kUninstallCompleted, false);
  // Opening the removal deletes the desktop shortcut and resets its percent before the bar
  // attaches and the timer is set.
  removal_.open();
  bar_.attach(view.window());
  view.set_timer(kUninstallStartTimer, kUninstallStartDelay);
}

void CUninstallDlg::on_timer(dialog::DialogView& view, int timer) {
  if (timer != kUninstallStartTimer) return;
  // Killed first so the timer does not keep firing while the removal runs.
  view.kill_timer(timer);
  // The removal pumps messages; a timer message already queued must not
  // start it twice.
  if (started_) return;
  started_ = true;
  // Held only for the run: the UninstallView callbacks dereference view_, and it is cleared once
  // run returns.
  view_ = &view;
  removal_.run(*this);
  view_ = nullptr;
}

void CUninstallDlg::show_status(std::string_view text) { view_->set_text(res::ctl::kUninstallStatus, text); }

void CUninstallDlg::show_completed() {
  view_->set_text(res::ctl::kUninstallStatus, "");
  view_->show(res::ctl::kUninstallCompleted, true);
  // Enabled as well as shown: the sheet may have come up with Next disabled.
  view_->set_wizard_buttons(sheet::kNextButton);
  view_->show_sheet_button(sheet::kNext, true);
  finished_ = true;
}

void CUninstallCompleteDlg::on_init(dialog::DialogView& view) {
  hide_sheet_buttons(view);
  view.set_checked(res::ctl::kUninstallRestartNow, true);
  view.set_checked(res::ctl::kUninstallRestartLater, false);
}

void CUninstallCompleteDlg::on_set_active(dialog::DialogView& view) {
  view.set_wizard_buttons(sheet::kFinishButton);
}

bool CUninstallCompleteDlg::on_wizard_finish(dialog::DialogView& view) {
  // Returning true lets the sheet finish whether or not a restart was asked for.
  if (view.checked(res::ctl::kUninstallRestartNow)) restart_computer(power_);
  return true;
}

void run_uninstall_wizard(dialog::DialogHost& host, UninstallRemoval& removal, UninstallBar& bar, Power& power,
                          std::uintptr_t owner) {
  CUninstallDlg progress(removal, bar);
  CUninstallCompleteDlg complete(power);
  const dialog::DialogPage pages[] = {{res::kUninstallDialog, &progress}, {res::kUninstallCompleteDialog, &complete}};
  host.run_wizard(kProductName, pages, owner);
}

}  // namespace zel::setup
