/*
 * Drives the picture and sound adjust modes with one set of handlers: each AdjustMode bundles
 * member pointers into PanelState, its item list and its timer ids. A mode key turns its mode on
 * and selects an item. Up or Down start a one-shot step timer whose tick changes the current
 * item's value and restarts the end timer, and the end tick turns the mode off. All state lives in
 * PanelState and the settings store; the class keeps only the panel reference.
 */
#include "panel/core/adjust_modes.h"

#include <array>
#include <span>

#include "panel/tuning/settings_keys.h"

namespace zel::core {

namespace {

// One adjustable value: where it is stored, where the panel keeps it, the TV
// commands that select and set it, and the mixer operation that applies it
// (none for the picture).
struct Item {
  const settings::IntKey* key;
  int PanelState::*value;
  CommandId select;
  CommandId set;
  void (Mixer::*apply)(int);
};

// Picture items have no mixer operation, so step gives them to the TV as a selection command
// followed by a set command.
constexpr std::array<Item, 4> kPictureItems{{
    {&settings::video_proc_amp::kBrightness, &PanelState::brightness, tv::kAdjustBrightness,
     tv::kSetBrightness, nullptr},
    {&settings::video_proc_amp::kContrast, &PanelState::contrast, tv::kAdjustContrast,
     tv::kSetContrast, nullptr},
    {&settings::video_proc_amp::kHue, &PanelState::hue, tv::kAdjustHue, tv::kSetHue, nullptr},
    {&settings::video_proc_amp::kSaturation, &PanelState::saturation, tv::kAdjustSaturation,
     tv::kSetSaturation, nullptr},
}};

// Sound items use the same TV command to select and to set, and step also applies the value
// through the mixer member.
constexpr std::array<Item, 3> kSoundItems{{
    {&settings::audio_proc_amp::kBalance, &PanelState::balance, tv::kBalance, tv::kBalance,
     &Mixer::set_balance},
    {&settings::audio_proc_amp::kBass, &PanelState::bass, tv::kBass, tv::kBass, &Mixer::set_bass},
    {&settings::audio_proc_amp::kTreble, &PanelState::treble, tv::kTreble, tv::kTreble,
     &Mixer::set_treble},
}};

}  // namespace

// A mode: its owner name in the timer table, its items and state fields, its
// timers, its largest value, and the other mode's end timer.
struct AdjustMode {
  std::string_view owner;
  std::span<const Item> items;
  bool PanelState::*on;
  int PanelState::*item;
  int PanelState::*next_item;
  std::uint32_t end_timer;
  std::uint32_t up_timer;
  std::uint32_t down_timer;
  int max;
  // End timer of the other mode, which select_next fires before starting this one.
  std::uint32_t other_end_timer;
};

namespace {

constexpr AdjustMode kPicture{"picture adjust",          kPictureItems,
                              &PanelState::pictureAdjust, &PanelState::pictureItem,
                              &PanelState::nextPictureItem, timer::kPictureAdjustEnd,
                              timer::kPictureValueUp,    timer::kPictureValueDown,
                              100,                       timer::kSoundAdjustEnd};
constexpr AdjustMode kSound{"sound adjust",          kSoundItems,
                            &PanelState::soundAdjust, &PanelState::soundItem,
                            &PanelState::nextSoundItem, timer::kSoundAdjustEnd,
                            timer::kSoundValueUp,    timer::kSoundValueDown,
                            255,                     timer::kPictureAdjustEnd};

// Items are numbered from 1 in PanelState, and an out-of-range number falls back to the first
// item. For example item 0 gives -1, which the cast to size_t turns into a huge index, so items[0]
// is used.
const Item& current_item(const AdjustMode& mode, const PanelState& s) {
  const auto index = static_cast<std::size_t>(s.*mode.item - 1);
  return mode.items[index < mode.items.size() ? index : 0];
}

}  // namespace

AdjustModes::AdjustModes(Panel& panel) : panel_(panel) {
  Dispatcher& d = panel.dispatcher();
  d.own_command(kPicture.owner, cmd::kPictureAdjust,
                [this](CommandId, std::int32_t) { select_next(kPicture); });
  d.own_command(kSound.owner, cmd::kSoundAdjust,
                [this](CommandId, std::int32_t) { select_next(kSound); });
  // Up and Down are registered once under the picture owner, yet arrow_key serves both modes.
  d.own_commands(kPicture.owner, cmd::kUp, cmd::kDown,
                 [this](CommandId command, std::int32_t) { arrow_key(command); });
  for (const AdjustMode* mode : {&kPicture, &kSound}) {
    d.own_timer(mode->owner, mode->end_timer, [this, mode] { end(*mode); });
    d.own_timer(mode->owner, mode->up_timer, [this, mode] { step(*mode, mode->up_timer, +1); });
    d.own_timer(mode->owner, mode->down_timer, [this, mode] { step(*mode, mode->down_timer, -1); });
  }
}

void AdjustModes::select_next(const AdjustMode& mode) {
  PanelState& s = panel_.state();
  if (s.standby || s.channel.fmMode) return;
  if (!panel_.find_tv_window()) return;
  panel_.platform().windows.send_message(s.panelWindow,
                                         platform::Message{platform::wm::kTimer, mode.other_end_timer, 0});
  const int next = s.*mode.next_item;
  s.*mode.item = next;
  s.*mode.on = true;
  const Item& item = current_item(mode, s);
  // The value is reloaded from the settings before the selection command, so the TV gets the
  // stored value rather than one left in PanelState.
  s.*item.value = settings::read(panel_.settings(), *item.key);
  panel_.tv_command(item.select, s.*item.value, TvDelivery::kPostKept);
  // With four picture items, next 4 selects saturation and wraps the cycle to 1; next 2 selects
  // contrast and leaves 3.
  s.*mode.next_item = next < static_cast<int>(mode.items.size()) ? next + 1 : 1;
  panel_.start_timer(mode.end_timer);
}

void AdjustModes::end(const AdjustMode& mode) {
  PanelState& s = panel_.state();
  panel_.stop_timer(mode.end_timer);
  // Resetting next_item makes the following mode key start again at the first item.
  s.*mode.next_item = 1;
  s.*mode.on = false;
}

void AdjustModes::arrow_key(CommandId command) {
  const PanelState& s = panel_.state();
  if (s.standby) return;
  const platform::WindowId list = panel_.channel_list().window();
  if (list && panel_.platform().windows.focused_window() == list) return;
  const bool up = command == cmd::kUp;
  // Equal flags mean both modes are off, where the arrows become volume keys, or both are on,
  // where they do nothing.
  if (s.pictureAdjust == s.soundAdjust) {
    if (!s.pictureAdjust) panel_.post_to_self(up ? cmd::kVolumeUp : cmd::kVolumeDown);
    return;
  }
  const AdjustMode& mode = s.pictureAdjust ? kPicture : kSound;
  panel_.start_timer(up ? mode.up_timer : mode.down_timer);
}

void AdjustModes::step(const AdjustMode& mode, std::uint32_t step_timer, int delta) {
  PanelState& s = panel_.state();
  // Stopping its own timer first makes each step timer one-shot, so one key press gives one step.
  panel_.stop_timer(step_timer);
  // The end timer restarts even when the value already sits at a limit, so pressing at the limit
  // keeps the mode on.
  panel_.start_timer(mode.end_timer);
  const Item& item = current_item(mode, s);
  int& value = s.*item.value;
  // At 100 a picture value ignores Up, and at 0 any value ignores Down. A stored value above max
  // cannot go up but still steps down.
  if ((delta > 0 && value >= mode.max) || (delta < 0 && value <= 0)) return;
  value += delta;
  if (item.apply == nullptr) {
    panel_.tv_command(item.select, value, TvDelivery::kPostKept);
    panel_.tv_command(item.set, value, TvDelivery::kPostKept);
    settings::write(panel_.settings(), *item.key, value);
  } else {
    settings::write(panel_.settings(), *item.key, value);
    panel_.tv_command(item.set, value, TvDelivery::kPostKept);
    (panel_.mixer().*item.apply)(value);
  }
}

}  // namespace zel::core
