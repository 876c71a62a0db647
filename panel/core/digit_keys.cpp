/*
 * Turns the digit commands into channel or FM-frequency entry on the shared panel state. The
 * constructor registers the ten digit commands and the digit time-out with the dispatcher.
 * on_digit filters by standby, busy and source, then passes the digit to tv_digit or fm_digit. TV
 * digits build up in tvDigits through channels::take_tv_digit: an incomplete entry arms the
 * time-out, and a complete one stops it and posts that timer's message, so on_commit tunes, stores
 * and clears the entry from the message queue. FM entry tunes directly, with no time-out.
 */
#include "panel/core/digit_keys.h"

#include "panel/tuning/channel_digits.h"
#include "panel/tuning/channel_lists.h"
#include "panel/tuning/settings_keys.h"

namespace zel::core {

namespace keys = settings;

namespace {

// Both the command table and the timer table must give the digit commands and the time-out to this
// exact name, or the dispatcher throws during construction.
constexpr std::string_view kOwner = "digit entry";
// CHANNELNOW is copied to RECALLCHANNEL as at most three characters.
constexpr std::size_t kEntryTextBuffer = 4;

}  // namespace

DigitKeys::DigitKeys(Panel& panel) : panel_(panel) {
  Dispatcher& d = panel.dispatcher();
  d.own_commands(kOwner, cmd::kDigit0, cmd::kDigit9,
                 [this](CommandId c, std::int32_t) { on_digit(c - cmd::kDigit0); });
  d.own_timer(kOwner, timer::kDigitTimeout, [this] { on_commit(); });
}

void DigitKeys::on_digit(int digit) {
  const PanelState& s = state();
  // Digits in standby or while busy are dropped. A video input takes none, because neither branch
  // below runs for it.
  if (s.standby || s.busy) return;
  if (s.channel.fmMode) {
    fm_digit(digit);
  } else if (!s.channel.videoInputMode) {
    tv_digit(digit);
  }
}

void DigitKeys::tv_digit(int digit) {
  PanelState& s = state();
  ProfileStore& store = panel_.settings();
  const bool full_scan = panel_.use_full_scan();
  std::int32_t limit = 0;
  // The limit is read again at every digit, so a list length or band changed mid-entry applies to
  // the next digit.
  if (full_scan) {
    limit = keys::read(store, keys::freq_list::kAllCh);
  } else {
    limit = keys::read(store, s.channel.band == channels::kAirBand ? keys::hovra::kMaxAir : keys::hovra::kMaxCable);
  }
  const channels::TvDigitOutcome outcome = channels::take_tv_digit(s.tvDigits, digit, limit, full_scan);
  if (outcome.partial) panel_.tv_command(tv::kDigitsSoFar, *outcome.partial, TvDelivery::kPost);
  if (!outcome.complete) {
    // Each incomplete digit restarts the time-out, so the commit waits from the last digit, not
    // the first.
    panel_.start_timer(timer::kDigitTimeout);
    s.digitTimerRunning = true;
    return;
  }
  // A complete entry stops the time-out and posts that timer's own message to the panel window.
  // on_commit then runs through the dispatcher after this handler returns, not nested inside it.
  panel_.stop_timer(timer::kDigitTimeout);
  s.digitTimerRunning = false;
  panel_.platform().windows.post_message(s.panelWindow,
                                         platform::Message{platform::wm::kTimer, timer::kDigitTimeout, 0});
}

void DigitKeys::fm_digit(int digit) {
  PanelState& s = state();
  const std::int32_t country = keys::read(panel_.settings(), keys::hovra::kCountryCode);
  // take_fm_digit works on a copy of the count and code. Both are written back before the outcome
  // is used, so reset() zeroing fmDigitCount starts a new frequency at the next digit.
  channels::FmDigits entry{s.fmDigitCount, s.channel.currentFmCode};
  const channels::FmDigitOutcome outcome = channels::take_fm_digit(entry, digit, country);
  s.fmDigitCount = entry.count;
  s.channel.currentFmCode = entry.code;
  if (outcome.show) panel_.display().show_fm_frequency(outcome.show->value, outcome.show->first_digit);
  if (outcome.tune) panel_.tv_command(tv::kTuneFm, *outcome.tune, TvDelivery::kPostKept);
}

void DigitKeys::on_commit() {
  PanelState& s = state();
  // The time-out repeats until it is killed.
  panel_.stop_timer(timer::kDigitTimeout);
  s.digitTimerRunning = false;
  const std::int32_t value = s.tvDigits.value;
  // A zero value leaves tvDigits untouched, so a later digit continues the same entry.
  if (value == 0) return;
  ProfileStore& store = panel_.settings();
  if (panel_.use_full_scan()) {
    // ALLCH reads as 1 when missing. A value above it returns without clearing tvDigits or tuning.
    const std::int32_t count = store.read_int(keys::section::kFreqChList, keys::freq_list::kAllCh.name, 1);
    if (value > count) return;
    const std::string now = store.read_text(keys::section::kFreqChList, keys::freq_list::kChannelNow.name,
                                            std::to_string(keys::freq_list::kChannelNow.fallback),
                                            kEntryTextBuffer);
    // The old CHANNELNOW text must be saved as RECALLCHANNEL before the new value overwrites it;
    // in the other order both keys would hold the new channel.
    keys::write(store, keys::freq_list::kRecallChannel, now);
    keys::write(store, keys::freq_list::kChannelNow, value);
    panel_.tv_command(tv::kTuneChannel, value, TvDelivery::kPost);
    s.tvDigits = {};
    return;
  }
  ChannelModel& model = s.channel;
  const channels::Band band = model.active_band();
  // The band's recall key receives the channel being left, so this write must come before
  // currentChannel changes.
  keys::write(store, channels::recall_key(band), model.currentChannel);
  model.currentChannel = value;
  panel_.tv_command(tv::kTuneChannel, value, TvDelivery::kPost);
  panel_.display().show_channel_number(value);
  s.tvDigits = {};
  // The band's channel key is written last, after the entry has been cleared.
  keys::write(store, channels::channel_key(band), value);
}

}  // namespace zel::core
