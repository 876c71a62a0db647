/*
 * Builds the whole panel program: the recording decorators are given the addresses of role members
 * made later, the hub is built on those decorators, and each feature after it registers with the
 * hub; the destructor closes a window that is still open.
 */
#include "panel/app/zel_program.h"

namespace zel::app {

ZelProgram::ZelProgram(const platform::Platform& platform, const platform::Drawing& drawing,
                       dialog::DialogHost& dialogs, core::Trace trace, core::Refusal refusal)
    : platform_(platform),
      null_mixer_(refusal),
      recording_display_(&display_, trace),
      recording_channel_list_(&channel_list_content_, trace),
      recording_mixer_(&null_mixer_, trace),
      recording_dialogs_(&dialogs_, trace),
      recording_tray_(&tray_, trace),
      recording_digits_(&digit_keys_, trace),
      panel_(platform, core::PanelRoles{recording_display_, recording_channel_list_, recording_mixer_,
                                        recording_dialogs_, recording_tray_, recording_digits_}),
      display_(panel_, drawing),
      channel_list_(panel_),
      tray_(panel_),
      dialogs_(panel_, dialogs, refusal),
      life_cycle_(panel_),
      incoming_reports_(panel_),
      sources_(panel_),
      channel_navigation_(panel_),
      digit_keys_(panel_),
      panel_window_(panel_),
      volume_(panel_),
      adjust_modes_(panel_),
      window_commands_(panel_),
      skin_cycle_(panel_),
      about_box_(panel_),
      channel_list_content_(panel_, channel_list_),
      channel_edits_(panel_) {
  // Placed last, so every feature constructed above has already claimed its commands when the
  // dispatcher checks the wiring.
  panel_.dispatcher().check_complete();
}

ZelProgram::~ZelProgram() {
  const core::PanelState& s = panel_.state();
  // Runs in the destructor body, before any member is destroyed in reverse order, so the window's
  // last messages still find every feature; skipped with no window or once shutdown ran.
  if (s.panelWindow && !s.shutDown) platform_.windows.destroy_window(s.panelWindow);
}

}  // namespace zel::app
