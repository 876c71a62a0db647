/*
 * Turns the Add and Remove commands into edits of the settings file's lists: both go to on_edit,
 * which marks the active band's current channel or adds or removes the stored FM code, then tells
 * the TV window and refreshes the side wing's list.
 */
#include "panel/tuning/features/channel_edits.h"

#include "panel/tuning/channel_lists.h"
#include "panel/tuning/settings_keys.h"

namespace zel::tuning {

namespace {
constexpr std::string_view kOwner = "channel edits";
}  // namespace

ChannelEdits::ChannelEdits(core::Panel& panel) : panel_(panel) {
  core::Dispatcher& d = panel.dispatcher();
  d.own_command(kOwner, core::cmd::kAddChannel, [this](core::CommandId, std::int32_t) { on_edit(true); });
  d.own_command(kOwner, core::cmd::kRemoveChannel, [this](core::CommandId, std::int32_t) { on_edit(false); });
}

void ChannelEdits::on_edit(bool add) {
  core::PanelState& s = panel_.state();
  const core::ChannelModel& model = s.channel;
  // Any of these states drops the command before anything is read or written.
  if (s.standby || model.videoInputMode || s.any_automatic_scan() || panel_.use_full_scan()) return;
  ProfileStore& store = panel_.settings();
  if (model.fmMode) {
    const std::int32_t code = settings::read(store, settings::tv_tuner::kFmChannel);
    const bool changed = add ? channels::fm_add(store, code) : channels::fm_delete(store, code);
    // fm_add and fm_delete return false when the list was left as it was, so the window is
    // refilled only after a write.
    if (changed) panel_.refill_channel_list_if_open();
    return;
  }
  // The band mark is written and reported even when it already held the same value.
  channels::mark_channel(store, model.active_band(), model.currentChannel, add);
  panel_.tv_command(add ? core::tv::kChannelAdded : core::tv::kChannelRemoved, model.currentChannel,
                    core::TvDelivery::kPost);
  if (s.tvFullScreen) return;
  if (s.leftListOpen) {
    panel_.channel_list().refill();
  } else {
    panel_.send_to_self(core::cmd::kChannelListWing);
  }
}

}  // namespace zel::tuning
