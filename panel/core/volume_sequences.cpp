/*
 * Holds the volume changes shared by the volume buttons and the volume bar. Each applies the new
 * volume first and lifts the mute last, after the display has shown the volume.
 */
#include "panel/core/volume_sequences.h"

#include "panel/tuning/settings_keys.h"

namespace zel::core {

void unmute_for_new_volume(Panel& panel) {
  PanelState& s = panel.state();
  if (!s.muted) return;
  s.muted = false;
  panel.display().show_mute_images(false);
}

void apply_volume_from_bar(Panel& panel, int volume, BarGesture gesture) {
  PanelState& s = panel.state();
  s.volume = volume;
  const bool tell_tv = !s.timeShift && !s.channel.fmMode;
  // A press tells the TV before touching the mixer, while a drag updates the mixer and the stored
  // setting before telling the TV.
  if (gesture == BarGesture::kPress) {
    if (tell_tv) panel.tv_command(tv::kVolume, volume, TvDelivery::kPostKept);
    panel.display().show_volume();
    panel.mixer().set_volume(volume);
  } else {
    panel.mixer().set_volume(volume);
    settings::write(panel.settings(), settings::audio_proc_amp::kVolume, volume);
    if (tell_tv) panel.tv_command(tv::kVolume, volume, TvDelivery::kPostKept);
    panel.display().show_volume();
  }
  unmute_for_new_volume(panel);
}

}  // namespace zel::core
