/*
 * Fixes the order of the redraw steps, working through the Display role and the shared panel
 * state. refresh_panel paints, then calls refresh_readouts. refresh_readouts draws the mute
 * images, the volume, the tooltips and the plate, then the lamp and the number for the current
 * source. enter_wing_state resizes the window first, and only then applies the outline and bitmaps
 * for the new wing state.
 */
#include "panel/core/display_sequences.h"

#include "panel/tuning/settings_keys.h"

namespace zel::core {
namespace {

// The stored FM frequency the full refresh shows; missing reads as 87.5 MHz.
constexpr std::int32_t kRefreshFmDefault = 875;
// The same first-digit argument that on_tuned_report passes as a literal for an FM readout.
constexpr int kFmFirstDigit = 4;

// AV in and S-video share the video plate. Every other source, including an unknown value, gets
// the TV plate.
int plate_of(int current_source) {
  switch (current_source) {
    case source::kFmRadio: return plate::kFm;
    case source::kAvIn:
    case source::kSVideo: return plate::kVideo;
    default: return plate::kTv;
  }
}

}  // namespace

void refresh_panel(Panel& panel) {
  panel.display().paint_panel();
  refresh_readouts(panel);
}

// Its steps draw into disjoint areas.
void refresh_readouts(Panel& panel) {
  const PanelState& s = panel.state();
  Display& display = panel.display();
  display.show_mute_images(s.muted);
  display.show_volume();
  if (display.has_tooltips()) display.build_tooltips();
  display.show_plate(plate_of(s.currentSource));
  switch (s.currentSource) {
    case source::kFmRadio: {
      const auto& key = settings::tv_tuner::kFmChannel;
      display.show_source_lamp(lamp::kFm);
      // The frequency comes from settings, not from currentFmCode; a missing key falls back to
      // kRefreshFmDefault.
      display.show_fm_frequency(panel.settings().read_int(key.section, key.name, kRefreshFmDefault),
                                kFmFirstDigit);
      break;
    }
    case source::kAirTv:
      display.show_source_lamp(lamp::kAir);
      display.show_channel_number(s.channel.currentChannel);
      break;
    case source::kCableTv:
      display.show_source_lamp(lamp::kCable);
      display.show_channel_number(s.channel.currentChannel);
      break;
    case source::kAvIn: display.show_source_lamp(lamp::kAvIn); break;
    case source::kSVideo: display.show_source_lamp(lamp::kSVideo); break;
    // An unknown source still gets the TV plate, but no lamp or number.
    default: break;
  }
}

void enter_wing_state(Panel& panel, int wing_state) {
  Display& display = panel.display();
  // When fitting fails, the outline and bitmaps stay as they were.
  if (!display.fit_window_to_wing_state(wing_state)) return;
  display.apply_window_outline(wing_state, panel.state().skinSet);
  display.load_skin_bitmaps(wing_state, panel.state().skinSet);
}

}  // namespace zel::core
