/*
 * Wires the next-skin command and the panel window's paint message to the Display role, and runs
 * the skin cycle. The next set number goes to the skin file and the panel state. Then layout, wing
 * state and bitmaps are rebuilt and fully repainted, and only then is the TV window told.
 */
#include "panel/skin/skin_cycle.h"

#include <string>

#include "panel/core/display_sequences.h"
#include "panel/skin/layout_reader.h"
#include "panel/skin/window_keys.h"

namespace zel::skin {

namespace {
constexpr std::string_view kOwner = "display";
}  // namespace

SkinCycle::SkinCycle(core::Panel& panel) : panel_(panel) {
  core::Dispatcher& d = panel.dispatcher();
  d.own_command(kOwner, core::cmd::kNextSkin, [this](core::CommandId, std::int32_t) { cycle_skin(); });
  d.own_message(kOwner, platform::wm::kPaint, [this](const platform::Message&) {
    panel_.display().on_paint();
    return std::intptr_t{0};
  });
}

void SkinCycle::cycle_skin() {
  ProfileStore& file = panel_.skin_file();
  const std::int32_t sets = read_key(file, Section::kPanel, kHavePanel, 0);
  if (sets < 2) return;
  panel_.stop_timer(core::timer::kClock);

  // Wider than the set number, so that the last number a file can hold
  // also wraps to the first set; a number below 1 starts over as well.
  const std::int64_t next = static_cast<std::int64_t>(read_skin_set(file)) + 1;
  // With 3 sets: PanelNow 2 gives 3; PanelNow 3 gives 4 and so 1; PanelNow -5 gives -4 and so 1.
  const std::int32_t set = next > sets || next < 1 ? 1 : static_cast<std::int32_t>(next);
  file.write_text(section_name(Section::kPanel, set), kPanelNow.name, std::to_string(set));
  panel_.state().skinSet = set;

  core::Display& display = panel_.display();
  display.load_skin_layout();
  const int wing = panel_.state().wingState;
  // The down-wing buttons are laid out from the new set before the current wing state is entered
  // again, so that step works on the finished layout.
  display.apply_down_wing_layout(wing == kDownWing || wing == kAllWings ? 1 : 0);
  core::enter_wing_state(panel_, wing);

  display.paint_panel();
  panel_.start_timer(core::timer::kClock);
  core::refresh_readouts(panel_);
  panel_.tv_command(core::tv::kSkinChanged, 0, core::TvDelivery::kPost);
}

}  // namespace zel::skin
