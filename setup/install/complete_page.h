#pragma once
// `CCompleteDlg` (134), alone in the second wizard sheet: "restart now"
// (1008) is checked, only Finish is offered and the sheet's Cancel is
// hidden; Finish restarts when 1008 is still checked, and closes the sheet.
#include "common/dialog/dialog_view.h"
#include "setup/platform/power.h"

namespace zel::setup {

class CCompleteDlg final : public dialog::DialogController {
 public:
  explicit CCompleteDlg(Power& power) : power_(power) {}

  void on_init(dialog::DialogView& view) override;
  void on_set_active(dialog::DialogView& view) override;
  bool on_wizard_finish(dialog::DialogView& view) override;

 private:
  Power& power_;
};

}  // namespace zel::setup
