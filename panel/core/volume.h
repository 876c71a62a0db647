#pragma once
// The volume feature: the volume buttons (40005 down, 40006 up), mute (40037)
// and the audio reception mode key (40322, S). The volume bar under the mouse
// is the panel window's (volume_sequences.h); the line command 51222 is an
// incoming report.
//
// Volume buttons, ignored in standby: the volume moves to the next multiple
// of 10 below or above, within 0..220 (5 stays 5 going down: the step needs
// more than 9). A changed volume is shown, set on the mixer (low 8 bits),
// stored as [AudioProcAmp] VolumeValue and lifts a mute. Changed or not,
// 2010 with the volume is sent to a freshly looked-up TV window unless time
// shift runs or FM mode is on.
//
// Mute, ignored in standby and without a mixer: toggles `muted`, the mixer
// volume (0, or the volume back), the mute images, and posts 2011 (muted) or
// 2012 (sound on) to the kept TV window handle.
//
// The S key, ignored in standby and FM mode: 45000 with 0 sent to a freshly
// looked-up TV window.
#include "panel/core/panel.h"

namespace zel::core {

class Volume {
 public:
  explicit Volume(Panel& panel);
  Volume(const Volume&) = delete;
  Volume& operator=(const Volume&) = delete;

 private:
  void step(CommandId command);
  void toggle_mute();
  void audio_mode_key();

  Panel& panel_;
};

}  // namespace zel::core
