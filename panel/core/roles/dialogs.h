#pragma once
// The panel's dialogs and settings pages, as the panel's features ask for them.
#include "common/dialog/dialog_view.h"
#include "panel/core/commands.h"

namespace zel::core {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void run_country_dialog() = 0;
  // The settings property sheet and the Audio Settings dialog, modal, owned
  // by the panel window.
  virtual void run_settings_sheet() = 0;
  virtual void run_audio_dialog() = 0;
  // The open TV settings page, if any, gets a dialog command (1095).
  virtual void notify_tv_page(CommandId command) = 0;
  virtual void audio_dialog_done() = 0;
  virtual void video_standard_done() = 0;
  // Runs the dialog of resource `template_id` modally, owned by the panel
  // window; the result it ended with, or dialog::kRunFailed.
  virtual int run_modal(int template_id, dialog::DialogController& controller) = 0;
};

}  // namespace zel::core
