#pragma once
// The Dialogs role over a dialog host: modal dialogs owned by the panel
// window. The settings pages and the audio dialog are still to come; until
// then their operations are refusals.
#include "common/dialog/dialog_view.h"
#include "panel/core/panel.h"
#include "panel/core/roles/null_roles.h"
#include "panel/tuning/features/country_dialog.h"

namespace zel::tuning {

class PanelDialogs final : public core::Dialogs {
 public:
  // The hub and the host outlive the object.
  PanelDialogs(core::Panel& panel, dialog::DialogHost& host, core::Refusal refusal)
      : panel_(panel), host_(host), country_(panel), later_(std::move(refusal)) {}

  void run_country_dialog() override { run_modal(core::resources::kCountryDialog, country_); }
  void run_settings_sheet() override { later_.run_settings_sheet(); }
  void run_audio_dialog() override { later_.run_audio_dialog(); }
  void notify_tv_page(core::CommandId command) override { later_.notify_tv_page(command); }
  void audio_dialog_done() override { later_.audio_dialog_done(); }
  void video_standard_done() override { later_.video_standard_done(); }
  int run_modal(int template_id, dialog::DialogController& controller) override {
    return host_.run_modal(template_id, controller, panel_.state().panelWindow.value);
  }

 private:
  core::Panel& panel_;
  dialog::DialogHost& host_;
  CountryDialog country_;
  core::NullDialogs later_;
};

}  // namespace zel::tuning
