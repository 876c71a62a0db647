#pragma once
// Every number on the panel's wire in one place: the panel's own commands and
// the commands it accepts from other programs, the commands it gives the TV
// window, the media player and the schedule program, the timers, and the
// window classes and titles it looks for.
//
// The panel's commands, the TV window's commands and the timers are each one
// table (an X-macro list); the constants, the name table for logs, the
// command gates, the TV routes and the timer periods and owners all come from
// those tables, so nothing restates them.
//
// A command is a WM_COMMAND whose wparam low word is the number and whose
// lparam a signed 32-bit argument. Some numbers mean one thing to the panel and
// another to the TV window (40201, 40002, 42227), so each receiver has its own
// namespace.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "common/window_names.h"

namespace zel::core {

using CommandId = std::uint16_t;

// Window classes and titles (FindWindowA), shared with Setup.
namespace windows = ::zel::window_names;

// Resources of the panel program.
namespace resources {
inline constexpr int kPanelIcon = 107;
// The tray: its icon and its menu (the first submenu holds 44000 and 32772).
inline constexpr int kTrayIcon = 108;
inline constexpr int kTrayMenu = 133;
inline constexpr int kArrowCursor = 132;
inline constexpr int kAccelerators = 109;
// The About dialog and its version line.
inline constexpr int kAboutDialog = 103;
inline constexpr int kAboutVersionText = 1177;
// The country code dialog, run on the first start.
inline constexpr int kCountryDialog = 312;
// The channel list's two icons: a television and a radio.
inline constexpr int kListTvIcon = 1324;
inline constexpr int kListFmIcon = 1325;
}  // namespace resources

// The entries of accelerator table 109: character keys (not virtual keys)
// with Alt.
struct Accelerator {
  char key;
  bool alt;
  CommandId command;
};
inline constexpr Accelerator kAcceleratorTable[] = {{'/', true, 40002}, {'?', true, 40002}};

// The command gates: which panel commands may run during time shift and
// during a recording. Applied to every WM_COMMAND of the panel window before
// its owner, from whatever sender; a command they stop is dropped without
// effect (even 40113, so a recording keeps `busy` as it was).
//  1. during time shift only the commands marked kInTimeShift pass;
//  2. outside time shift the commands marked kOnlyInTimeShift are dropped;
//  3. during a recording only the commands marked kInRecording pass.
namespace gate {
inline constexpr std::uint8_t kInTimeShift = 1;
inline constexpr std::uint8_t kOnlyInTimeShift = 2;
inline constexpr std::uint8_t kInRecording = 4;
}  // namespace gate

// Who handles a panel command.
enum class Handling : std::uint8_t {
  kNone,     // nobody: the default window procedure gets it
  kOwned,    // the feature the row names; the Dispatcher takes it from no other
  kPlanned,  // a feature still to come; until it exists, the default window procedure
};

namespace command_table {
inline constexpr std::uint8_t NO = 0;
inline constexpr std::uint8_t TS = gate::kInTimeShift;
inline constexpr std::uint8_t OT = gate::kOnlyInTimeShift;
inline constexpr std::uint8_t RE = gate::kInRecording;
inline constexpr Handling kNone = Handling::kNone;
inline constexpr Handling kPlanned = Handling::kPlanned;
// The handler column holds kNone, kPlanned or the owning feature's name.
constexpr Handling handling_of(Handling handling) { return handling; }
constexpr Handling handling_of(std::string_view) { return Handling::kOwned; }
constexpr std::string_view owner_of(Handling) { return {}; }
constexpr std::string_view owner_of(std::string_view owner) { return owner; }
}  // namespace command_table

// The panel window's commands: its own and those other programs send. The
// handler is kNone, kPlanned, or the name under which the owning feature
// registers the command with the Dispatcher ("sources"), the same name the
// timer table uses. X(name, number, gates, handler)
#define ZEL_PANEL_COMMANDS(X) \
  /* another program: end the panel */ X(ClosePanel, 105, NO, "life cycle") \
  /* an automatic scan ended */ X(ScanEnded, 40111, NO, "incoming reports") \
  /* low word: channel, or FM frequency */ X(TunedReport, 40110, NO, "incoming reports") \
  /* the busy request is complete */ X(RequestDone, 40113, TS, "incoming reports") \
  /* low word 1 or 0 */ X(RecordingState, 40114, RE, "incoming reports") \
  X(PreviewEnded, 40115, NO, "incoming reports") \
  X(ScheduleClosed, 40116, NO, "incoming reports") \
  X(FileSize, 40201, RE, "incoming reports") \
  /* milliseconds */ X(CaptureTime, 40311, RE, "incoming reports") \
  X(SnapshotDone, 40314, RE, "incoming reports") \
  X(TimeShiftSeconds, 40315, TS, "incoming reports") \
  /* 1 or 0 */ X(FullScreenReport, 40326, NO, "incoming reports") \
  X(ScheduleQuestion, 42222, NO, "incoming reports") \
  /* 1 or 0 */ X(ScheduleRecording, 42223, NO, "incoming reports") \
  X(ScheduleChannel, 42224, NO, "incoming reports") \
  /* bit set */ X(AudioModes, 42225, NO, "incoming reports") \
  /* 1 or 0 */ X(FmAnswer, 42227, NO, "incoming reports") \
  X(ReselectSource, 42228, NO, "sources") \
  X(PlayerTimeQuestion, 46101, TS, "incoming reports") \
  X(AudioDialogDone, 46102, NO, "incoming reports") \
  X(VideoStandardDone, 46103, NO, "incoming reports") \
  X(RecordPageValueA, 46203, NO, "incoming reports") \
  X(RecordPageValueB, 46204, NO, "incoming reports") \
  X(LineVolume, 51222, NO, "incoming reports") \
  X(ShowHide, 32771, NO, "window commands") \
  X(Close, 32772, NO, "life cycle") \
  /* captured-file list, never shown */ X(CapturedList0, 32775, NO, kNone) \
  X(CapturedList1, 32776, NO, kNone) \
  X(CapturedList2, 32777, NO, kNone) \
  X(CapturedList3, 32778, NO, kNone) \
  X(CapturedList4, 32779, NO, kNone) \
  X(About, 40002, NO, "about box") \
  X(VolumeDown, 40005, TS|RE, "volume") \
  X(VolumeUp, 40006, TS|RE, "volume") \
  X(ChannelDown, 40007, NO, "channels") \
  X(ChannelUp, 40008, NO, "channels") \
  X(Minimize, 40009, NO, "window commands") \
  X(SourceAvIn, 40010, NO, "sources") \
  X(SourceSVideo, 40011, NO, "sources") \
  X(SourceAirTv, 40012, NO, "sources") \
  X(AddChannel, 40014, NO, "channel edits") \
  X(RemoveChannel, 40015, NO, "channel edits") \
  X(Record, 40016, RE, kPlanned) \
  X(Play, 40017, TS|OT, kPlanned) \
  X(Standby, 40018, NO, "life cycle") \
  X(ToEnd, 40029, TS|OT, kPlanned) \
  X(ToStart, 40030, TS|OT, kPlanned) \
  X(Pause, 40031, TS|OT, kPlanned) \
  X(Stop, 40032, TS|OT, kPlanned) \
  X(SourceCableTv, 40034, NO, "sources") \
  X(Mute, 40037, NO, "volume") \
  X(TimeShift, 40038, TS, kPlanned) \
  X(SourceFmRadio, 40039, NO, "sources") \
  X(Snapshot, 40040, NO, kPlanned) \
  X(Schedule, 40041, NO, kPlanned) \
  X(Preview, 40042, NO, kPlanned) \
  X(Settings, 40043, NO, "window commands") \
  X(AutoScan, 40044, NO, kPlanned) \
  X(NextSkin, 40045, NO, "display") \
  X(Digit0, 40100, NO, "digit entry") \
  X(Digit1, 40101, NO, "digit entry") \
  X(Digit2, 40102, NO, "digit entry") \
  X(Digit3, 40103, NO, "digit entry") \
  X(Digit4, 40104, NO, "digit entry") \
  X(Digit5, 40105, NO, "digit entry") \
  X(Digit6, 40106, NO, "digit entry") \
  X(Digit7, 40107, NO, "digit entry") \
  X(Digit8, 40108, NO, "digit entry") \
  X(Digit9, 40109, NO, "digit entry") \
  X(Recall, 40112, NO, "channels") \
  /* the open-list button */ X(OpenList, 40117, NO, kNone) \
  /* captured-file list */ X(CapturedFile0, 40118, NO, kNone) \
  X(CapturedFile1, 40119, NO, kNone) \
  X(CapturedFile2, 40120, NO, kNone) \
  X(CapturedFile3, 40121, NO, kNone) \
  X(Teletext, 40122, NO, kPlanned) \
  X(AudioSettings, 40123, NO, "window commands") \
  X(CapturedFileA, 40124, RE, kNone) \
  X(CapturedFileB, 40125, NO, kNone) \
  X(TimeShiftMarker, 40301, TS|OT, "incoming reports") \
  X(CaptureEnded, 40312, RE, "incoming reports") \
  X(ChannelListWing, 40316, NO, "panel window") \
  X(AirCableSwitch, 40318, NO, "sources") \
  X(NextSource, 40319, NO, "sources") \
  X(SoundAdjust, 40320, NO, "sound adjust") \
  X(PictureAdjust, 40321, NO, "picture adjust") \
  X(AudioModeKey, 40322, NO, "volume") \
  X(Up, 40323, TS|RE, "picture adjust") \
  X(Down, 40324, TS|RE, "picture adjust") \
  X(FullScreen, 40325, TS|RE, "window commands") \
  X(CapturedFileC, 40327, NO, kNone) \
  X(OpenTv, 44000, NO, "window commands") \
  X(WebSite, 44001, NO, kPlanned) \
  X(RefillChannelList, 44002, NO, "channel list")

namespace cmd {
#define ZEL_PANEL_COMMAND_CONSTANT(name, number, gates, handler) \
  inline constexpr CommandId k##name = number;
ZEL_PANEL_COMMANDS(ZEL_PANEL_COMMAND_CONSTANT)
#undef ZEL_PANEL_COMMAND_CONSTANT
inline constexpr CommandId kCapturedListFirst = kCapturedList0;
inline constexpr CommandId kCapturedListLast = kCapturedList4;
inline constexpr CommandId kCapturedFileFirst = kCapturedFile0;
inline constexpr CommandId kCapturedFileLast = kCapturedFile3;
}  // namespace cmd

struct PanelCommand {
  CommandId number;
  std::string_view name;
  std::uint8_t gates;  // bits of gate::
  Handling handling;
  std::string_view owner;  // the owning feature when handling is kOwned, else empty
};

namespace command_table {
inline constexpr PanelCommand kPanelRows[] = {
#define ZEL_PANEL_COMMAND_ROW(name, number, gates, handler) \
  {number, #name, gates, handling_of(handler), owner_of(handler)},
    ZEL_PANEL_COMMANDS(ZEL_PANEL_COMMAND_ROW)
#undef ZEL_PANEL_COMMAND_ROW
};
}  // namespace command_table
inline constexpr std::span<const PanelCommand> kPanelCommands = command_table::kPanelRows;

// How a command reaches the TV window.
enum class TvDelivery : std::uint8_t {
  kSend = 1,      // look the window up, SendMessage
  kPost = 2,      // look the window up, PostMessage
  kPostKept = 4,  // PostMessage to the kept handle, no lookup
};

namespace command_table {
inline constexpr std::uint8_t S = static_cast<std::uint8_t>(TvDelivery::kSend);
inline constexpr std::uint8_t P = static_cast<std::uint8_t>(TvDelivery::kPost);
inline constexpr std::uint8_t K = static_cast<std::uint8_t>(TvDelivery::kPostKept);
}  // namespace command_table

// Commands to the TV window ("Zentavio Hovra" / "Tv") and the ways the
// protocol gives each: S Send, P Post, K Post to the kept handle; 0 never
// given. X(name, number, deliveries)
#define ZEL_TV_COMMANDS(X) \
  X(SelectAvIn, 2001, S) \
  X(SelectAirTv, 2002, S) \
  X(SelectCableTv, 2003, S) \
  X(SelectSVideo, 2004, S) \
  /* 1 start, 0 stop */ X(CableScan, 2005, P) \
  X(AirScan, 2006, P) \
  X(Capture, 2008, P) \
  X(DigitsSoFar, 2009, P) \
  X(Volume, 2010, S|K) \
  X(MuteOn, 2011, K) \
  X(MuteOff, 2012, K) \
  X(AdjustBrightness, 2013, K) \
  X(AdjustContrast, 2014, K) \
  X(AdjustHue, 2015, K) \
  X(AdjustSaturation, 2016, K) \
  /* 100 kHz units */ X(TuneFm, 2017, P|S|K) \
  X(CountryStep2, 2020, S) \
  X(PreviewStart, 2021, P) \
  X(ChannelRemoved, 2022, P) \
  X(ChannelAdded, 2023, P) \
  X(RereadSettings, 3000, S) \
  X(Snapshot, 3001, P) \
  X(TimeShiftStart, 3005, P) \
  X(TimeShiftStop, 3007, P) \
  /* captured-file list, never used */ X(PlayCapturedFile, 3010, NO) \
  X(StopCapturedFile, 3011, NO) \
  X(BassChanged, 4006, P) \
  X(TrebleChanged, 4007, P) \
  X(RecordToggle, 4101, S) \
  X(CountryStep1, 7788, S) \
  X(CountryStep3, 7790, S) \
  X(TuneChannel, 8000, P|K) \
  X(FineTune, 8001, S) \
  X(StoreFineTune, 8002, S) \
  X(ChipAudio, 40002, P) \
  X(SetBrightness, 40200, K) \
  X(SetContrast, 40201, K) \
  X(SetSaturation, 40202, K) \
  X(SetHue, 40203, K) \
  X(SelectFmRadio, 40206, S) \
  X(Bass, 40210, K) \
  X(Treble, 40211, K) \
  X(Balance, 40212, K) \
  X(PanelMinimizing, 40214, K) \
  X(AskAudioModes, 42226, S) \
  X(AskFm, 42227, S) \
  X(AudioMode, 45000, S) \
  X(FmScan, 45001, P) \
  X(VideoStandard, 45790, P) \
  X(FullScan, 45791, P) \
  /* 10 kHz units */ X(TuneFrequency, 55555, P) \
  X(TuneFrequencyEntry, 55556, P) \
  X(SkinChanged, 55557, P)

namespace tv {
#define ZEL_TV_COMMAND_CONSTANT(name, number, deliveries) inline constexpr CommandId k##name = number;
ZEL_TV_COMMANDS(ZEL_TV_COMMAND_CONSTANT)
#undef ZEL_TV_COMMAND_CONSTANT
}  // namespace tv

struct TvCommand {
  CommandId number;
  std::uint8_t deliveries;  // bits of TvDelivery
};

namespace command_table {
inline constexpr TvCommand kTvRows[] = {
#define ZEL_TV_COMMAND_ROW(name, number, deliveries) {number, deliveries},
    ZEL_TV_COMMANDS(ZEL_TV_COMMAND_ROW)
#undef ZEL_TV_COMMAND_ROW
};
}  // namespace command_table
inline constexpr std::span<const TvCommand> kTvCommands = command_table::kTvRows;

// Commands to the media player window, sent only when it exists.
namespace player {
inline constexpr CommandId kPlay = 40026;
inline constexpr CommandId kStop = 40027;
inline constexpr CommandId kPause = 40028;
inline constexpr CommandId kToEnd = 40029;
inline constexpr CommandId kToStart = 40030;
inline constexpr CommandId kSeek = 4005;
inline constexpr CommandId kStartSecond = 46001;
inline constexpr CommandId kStartMinute = 46002;
inline constexpr CommandId kStartHour = 46003;
}  // namespace player

// Plain window messages to the schedule window: the message number carries
// the meaning.
namespace schedule {
inline constexpr std::uint32_t kRecordingStopped = 42224;  // Post
inline constexpr std::uint32_t kMayRecord = 40040;         // Send, wparam 0 or 1
inline constexpr std::uint32_t kFmAvailable = 40042;       // Send, wparam fmAvailable
}  // namespace schedule

// Commands to the panel's own dialogs and pages.
namespace to_dialog {
inline constexpr CommandId kRefillTvPage = 1095;
inline constexpr CommandId kFullScanFrequency = 47000;
inline constexpr CommandId kFullScanFound = 47001;
inline constexpr CommandId kFullScanClosed = 47002;
}  // namespace to_dialog

// The panel window's timers: id, the period it is started with, and the
// feature that owns its ticks. Periods that change while a timer runs (117
// restarts with 150 ms; 127's first tick comes after 50, 1000 or 1 ms) are set
// by their owner. X(name, id, period_ms, owner)
#define ZEL_PANEL_TIMERS(X) \
  X(Clock, 40313, 333, "life cycle") \
  X(ButtonRepeat, 117, 600, "buttons") \
  X(DigitTimeout, 118, 2000, "digit entry") \
  X(ChannelStepDown, 120, 1, "channels") \
  X(ChannelStepUp, 121, 1, "channels") \
  X(PictureAdjustEnd, 122, 2000, "picture adjust") \
  X(PictureValueDown, 123, 1, "picture adjust") \
  X(PictureValueUp, 124, 1, "picture adjust") \
  X(FmStepUp, 125, 400, "channels") \
  X(FmStepDown, 126, 400, "channels") \
  X(TimeShiftProgress, 127, 1000, "time shift") \
  X(SeekThrottle, 128, 100, "time shift") \
  X(SoundAdjustEnd, 129, 2000, "sound adjust") \
  X(SoundValueUp, 130, 1, "sound adjust") \
  X(SoundValueDown, 131, 1, "sound adjust") \
  X(DeviceWatch, 222, 3000, "life cycle") \
  X(RecordToggleReady, 2110, 3000, "recording")

namespace timer {
#define ZEL_PANEL_TIMER_CONSTANT(name, id, period, owner) inline constexpr std::uint32_t k##name = id;
ZEL_PANEL_TIMERS(ZEL_PANEL_TIMER_CONSTANT)
#undef ZEL_PANEL_TIMER_CONSTANT
}  // namespace timer

struct PanelTimer {
  std::uint32_t id;
  std::uint32_t period_ms;
  std::string_view owner;
};

inline constexpr PanelTimer kPanelTimerRows[] = {
#define ZEL_PANEL_TIMER_ROW(name, id, period, owner) {id, period, owner},
    ZEL_PANEL_TIMERS(ZEL_PANEL_TIMER_ROW)
#undef ZEL_PANEL_TIMER_ROW
};
inline constexpr std::span<const PanelTimer> kPanelTimers = kPanelTimerRows;

// Hot key id of Ctrl+Alt+F4.
inline constexpr int kStandbyHotKey = 0;

// The row of a panel command; null for a number the panel does not know.
const PanelCommand* panel_command(CommandId id);
// The name of a panel command for logs and test messages ("SourceCableTv"),
// empty for a number the panel does not know.
std::string_view command_name(CommandId id);
bool passes_command_gates(CommandId command, bool time_shift, bool recording);
// The deliveries the protocol allows for a TV command (bits of TvDelivery);
// 0 for a number that is no TV command or one never given.
std::uint8_t tv_deliveries(CommandId command);
// The row of a timer; null for an id the panel never starts.
const PanelTimer* panel_timer(std::uint32_t id);

}  // namespace zel::core
