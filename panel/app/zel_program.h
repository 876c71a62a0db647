#pragma once
// ZEL.exe as one object: it makes every role and feature of the panel around
// the hub, checks the wiring (every command the command table marks as the
// panel's own has exactly one owner), and runs the life cycle. Portable: the
// program runs it on the win32 backend, the host tests on the simulated
// desktop.
//
// Dialogs run on the dialog host given; the roles whose areas are still to
// come (the mixer, and the settings and audio dialogs) are null roles. Every
// role sits behind a recording decorator, so a trace given at construction gets
// the call lines; `refusal` hears each call a null role refused.
//
// Lifetime: the platform and drawing seams and the dialog host outlive the
// object. Destroying it
// first destroys a panel window that still exists (running the shutdown
// sequence), so no message reaches a part of the panel that is gone.
#include <optional>

#include "common/dialog/dialog_view.h"
#include "panel/core/adjust_modes.h"
#include "panel/core/channel_navigation.h"
#include "panel/core/digit_keys.h"
#include "panel/core/incoming_reports.h"
#include "panel/core/life_cycle.h"
#include "panel/core/panel.h"
#include "panel/core/panel_window.h"
#include "panel/core/roles/null_roles.h"
#include "panel/core/roles/recording_roles.h"
#include "panel/core/sources.h"
#include "panel/core/volume.h"
#include "panel/core/window_commands.h"
#include "panel/platform/drawing.h"
#include "panel/platform/platform.h"
#include "panel/skin/channel_list_view.h"
#include "panel/skin/panel_tray.h"
#include "panel/skin/skin_cycle.h"
#include "panel/skin/skin_display.h"
#include "panel/tuning/features/about_box.h"
#include "panel/tuning/features/channel_edits.h"
#include "panel/tuning/features/channel_list_content.h"
#include "panel/tuning/features/panel_dialogs.h"

namespace zel::app {

class ZelProgram {
 public:
  // Throws std::logic_error on a wiring fault.
  ZelProgram(const platform::Platform& platform, const platform::Drawing& drawing,
             dialog::DialogHost& dialogs, core::Trace trace = {}, core::Refusal refusal = {});
  ~ZelProgram();
  ZelProgram(const ZelProgram&) = delete;
  ZelProgram& operator=(const ZelProgram&) = delete;

  // LifeCycle::start and run.
  std::optional<int> start() { return life_cycle_.start(); }
  int run() { return life_cycle_.run(); }

  core::Panel& panel() { return panel_; }
  skin::SkinDisplay& display() { return display_; }
  skin::ChannelListView& channel_list() { return channel_list_; }

 private:
  platform::Platform platform_;
  core::NullMixer null_mixer_;
  // The display, channel-list, dialogs, tray and digit-entry decorators are
  // given roles that need the hub and so are made after it; nothing calls a
  // role before start().
  core::RecordingDisplay recording_display_;
  core::RecordingChannelListWindow recording_channel_list_;
  core::RecordingMixer recording_mixer_;
  core::RecordingDialogs recording_dialogs_;
  core::RecordingTrayIcon recording_tray_;
  core::RecordingDigitEntry recording_digits_;
  core::Panel panel_;
  skin::SkinDisplay display_;
  skin::ChannelListView channel_list_;
  skin::PanelTray tray_;
  tuning::PanelDialogs dialogs_;
  core::LifeCycle life_cycle_;
  core::IncomingReports incoming_reports_;
  core::Sources sources_;
  core::ChannelNavigation channel_navigation_;
  core::DigitKeys digit_keys_;
  core::PanelWindow panel_window_;
  core::Volume volume_;
  core::AdjustModes adjust_modes_;
  core::WindowCommands window_commands_;
  skin::SkinCycle skin_cycle_;
  tuning::AboutBox about_box_;
  tuning::ChannelListContent channel_list_content_;
  tuning::ChannelEdits channel_edits_;
};

}  // namespace zel::app
