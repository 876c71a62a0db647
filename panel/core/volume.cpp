/*
 * Turns the volume, mute and audio-mode commands into changes of the shared panel state, the
 * mixer, the display, the stored setting and messages to the TV window. The constructor registers
 * three handlers with the panel's dispatcher, each capturing this, so a Volume must stay alive
 * while the dispatcher can still call them.
 */
#include "panel/core/volume.h"

#include "panel/core/volume_sequences.h"
#include "panel/tuning/settings_keys.h"

namespace zel::core {

namespace {

constexpr std::string_view kOwner = "volume";
constexpr int kMaxVolume = 220;
constexpr int kVolumeStep = 10;

// Rounds down to a multiple of 10, then steps. Up from 215 gives 210 + 10 = 220, up from 220 stays
// 220, down from 10 gives 0, and down from 9 stays 9.
int stepped_volume(int volume, bool up) {
  if (up) return volume < kMaxVolume ? volume / kVolumeStep * kVolumeStep + kVolumeStep : volume;
  return volume > kVolumeStep - 1 ? volume / kVolumeStep * kVolumeStep - kVolumeStep : volume;
}

}  // namespace

Volume::Volume(Panel& panel) : panel_(panel) {
  Dispatcher& d = panel.dispatcher();
  d.own_commands(kOwner, cmd::kVolumeDown, cmd::kVolumeUp,
                 [this](CommandId command, std::int32_t) { step(command); });
  d.own_command(kOwner, cmd::kMute, [this](CommandId, std::int32_t) { toggle_mute(); });
  d.own_command(kOwner, cmd::kAudioModeKey, [this](CommandId, std::int32_t) { audio_mode_key(); });
}

void Volume::step(CommandId command) {
  PanelState& s = panel_.state();
  if (s.standby) return;
  const int volume = stepped_volume(s.volume, command == cmd::kVolumeUp);
  if (volume != s.volume) {
    s.volume = volume;
    panel_.display().show_volume();
    // Volumes this step produces stay at or below 220, so the 8-bit mask leaves them unchanged.
    panel_.mixer().set_volume(volume & 0xFF);
    settings::write(panel_.settings(), settings::audio_proc_amp::kVolume, volume);
    unmute_for_new_volume(panel_);
  }
  // The state, mixer and setting are already updated here, so during time shift the volume still
  // changes locally and only the TV message is skipped.
  if (s.timeShift) return;
  const platform::WindowId tv = panel_.find_tv_window();
  if (tv && !s.channel.fmMode) panel_.tv_command_to(tv, tv::kVolume, s.volume, TvDelivery::kSend);
}

void Volume::toggle_mute() {
  PanelState& s = panel_.state();
  if (s.standby || !s.mixerAvailable) return;
  s.muted = !s.muted;
  panel_.mixer().set_volume(s.muted ? 0 : s.volume);
  panel_.display().show_mute_images(s.muted);
  panel_.tv_command(s.muted ? tv::kMuteOn : tv::kMuteOff, 0, TvDelivery::kPostKept);
}

void Volume::audio_mode_key() {
  const PanelState& s = panel_.state();
  if (s.standby || s.channel.fmMode) return;
  panel_.tv_command(tv::kAudioMode, 0, TvDelivery::kSend);
}

}  // namespace zel::core
