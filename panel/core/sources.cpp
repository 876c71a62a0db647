// The input sources: the five source commands, which also start the TV
// program when it is not running, the source cycle, the Air/Cable switch, the
// FM question and the scan prompt on a source's first use.
#include <string>

#include "panel/core/sources.h"
#include "panel/core/skin_keys.h"
#include "panel/tuning/settings_keys.h"

namespace zel::core {

using platform::Show;
using platform::WindowId;

namespace {

// The whole panel thread waits this long before it prompts for a first scan,
// so that the TV program it has just started is up.
constexpr std::uint32_t kFirstScanWaitMs = 6000;

// The name under which the constructor registers each of its commands with the dispatcher.
constexpr std::string_view kOwner = "sources";
// Passed unchanged as the first_digit argument each time an FM selection shows the frequency.
constexpr int kFmFirstDigit = 4;

}  // namespace

// Registers eight commands. Both video sources share one handler and both tuner sources share
// another, and each of those handlers tells its cases apart by the command id. Every handler
// captures this and drops the dispatcher's int32 argument.
Sources::Sources(Panel& panel) : panel_(panel) {
  Dispatcher& d = panel.dispatcher();
  auto own = [&](CommandId command, void (Sources::*handler)(CommandId)) {
    d.own_command(kOwner, command, [this, handler](CommandId c, std::int32_t) { (this->*handler)(c); });
  };
  own(cmd::kSourceAvIn, &Sources::on_video_source);
  own(cmd::kSourceSVideo, &Sources::on_video_source);
  own(cmd::kSourceAirTv, &Sources::on_tuner_source);
  own(cmd::kSourceCableTv, &Sources::on_tuner_source);
  own(cmd::kSourceFmRadio, &Sources::on_fm_source);
  own(cmd::kNextSource, &Sources::on_next_source);
  own(cmd::kAirCableSwitch, &Sources::on_air_cable_switch);
  own(cmd::kReselectSource, &Sources::on_reselect_source);
}

void Sources::load_band_channel(bool air) {
  // Here a band without a stored channel reads as channel 0.
  const settings::IntKey& key = air ? settings::tv_tuner::kTvChannelAir : settings::tv_tuner::kTvChannelCable;
  // The band's own key is read, then copied to the shared channel key, so after this call the
  // shared key holds the channel just loaded for the band.
  state().channel.currentChannel = panel_.settings().read_int(key.section, key.name, 0);
  settings::write(panel_.settings(), settings::tv_tuner::kTvChannel, state().channel.currentChannel);
}

void Sources::refresh_source_captions(bool frequency_captions) {
  // The skin set is read again from the skin file on every source change, with 1 when the file has
  // no entry.
  state().skinSet = panel_.skin_file().read_int(skin_keys::kPanel, skin_keys::kPanelNow, 1);
  if (frequency_captions) {
    panel_.display().use_frequency_captions();
  } else {
    panel_.display().use_channel_captions();
  }
  // Tooltips are rebuilt only when a tooltip control already exists, so their captions follow the
  // switch; none is created here.
  if (panel_.display().has_tooltips()) panel_.display().build_tooltips();
}

// The wait and scan prompt after the panel has started the TV program for a
// tuner source. False when the command ends here (the fully-scan list is in
// use and has been scanned).
bool Sources::first_use_scan_wait(bool air) {
  // Without the full-scan list, the prompt depends on the band's own already-scanned flag and the
  // command always goes on. With it, a finished scan ends the command and an unfinished one
  // prompts.
  if (!panel_.use_full_scan()) {
    const settings::TextKey& already_scan =
        air ? settings::channel_list::kAlreadyScanAir : settings::channel_list::kAlreadyScanCable;
    if (settings::read(panel_.settings(), already_scan) == settings::kFalse) {
      // The sleep blocks the panel thread for 6000 ms before kAutoScan is posted to the panel
      // window.
      panel_.platform().process.sleep(kFirstScanWaitMs);
      panel_.post_to_self(cmd::kAutoScan);
    }
    return true;
  }
  if (settings::read(panel_.settings(), settings::freq_list::kScanDone) == settings::kTrue) {
    return false;
  }
  panel_.platform().process.sleep(kFirstScanWaitMs);
  panel_.post_to_self(cmd::kAutoScan);
  return true;
}

void Sources::on_tuner_source(CommandId command) {
  // Only kSourceAirTv selects air; kSourceCableTv gives false.
  const bool air = command == cmd::kSourceAirTv;
  // While busy, the source change is skipped, but the captions and the focus below are still
  // refreshed.
  if (!state().busy) {
    panel_.digits().reset();
    // Input source 4 marks air and 3 marks cable; it is written before either path, so a program
    // started below reads it.
    settings::write(panel_.settings(), settings::crossbar::kInputSource, air ? "4" : "3");
    ChannelModel& channel = state().channel;
    if (const WindowId tv = panel_.find_tv_window()) {
      state().busy = true;
      channel.fmMode = false;
      // With the TV program running, the select command is sent to it before the panel's own state
      // is switched.
      panel_.tv_command_to(tv, air ? tv::kSelectAirTv : tv::kSelectCableTv, 0, TvDelivery::kSend);
      channel.videoInputMode = false;
      state().currentSource = air ? source::kAirTv : source::kCableTv;
      load_band_channel(air);
      panel_.display().show_plate(plate::kTv);
      panel_.display().show_channel_number(channel.currentChannel);
      // Band 1 is air and 0 is cable; the Air/Cable switch toggles on this value.
      channel.band = air ? 1 : 0;
      panel_.refill_channel_list_if_open();
    } else {
      channel.videoInputMode = false;
      state().busy = true;
      // The program reads its start-up source and channel from the settings
      // file: both are written before it starts.
      load_band_channel(air);
      panel_.start_tv_program(Show::kHide);
      state().currentSource = air ? source::kAirTv : source::kCableTv;
      panel_.display().show_plate(plate::kTv);
      panel_.display().show_channel_number(channel.currentChannel);
      channel.band = air ? 1 : 0;
      state().standby = false;
      channel.fmMode = false;
      // When the full-scan list has already been scanned, the handler returns here and skips the
      // source lamp, the captions and the focus.
      if (!first_use_scan_wait(air)) return;
      panel_.find_tv_window();
      panel_.refill_channel_list_if_open();
    }
    panel_.display().show_source_lamp(air ? lamp::kAir : lamp::kCable);
  }
  refresh_source_captions(false);
  panel_.platform().windows.set_focus(state().panelWindow);
}

void Sources::on_video_source(CommandId command) {
  const bool svideo = command == cmd::kSourceSVideo;
  if (!state().busy) {
    panel_.digits().reset();
    // Input source 2 marks S-Video and 1 marks AV In.
    settings::write(panel_.settings(), settings::crossbar::kInputSource, svideo ? "2" : "1");
    const WindowId tv = panel_.find_tv_window();
    state().busy = true;
    ChannelModel& channel = state().channel;
    if (tv) {
      channel.fmMode = false;
      state().currentSource = svideo ? source::kSVideo : source::kAvIn;
      panel_.tv_command_to(tv, svideo ? tv::kSelectSVideo : tv::kSelectAvIn, 0, TvDelivery::kSend);
      channel.videoInputMode = true;
      // Only S-Video shows the TV window here; AV In leaves its visibility as it is.
      if (svideo) panel_.platform().windows.show_window(tv, Show::kShow);
    } else {
      panel_.start_tv_program(Show::kShow);
      state().currentSource = svideo ? source::kSVideo : source::kAvIn;
      state().standby = false;
      channel.videoInputMode = true;
      channel.fmMode = false;
      panel_.find_tv_window();
      panel_.refill_channel_list_if_open();
      panel_.display().show_plate(plate::kVideo);
    }
    panel_.display().show_source_lamp(svideo ? lamp::kSVideo : lamp::kAvIn);
    panel_.display().show_plate(plate::kVideo);
    panel_.refill_channel_list_if_open();
  }
  refresh_source_captions(false);
  panel_.platform().windows.set_focus(state().panelWindow);
  // With the left list open, kChannelListWing is sent to the panel itself after the source change.
  if (state().leftListOpen) panel_.send_to_self(cmd::kChannelListWing);
}

void Sources::on_fm_source(CommandId) {
  panel_.ask_fm_available();
  // Returns before any change, focus included, when FM is not available or an automatic scan is
  // running.
  if (!state().fmAvailable || state().any_automatic_scan()) return;

  if (!state().busy) {
    panel_.digits().reset();
    settings::write(panel_.settings(), settings::crossbar::kInputSource, "5");
    const WindowId tv = panel_.find_tv_window();
    state().busy = true;
    ChannelModel& channel = state().channel;
    const bool start = !tv;
    if (tv) {
      channel.fmMode = true;
      channel.videoInputMode = false;
      channel.band = 0;
      state().currentSource = source::kFmRadio;
      // The mixer is set to 0 while the hidden TV program switches to FM, then set back to the
      // panel's volume.
      panel_.mixer().set_volume(0);
      panel_.platform().windows.show_window(tv, Show::kHide);
      panel_.tv_command_to(tv, tv::kSelectFmRadio, 0, TvDelivery::kSend);
      panel_.mixer().set_volume(state().volume);
    } else {
      channel.videoInputMode = false;
      channel.band = 0;
      panel_.start_tv_program(Show::kHide);
      channel.fmMode = true;
      state().currentSource = source::kFmRadio;
    }
    // The FM code is the low word of the stored FM channel value.
    channel.currentFmCode = platform::low_word(settings::read(panel_.settings(), settings::tv_tuner::kFmChannel));
    panel_.display().show_plate(plate::kFm);
    panel_.display().show_fm_frequency(channel.currentFmCode, kFmFirstDigit);
    panel_.display().show_source_lamp(lamp::kFm);
    if (start) {
      state().standby = false;
      panel_.find_tv_window();
    }
    panel_.refill_channel_list_if_open();
  }
  refresh_source_captions(true);
  const settings::IntKey& fm_count = settings::channel_list::kFmCount;
  // A missing FM channel count reads as empty text, which prompts the first scan; this check runs
  // even when the handler was busy.
  if (panel_.settings().read_text(fm_count.section, fm_count.name, "", kDefaultTextBuffer).empty()) {
    panel_.platform().process.sleep(kFirstScanWaitMs);
    panel_.post_to_self(cmd::kAutoScan);
  }
  panel_.platform().windows.set_focus(state().panelWindow);
}

void Sources::on_next_source(CommandId) {
  // The cycle goes FM, Air, Cable, AV In, S-Video, then back to FM, or to Air when FM is not
  // available. Nothing moves in standby or without a TV window.
  if (state().standby) return;
  if (!panel_.find_tv_window()) return;
  CommandId next = cmd::kSourceAirTv;
  switch (state().currentSource) {
    case source::kFmRadio:
      state().currentSource = source::kAirTv;
      next = cmd::kSourceAirTv;
      break;
    case source::kAirTv:
      state().currentSource = source::kCableTv;
      next = cmd::kSourceCableTv;
      break;
    case source::kCableTv:
      state().currentSource = source::kAvIn;
      next = cmd::kSourceAvIn;
      break;
    case source::kAvIn:
      state().currentSource = source::kSVideo;
      next = cmd::kSourceSVideo;
      break;
    case source::kSVideo:
      state().currentSource = source::kFmRadio;
      panel_.ask_fm_available();
      if (state().fmAvailable) {
        next = cmd::kSourceFmRadio;
      } else {
        state().currentSource = source::kAirTv;
        next = cmd::kSourceAirTv;
      }
      break;
    // A source outside the cycle posts nothing.
    default:
      return;
  }
  // currentSource is already set when the source command is posted, and that command's own handler
  // then makes the switch.
  panel_.post_to_self(next);
}

void Sources::on_air_cable_switch(CommandId) {
  if (state().channel.fmMode || state().standby) return;
  if (!panel_.find_tv_window()) return;
  // Band 0 (cable) posts Air and band 1 (air) posts Cable, so each press toggles the band.
  panel_.post_to_self(state().channel.band == 0 ? cmd::kSourceAirTv : cmd::kSourceCableTv);
}

void Sources::on_reselect_source(CommandId) { panel_.post_stored_source_command(); }

}  // namespace zel::core
