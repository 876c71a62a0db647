#pragma once
// The uninstall wizard's two pages.
//
// `CUninstallDlg` (142) hides the sheet's buttons, removes the desktop
// shortcut when it opens and starts the removal 1.5 s later from its timer;
// the removal shows its status texts in static 1030 and its percent through
// the page's bar. At the end the page shows "Uninstall completed." (1014)
// and the sheet's Next. `CUninstallCompleteDlg` (145) offers the restart
// (1015 checked, 1016 not) with Finish alone.
#include <cstdint>

#include "common/dialog/dialog_view.h"
#include "setup/platform/power.h"
#include "setup/uninstall/status_steps.h"
#include "setup/uninstall/uninstall_removal.h"

namespace zel::setup {

// What of the progress page is not its controls: the red bar the platform
// layer paints over frame 1007, and the message pump.
class UninstallBar {
 public:
  virtual ~UninstallBar() = default;
  // The page is open: its window handle's value (0 without windows).
  virtual void attach(std::uintptr_t page_window) = 0;
  // Redraws the bar at this percent (0 to 100).
  virtual void show_percent(std::uint32_t percent) = 0;
  // Dispatches every message waiting in the queue.
  virtual void dispatch_pending() = 0;
};

// The page's start timer, 1.5 s after it opens.
inline constexpr int kUninstallStartTimer = 102;
inline constexpr unsigned kUninstallStartDelay = 1500;

class CUninstallDlg final : public dialog::DialogController, private UninstallView {
 public:
  CUninstallDlg(UninstallRemoval& removal, UninstallBar& bar) : removal_(removal), bar_(bar) {}

  void on_init(dialog::DialogView& view) override;
  // The start timer: the removal, once.
  void on_timer(dialog::DialogView& view, int timer) override;

  bool finished() const { return finished_; }

 private:
  // ---- UninstallView, valid while the removal runs
  void show_status(std::string_view text) override;
  void show_percent(std::uint32_t percent) override { bar_.show_percent(percent); }
  void dispatch_pending() override { bar_.dispatch_pending(); }
  void show_completed() override;

  UninstallRemoval& removal_;
  UninstallBar& bar_;
  dialog::DialogView* view_ = nullptr;
  bool started_ = false;
  bool finished_ = false;
};

class CUninstallCompleteDlg final : public dialog::DialogController {
 public:
  explicit CUninstallCompleteDlg(Power& power) : power_(power) {}

  void on_init(dialog::DialogView& view) override;
  void on_set_active(dialog::DialogView& view) override;
  bool on_wizard_finish(dialog::DialogView& view) override;

 private:
  Power& power_;
};

// The sheet "Tessaro" with both pages, owned by `owner`.
void run_uninstall_wizard(dialog::DialogHost& host, UninstallRemoval& removal, UninstallBar& bar, Power& power,
                          std::uintptr_t owner);

}  // namespace zel::setup
