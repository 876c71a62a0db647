#pragma once
// The About dialog (dialog 103) and the command that opens it (40002, also
// Alt+"/" and Alt+"?" through the accelerators). Construction registers the
// command.
//
// The dialog shows, from the current skin set of the skin file: the caption
// ABOUTBOX_CAPTION, the version line IDCVISION in static 1177 and BIDOK on
// button 1. OK and Cancel close it; it changes nothing.
#include "common/dialog/dialog_view.h"
#include "panel/core/panel.h"

namespace zel::tuning {

class AboutBox final : public dialog::DialogController {
 public:
  explicit AboutBox(core::Panel& panel);
  AboutBox(const AboutBox&) = delete;
  AboutBox& operator=(const AboutBox&) = delete;

  void on_init(dialog::DialogView& view) override;

 private:
  core::Panel& panel_;
};

}  // namespace zel::tuning
