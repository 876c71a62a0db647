/*
 * Builds and keeps the side wing's channel list: refill reads the band ranges into the channel
 * model, asks channels::list_lines for the lines of the current mode and hands them, each with one
 * icon, to set_items. set_items keeps each line's text so that the window's later reports, which
 * carry only an index, map back to a line through line(); the dispatcher routes the refill command
 * and the list window's messages here.
 */
#include "panel/tuning/features/channel_list_content.h"

#include "panel/tuning/channel_lists.h"

namespace zel::tuning {

namespace {
constexpr std::string_view kOwner = "channel list";
}  // namespace

ChannelListContent::ChannelListContent(core::Panel& panel, core::ChannelListWindow& window)
    : panel_(panel), window_(window), name_dialog_(panel) {
  core::Dispatcher& d = panel.dispatcher();
  d.own_command(kOwner, core::cmd::kRefillChannelList,
                [this](core::CommandId, std::int32_t) { panel_.refill_channel_list_if_open(); });
  d.own_message(kOwner, core::kChannelListMessage, [this](const platform::Message& m) {
    on_list_event(m.wparam, m.lparam);
    return std::intptr_t{0};
  });
}

void ChannelListContent::refill() {
  ProfileStore& store = panel_.settings();
  core::ChannelModel& model = panel_.state().channel;
  // The ranges are read again on each refill because the file can change between calls; the model
  // keeps the fresh values.
  model.ranges = settings::read_band_ranges(store);
  const core::ChannelListIcon icon = model.fmMode ? core::ChannelListIcon::kFm : core::ChannelListIcon::kTv;
  std::vector<core::ChannelListItem> items;
  for (std::string& line : channels::list_lines(store, channels::list_mode(model, panel_.use_full_scan()),
                                                model.ranges)) {
    items.push_back({std::move(line), icon});
  }
  set_items(items);
}

void ChannelListContent::set_items(std::span<const core::ChannelListItem> items) {
  lines_.clear();
  for (const core::ChannelListItem& item : items) lines_.push_back(item.text);
  window_.set_items(items);
}

std::optional<std::string> ChannelListContent::line(std::intptr_t index) const {
  // An index outside the lines last handed over, such as -1 or 3 with three lines, gives nullopt.
  if (index < 0 || static_cast<std::size_t>(index) >= lines_.size()) return std::nullopt;
  return lines_[static_cast<std::size_t>(index)];
}

}  // namespace zel::tuning
