/*
 * Handles channel and FM stepping and recall. Channel commands only start a step timer; each tick
 * stops its timer and does one step. A step reads and writes positions in the settings store and
 * the PanelState channel model, tunes the TV and shows the result. Recall swaps the recall entry
 * with the current one that the steps keep up to date.
 */
#include "panel/core/channel_navigation.h"

#include "panel/tuning/settings_keys.h"

namespace zel::core {

using channels::Direction;
using channels::FmDirection;
namespace keys = settings;

namespace {

// Matches the "channels" owner column of the command and timer tables.
constexpr std::string_view kOwner = "channels";
constexpr int kFmFirstDigit = 4;

}  // namespace

ChannelNavigation::ChannelNavigation(Panel& panel) : panel_(panel) {
  Dispatcher& d = panel.dispatcher();
  d.own_commands(kOwner, cmd::kChannelDown, cmd::kChannelUp,
                 [this](CommandId c, std::int32_t) { on_channel_command(c); });
  d.own_command(kOwner, cmd::kRecall, [this](CommandId, std::int32_t) { on_recall(); });
  d.own_timer(kOwner, timer::kChannelStepDown, [this] { on_tv_step(Direction::kDown); });
  d.own_timer(kOwner, timer::kChannelStepUp, [this] { on_tv_step(Direction::kUp); });
  d.own_timer(kOwner, timer::kFmStepDown, [this] { on_fm_step(FmDirection::kDown); });
  d.own_timer(kOwner, timer::kFmStepUp, [this] { on_fm_step(FmDirection::kUp); });
}

void ChannelNavigation::on_channel_command(CommandId command) {
  PanelState& s = state();
  if (s.standby || s.busy) return;
  // The FM digit count is reset even when no step timer starts, as for a video input.
  s.fmDigitCount = 0;
  const bool up = command == cmd::kChannelUp;
  if (s.channel.fmMode) {
    panel_.start_timer(up ? timer::kFmStepUp : timer::kFmStepDown);
  } else if (!s.channel.videoInputMode) {
    panel_.start_timer(up ? timer::kChannelStepUp : timer::kChannelStepDown);
  }
}

void ChannelNavigation::on_tv_step(Direction direction) {
  // Stopping the timer first makes each press a single step.
  panel_.stop_timer(direction == Direction::kUp ? timer::kChannelStepUp : timer::kChannelStepDown);
  const platform::WindowId tv = panel_.find_tv_window();
  ProfileStore& store = panel_.settings();
  if (panel_.use_full_scan()) {
    const std::int32_t now = keys::read(store, keys::freq_list::kChannelNow);
    // The list size defaults to 1 when missing.
    const std::int32_t count = store.read_int(keys::section::kFreqChList, keys::freq_list::kAllCh.name, 1);
    const std::int32_t entry = channels::step_full_scan(now, count, direction);
    const std::int32_t hz = store.read_int(keys::section::kFreqChList, std::to_string(entry), 0);
    // Hz / 10000 gives the 10 kHz units of 55555, e.g. 55250000 becomes 5525.
    panel_.tv_command_to(tv, tv::kTuneFrequency, hz / 10000, TvDelivery::kPost);
    panel_.tv_command_to(tv, tv::kTuneFrequencyEntry, entry, TvDelivery::kPost);
    panel_.display().show_channel_number(entry);
    keys::write(store, keys::freq_list::kChannelNow, entry);
    return;
  }
  // Only the band path needs a TV window; the full-scan path above posts even when tv is null.
  if (!tv) return;
  ChannelModel& model = state().channel;
  const channels::Band band = model.active_band();
  // A missing channel key counts as channel 0 here, not as the key's default.
  const keys::IntKey& channel = channels::channel_key(band);
  const std::int32_t stored = store.read_int(channel.section, channel.name, 0);
  // The channel stored before the step becomes the band's recall channel, so recall returns to it.
  keys::write(store, channels::recall_key(band), stored);
  const std::int32_t next = channels::step_band(store, band, model.active_range(), stored, direction);
  panel_.tv_command_to(tv, tv::kTuneChannel, next, TvDelivery::kPost);
  panel_.display().show_channel_number(next);
  keys::write(store, channel, next);
  // The channel tuned is the current one, so that recall swaps it with the
  // channel left.
  model.currentChannel = next;
}

void ChannelNavigation::on_fm_step(FmDirection direction) {
  const bool up = direction == FmDirection::kUp;
  panel_.stop_timer(up ? timer::kFmStepUp : timer::kFmStepDown);
  ProfileStore& store = panel_.settings();
  // Without a stored FMChannel the step starts from the country's lowest code.
  const channels::FmLimits limits = channels::fm_limits(keys::read(store, keys::hovra::kCountryCode));
  const std::int32_t code = store.read_int(keys::tv_tuner::kFmChannel.section, keys::tv_tuner::kFmChannel.name,
                                           limits.low);
  const std::int32_t next = channels::step_fm(code, limits, direction);
  state().channel.currentFmCode = next;
  // Up uses kPostKept and down kSend, both with the kept tvWindow handle.
  panel_.tv_command_to(state().tvWindow, tv::kTuneFm, next, up ? TvDelivery::kPostKept : TvDelivery::kSend);
  panel_.display().show_fm_frequency(next, kFmFirstDigit);
}

void ChannelNavigation::on_recall() {
  ChannelModel& model = state().channel;
  if (model.fmMode || model.videoInputMode) return;
  ProfileStore& store = panel_.settings();
  if (panel_.use_full_scan()) {
    const std::int32_t recalled = keys::read(store, keys::freq_list::kRecallChannel);
    // A recall value of 0 means there is nothing to recall.
    if (recalled == 0) return;
    // A swap: CHANNELNOW 7 and RECALLCHANNEL 3 become 3 and 7, and entry 3 is tuned.
    keys::write(store, keys::freq_list::kRecallChannel, keys::read(store, keys::freq_list::kChannelNow));
    keys::write(store, keys::freq_list::kChannelNow, recalled);
    panel_.tv_command(tv::kTuneChannel, recalled, TvDelivery::kPostKept);
    return;
  }
  const channels::Band band = model.active_band();
  const std::int32_t recalled = keys::read(store, channels::recall_key(band));
  if (recalled == 0) return;
  panel_.tv_command(tv::kTuneChannel, recalled, TvDelivery::kPostKept);
  panel_.display().show_channel_number(recalled);
  keys::write(store, channels::channel_key(band), recalled);
  keys::write(store, keys::tv_tuner::kTvChannel, recalled);
  // With currentChannel 5 and recall channel 12, channel 12 is tuned and stored, the recall
  // channel becomes 5 and currentChannel 12.
  keys::write(store, channels::recall_key(band), model.currentChannel);
  model.currentChannel = recalled;
}

}  // namespace zel::core
