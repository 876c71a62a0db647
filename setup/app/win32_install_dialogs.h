#pragma once
// The install's dialogs on Windows: the wizard sheets, the copy
// dialog, the "creating icons" note over the background window, and the
// close of the background window, which ends Setup.
#include <windows.h>

#include <optional>
#include <string>

#include "setup/app/win32_icons_note.h"
#include "setup/install/install_sequence.h"
#include "setup/install/wizard_sheets.h"

namespace zel::setup::app::win32 {

class Win32InstallDialogs final : public InstallDialogs {
 public:
  Win32InstallDialogs(HINSTANCE instance, WizardSheets& sheets)
      : instance_(instance), sheets_(sheets), icons_note_(instance) {}

  // The background window, owner of the dialogs and sheets; set once it
  // exists.
  void set_frame(HWND frame) {
    frame_ = frame;
    sheets_.set_owner(reinterpret_cast<std::uintptr_t>(frame));
  }

  std::optional<std::string> run_wizard() override { return sheets_.run_wizard(); }
  CopyEnd run_copy(CopyStep& step) override;
  void show_icons_note() override { icons_note_.show(frame_); }
  void close_icons_note() override { icons_note_.close(); }
  void run_completion() override { sheets_.run_completion(); }
  void close_setup() override { PostMessageA(frame_, WM_CLOSE, 0, 0); }

 private:
  HINSTANCE instance_;
  WizardSheets& sheets_;
  Win32IconsNote icons_note_;
  HWND frame_ = nullptr;
};

}  // namespace zel::setup::app::win32
