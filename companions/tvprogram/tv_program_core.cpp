/*
 * Carries out the TV program's side of the panel's protocol. A command from the panel is matched
 * first against the source-switch table, then against the acknowledgement table, then against the
 * individual tuning and query cases. Tuning state lives in state_, read from and written to the
 * shared settings store, and each change is reported through host_.tuning_changed. reply either
 * sends, for answers the panel reads at once, or posts, and it logs whether the host delivered the
 * reply. start loads source, band, channel and FM frequency from the settings.
 */
#include "companions/tvprogram/tv_program_core.h"

#include <optional>

#include "panel/tuning/settings_keys.h"

namespace zel::tv {
namespace {

namespace keys = zel::settings;

struct SourceSwitch {
  std::uint16_t command;
  Source source;
};
// Five panel commands select a source; each switch is answered by posting kRequestDone.
constexpr SourceSwitch kSourceSwitches[] = {
    {to_tv::kSelectAvIn, Source::kAvIn},       {to_tv::kSelectAirTv, Source::kAirTv},
    {to_tv::kSelectCableTv, Source::kCableTv}, {to_tv::kSelectSVideo, Source::kSVideo},
    {to_tv::kSelectFmRadio, Source::kFmRadio},
};

// Requests the TV program carries out and then acknowledges with a command of
// its own; the panel waits for the acknowledgement before it allows more.
struct Acknowledgement {
  std::uint16_t request;
  std::uint16_t answer;
};
constexpr Acknowledgement kAcknowledgements[] = {
    {to_tv::kSnapshot, to_panel::kSnapshotDone},
    {to_tv::kChipAudio, to_panel::kAudioDialogDone},
    {to_tv::kVideoStandard, to_panel::kVideoStandardDone},
    {to_tv::kTimeShiftStart, to_panel::kRequestDone},
};

// nullopt for a command that is not a source switch.
std::optional<Source> source_switch(std::uint16_t command) {
  for (const SourceSwitch& row : kSourceSwitches) {
    if (row.command == command) return row.source;
  }
  return std::nullopt;
}

std::optional<std::uint16_t> acknowledgement(std::uint16_t command) {
  for (const Acknowledgement& row : kAcknowledgements) {
    if (row.request == command) return row.answer;
  }
  return std::nullopt;
}

bool is_tuner(Source source) { return source == Source::kAirTv || source == Source::kCableTv; }

std::string number(std::int64_t value) { return std::to_string(value); }

}  // namespace

TvProgramCore::TvProgramCore(TvHost& host, ProfileStore& settings, TvOptions options)
    : host_(host), settings_(settings), options_(options) {}

void TvProgramCore::start(int show_flag) {
  const std::int32_t stored = keys::read(settings_, keys::crossbar::kInputSource);
  // A value the panel would not write is read as the documented default.
  const Source source = stored >= 1 && stored <= 5 ? static_cast<Source>(stored)
                                                   : static_cast<Source>(keys::crossbar::kInputSource.fallback);
  state_.source = source;
  // band holds the tuner to use; any source other than air TV, AV in, S-Video and FM among them,
  // starts on the cable band.
  state_.band = source == Source::kAirTv ? Source::kAirTv : Source::kCableTv;
  tune_band_channel(true);
  read_fm_frequency();
  log("start show=" + number(show_flag) + " source=" + number(static_cast<std::int32_t>(source)) +
      " channel=" + number(state_.channel) + " fm=" + number(state_.fm_frequency));
  host_.tuning_changed();
  // Start ends by posting kRequestDone with argument 0, the same reply a source switch gives.
  reply(false, to_panel::kRequestDone, 0);
}

void TvProgramCore::on_command(std::uint16_t command, std::int32_t argument) {
  log("cmd " + number(command) + " " + number(argument));

  // Source switches are matched first and acknowledgements second, so a command listed in a table
  // never reaches the switch below.
  if (const auto source = source_switch(command)) {
    select_source(*source);
    reply(false, to_panel::kRequestDone, 0);
    return;
  }
  if (const auto answer = acknowledgement(command)) {
    reply(false, *answer, 0);
    return;
  }
  switch (command) {
    case to_tv::kAskFm:
      // The panel reads the answer as soon as its send returns: it must be sent, not posted.
      reply(true, to_panel::kFmAnswer, options_.fm_present ? 1 : 0);
      break;
    case to_tv::kAskAudioModes:
      reply(true, to_panel::kAudioModes, options_.audio_modes);
      break;
    case to_tv::kTuneFm:
      // The argument is kept and written whole; only a later reload through read_fm_frequency cuts
      // it to 16 bits.
      state_.fm_frequency = argument;
      keys::write(settings_, keys::tv_tuner::kFmChannel, argument);
      host_.tuning_changed();
      break;
    case to_tv::kTuneChannel:
      tune_channel(argument);
      host_.tuning_changed();
      break;
    case to_tv::kTuneFrequency:
      state_.full_scan_entry = 0;
      // The argument is in 10 kHz units: 55250 becomes 552,500,000 Hz. Widening to int64 first
      // keeps large arguments from overflowing.
      state_.frequency_hz = std::int64_t{argument} * 10000;
      host_.tuning_changed();
      break;
    case to_tv::kTuneFrequencyEntry:
      // Only the entry number changes; frequency_hz keeps its previous value.
      state_.full_scan_entry = argument;
      host_.tuning_changed();
      break;
    // Any other command is only logged.
    default:
      break;
  }
}

void TvProgramCore::on_message(WindowMessage message) {
  switch (message) {
    case WindowMessage::kClose:
      log("msg WM_CLOSE");
      host_.close_window();
      break;
    case WindowMessage::kLeftDoubleClick:
      log("msg WM_LBUTTONDBLCLK");
      break;
  }
}

void TvProgramCore::select_source(Source source) {
  state_.source = source;
  // A tuner source becomes the band and is retuned from that band's key; AV in and S-Video keep
  // the previous band and channel.
  if (is_tuner(source)) {
    state_.band = source;
    tune_band_channel(false);
  } else if (source == Source::kFmRadio) {
    read_fm_frequency();
  }
  host_.tuning_changed();
}

// At start the channel is TVChannel, which the panel writes before it starts
// the program. On a switch it is the band's key: the panel copies that into
// TVChannel only after the switch command.
void TvProgramCore::tune_band_channel(bool at_start) {
  // With full scan on, the channel comes from ChannelNow and the band keys are not read.
  if (full_scan_in_use()) {
    tune_channel(keys::read(settings_, keys::freq_list::kChannelNow));
    return;
  }
  const keys::IntKey& key =
      state_.band == Source::kAirTv ? keys::tv_tuner::kTvChannelAir : keys::tv_tuner::kTvChannelCable;
  // TVChannel is read with the band key's fallback; on a switch it is in turn the fallback when
  // the band key is absent.
  const std::int32_t last_sent = settings_.read_int(keys::tv_tuner::kTvChannel.section,
                                                    keys::tv_tuner::kTvChannel.name, key.fallback);
  tune_channel(at_start ? last_sent : settings_.read_int(key.section, key.name, last_sent));
}

void TvProgramCore::tune_channel(std::int32_t value) {
  if (full_scan_in_use()) {
    state_.full_scan_entry = value;
    // The entry number is the key name in the kFreqChList section, e.g. entry 12 reads key "12"; a
    // missing key gives 0 Hz.
    state_.frequency_hz = settings_.read_int(keys::section::kFreqChList, number(value), 0);
  } else {
    // Without full scan the channel number alone tunes, and the entry and frequency are cleared.
    state_.channel = value;
    state_.full_scan_entry = 0;
    state_.frequency_hz = 0;
  }
}

bool TvProgramCore::full_scan_in_use() {
  // Read anew on each call, so a change to the setting applies from the next tune.
  return keys::read(settings_, keys::vorne::kUseFullScan) == keys::kTrue;
}

// The panel uses only the low 16 bits of the stored FM frequency; so does the TV program.
void TvProgramCore::read_fm_frequency() {
  state_.fm_frequency = static_cast<std::uint16_t>(keys::read(settings_, keys::tv_tuner::kFmChannel));
}

void TvProgramCore::reply(bool send, std::uint16_t command, std::int32_t argument) {
  // A false return from the host is logged as " lost" and not retried.
  const bool delivered =
      send ? host_.send_to_panel(command, argument) : host_.post_to_panel(command, argument);
  log(std::string(send ? "out send " : "out post ") + number(command) + " " + number(argument) +
      (delivered ? "" : " lost"));
}

void TvProgramCore::log(std::string_view line) { host_.append_log(line); }

}  // namespace zel::tv
