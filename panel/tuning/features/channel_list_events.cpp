// What the channel list's reports do: activation tunes the entry, a right
// click names it, a key goes through the keyboard map.
#include "panel/core/key_map.h"
#include "panel/tuning/channel_lists.h"
#include "panel/tuning/features/channel_list_content.h"
#include "panel/tuning/settings_keys.h"

namespace zel::tuning {

namespace {
constexpr int kFmFirstDigit = 4;
}  // namespace

void ChannelListContent::on_list_event(std::uintptr_t event, std::intptr_t argument) {
  // A key report carries the key code, not a line index, so it is handled before the index lookup.
  if (event == core::list_event::kKey) {
    core::press_key(panel_, static_cast<std::uint32_t>(argument));
    return;
  }
  // Every other report names a line by index; one that names no line ends here.
  const std::optional<std::string> entry = line(argument);
  if (!entry) return;
  if (event == core::list_event::kActivated) {
    activate(*entry);
  } else if (event == core::list_event::kRightClick) {
    name_dialog_.run(*entry);
  }
}

void ChannelListContent::activate(const std::string& entry) {
  core::ChannelModel& model = panel_.state().channel;
  if (model.videoInputMode) return;
  ProfileStore& store = panel_.settings();
  // Key and number come from the same line: "12: News" gives key "12" and number 12, and an FM
  // line "875: name" gives code 875.
  const std::string key = channels::line_key(entry);
  const std::int32_t number = channels::line_number(entry);
  if (model.fmMode) {
    // The FM tune is sent rather than posted, and FMChannel stores the key text, not the parsed
    // number.
    panel_.tv_command(core::tv::kTuneFm, number, core::TvDelivery::kSend);
    settings::write(store, settings::tv_tuner::kFmChannel, key);
    panel_.display().show_fm_frequency(number, kFmFirstDigit);
    return;
  }
  if (panel_.use_full_scan()) {
    // In full-scan mode the entry goes to CHANNELNOW and the model's current channel is left
    // unchanged.
    settings::write(store, settings::freq_list::kChannelNow, key);
    panel_.tv_command(core::tv::kTuneChannel, number, core::TvDelivery::kPost);
    return;
  }
  // The model is updated before the command so the shown and stored channel match what was tuned.
  model.currentChannel = number;
  panel_.tv_command(core::tv::kTuneChannel, number, core::TvDelivery::kPost);
  panel_.display().show_channel_number(number);
  settings::write(store, channels::channel_key(model.active_band()), number);
}

}  // namespace zel::tuning
