#pragma once
// The install's dialogs on Windows: the wizard sheets (given), the copy
// dialog, the "creating icons" note over the background window, and the
// close of the background window, which ends Setup.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "setup/app/win32_icons_note.h"
#include "setup/install/install_sequence.h"

namespace zel::setup::app::win32 {

// The wizard sheets "Tessaro": the first (welcome, licence, destination)
// and the second (the completion page with its restart).
struct WizardSheetRunners {
  std::function<std::optional<std::string>()> wizard;
  std::function<void()> completion;
};

class Win32InstallDialogs final : public InstallDialogs {
 public:
  Win32InstallDialogs(HINSTANCE instance, WizardSheetRunners sheets)
      : instance_(instance), sheets_(std::move(sheets)), icons_note_(instance) {}

  // The background window, owner of the dialogs; set once it exists.
  void set_frame(HWND frame) { frame_ = frame; }

  std::optional<std::string> run_wizard() override { return sheets_.wizard(); }
  CopyEnd run_copy(CopyStep& step) override;
  void show_icons_note() override { icons_note_.show(frame_); }
  void close_icons_note() override { icons_note_.close(); }
  void run_completion() override { sheets_.completion(); }
  void close_setup() override { PostMessageA(frame_, WM_CLOSE, 0, 0); }

 private:
  HINSTANCE instance_;
  WizardSheetRunners sheets_;
  Win32IconsNote icons_note_;
  HWND frame_ = nullptr;
};

}  // namespace zel::setup::app::win32
