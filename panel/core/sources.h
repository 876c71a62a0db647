#pragma once
// The sources feature: the five source commands (40010, 40011, 40012, 40034,
// 40039), which also start the TV program when it is not running, the
// source cycle (40319), the Air/Cable switch (40318), the reselection of the
// stored source (42228), and the scan prompt on a source's first use.
// Construction registers them.
#include "panel/core/panel.h"

namespace zel::core {

class Sources {
 public:
  explicit Sources(Panel& panel);
  Sources(const Sources&) = delete;
  Sources& operator=(const Sources&) = delete;

 private:
  PanelState& state() { return panel_.state(); }
  void on_tuner_source(CommandId command);
  void on_video_source(CommandId command);
  void on_fm_source(CommandId command);
  void on_next_source(CommandId command);
  void on_air_cable_switch(CommandId command);
  void on_reselect_source(CommandId command);
  // Reads the band's stored channel into the state and writes it as the
  // channel the TV program starts with.
  void load_band_channel(bool air);
  void refresh_source_captions(bool frequency_captions);
  bool first_use_scan_wait(bool air);

  Panel& panel_;
};

}  // namespace zel::core
