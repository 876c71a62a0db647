/*
 * Lists every caption text the panel reads from a skin. Each Caption enumerator has one row in
 * kCaptions, giving the section and a TextKey: the key name, the English default and the maximum
 * length. Readers index kCaptions directly by an enumerator's value, so the table must stay in
 * enumerator order. Two compile-time checks enforce that order and check that every default fits
 * its limit. The file also holds the FM tooltip keys for the channel buttons and the rule for
 * building the keys of the 244 country names.
 */
#pragma once
// The caption texts: every text the panel and its dialogs show, replaceable
// per skin set. The program's English text is the default of its key. All
// keys are in section Section::kButtons except IDS_RECSCHE_DIALOG, which is
// in [Panel]. The button tooltips are the caption keys of button_table.h.
//
// IDCBUTTONEDITNAME is read twice, into two texts with different defaults and
// limits (audio settings dialog and TV settings page); a skin that has the key
// gives both the same text.
#include <cstddef>
#include <string>

#include "panel/core/commands.h"
#include "panel/skin/skin_keys.h"

namespace zel::skin {

// One enumerator per text, spelling its key in mixed case
// (IDCSTATICSURFINGWIN is kIdcStaticSurfingWin).
enum class Caption : std::size_t {
  // The first enumerator has the value 0. Each enumerator's value is the position of its row in
  // kCaptions, and read_caption indexes the table by it. A new enumerator therefore needs its row
  // at the same position in the table.
  kIdmEdit,
  kIdmPEmail,
  kIdmSaveAs,
  kIdmDelete,
  kIdmDeleteAll,
  // The AutoScan texts come in a group of four for each source (Cable, Air, FM). C is the dialog
  // caption, the plain key is the start message, Cs is the stop caption and S is the stop
  // question. The two long texts have a limit of 249; the captions have 49.
  kAutoScanCmbC,
  kAutoScanCmb,
  kAutoScanCmbCs,
  kAutoScanCmbS,
  // Air group, in the same order as the Cable group above: caption, start message, stop caption,
  // stop question.
  kAutoScanAmbC,
  kAutoScanAmb,
  kAutoScanAmbCs,
  kAutoScanAmbS,
  // FM group, in the same order as the other AutoScan groups.
  kAutoScanFmbC,
  kAutoScanFmb,
  kAutoScanFmbCs,
  kAutoScanFmbS,
  // FullyScan has only a caption and a start message; it has no stop pair like the AutoScan
  // groups.
  kFullyScanFmbC,
  kFullyScanFmb,
  // This is the only row outside the Buttons section. Its key, default and limit come from the
  // schedule window's constants in core::windows. The limit is one less than that window's buffer
  // size.
  kIdsRecScheDialog,
  // PanelTray reads this text as the notification icon's tip, with a limit of 29 characters.
  kIdsProduct,
  // This enumerator and the next give the two tray menu items, built each time
  // PanelTray::open_menu runs.
  kIdmOpenAllFile,
  kIdmDestroy,
  kAboutBoxCaption,
  // Its default is kVersionLine rather than a literal, with a limit of 259.
  kIdcVision,
  // The OK button has a limit of only 9, so a longer default here would fail caption_defaults_fit.
  kBIdOk,
  // The audio settings dialog's texts start here and run through kBAudioIdOk.
  kAudioSettingsCaption,
  // The four slider labels share a limit of 19.
  kIdcBalance,
  kIdcBass,
  kIdcTreble,
  kIdcVolume,
  // The OSD sound-mode texts share a limit of 29.
  kOsdAudioAutoDetect,
  kOsdMono,
  kOsdStereo,
  kOsdLanguageA,
  kOsdLanguageB,
  kOsdLanguageC,
  // This row has the default "Enter" and a limit of 29. Its twin, kIdcButtonEditNameTv, reads the
  // same key with the default "Input" and a limit of 49.
  kIdcButtonEditNameAudio,
  kIdcBtnDefault,
  kIdcButtonAudio,
  kBAudioIdOk,
  // The country code dialog's texts start here and run through kIdcRadio2.
  kIdcAudioSetCountry,
  kIdcCounCode,
  kIdcCode,
  kIdOkCountry,
  kIdcRadio1,
  kIdcRadio2,
  // The channel name edit dialog's texts start here and run through kIdCancelClose.
  kIddDialogEditName,
  kIdcStaticCh,
  kIdcStaticName,
  kIdOkSvae,
  kIdCancelClose,
  // These are the page titles of the settings sheet; ALLSETTINGS is the sheet's own caption.
  kIdsTvSetting,
  kIdsVideoSetting,
  kIdsRecordSetting,
  kIdsMisc,
  kIdsFuScan,
  kAllSettings,
  // The TV settings page's texts start here.
  kIdcTvCard,
  kIdcCategory,
  kIdcCountry,
  kIdcRadioAir,
  kIdcRadioCable,
  kIdcRadioAutoDetect,
  kIdcRadioSelectCountry,
  kIdcCountryCode,
  kIdcButtonVdoStand,
  kIdcChannelEdit,
  kIdcChNo,
  kIdcStaticChange,
  // Same key as kIdcButtonEditNameAudio, but with a different default and a larger limit. Without
  // the key, the two texts differ.
  kIdcButtonEditNameTv,
  kIdcChList,
  // The number pad's Up, Down and Enter have a limit of 9. Their defaults, at 2 to 5 characters,
  // fit within it.
  kIdcNumButtonUp1,
  kIdcNumButtonDown1,
  kIdcNumButtonEnter,
  kIdcNumButtonAdd,
  kIdcNumButtonDelete,
  kIdcNumButtonAutoScan,
  // Min and Max also have a limit of 9. Their defaults, "Min :" and "Max :", are 5 characters
  // each.
  kIdcStaticMin,
  kIdcStaticMax,
  kIdcFineTuneCh,
  kIdcButtonFreqDef,
  kIdcButtonSaveForFreq,
  kIdcStaticFine,
  // The video settings page's texts start here and run through kIdcButtonDefault.
  kIdcStaticBrin,
  kIdcContrast,
  kIdcStaticHue,
  kIdcStaticSaturation,
  kIdcButtonDefault,
  // The record settings page's texts start here.
  kIdcStaticRecFormat,
  kIdcStaticRbr,
  kIdcStaticBr,
  kIdcStaticAbr,
  kIdcStaticWordDir,
  kIdcButtonBrowse2,
  kIdcStaticCs,
  kIdcStaticSfr,
  kIdcStaticOs,
  kIdcStaticTimeShift,
  // This checkbox text is long, so it has a limit of 249.
  kIdcCheckTimeShift,
  kIdcStaticWd,
  kIdcButtonBrowse,
  kIdcStaticOutSi,
  kIdcStaticBit,
  kIdcStaticSnapshot,
  kIdcStaticSnapshotSet,
  // The Misc page's texts start here.
  kIdcStaticTp,
  kIdcAlwaysOnTop,
  kIdcChannelSurfing,
  kIdcStaticSurfing,
  kIdcStaticSurfingWin,
  // The video standard group box and its label follow the Misc page.
  kIdcVsGroup,
  kIdcVStandard,
  // The fully-scan page's texts start here and run through kIdcFuScDel.
  kIdcCheckFullyScan,
  kIdcStaticFMin,
  kIdcStaticFMax,
  kIdcBFuScan,
  kIdcStaticCe,
  kIdcStaticCl,
  kIdcStaticCn,
  kIdcStaticKi,
  kIdcStaticFre,
  kIdcSaveFreqSet,
  kIdcFuScDel,
  // The fully-scan progress dialog's texts start here.
  kIddDFreqScanCaption,
  kIdcTakeTime,
  kIdcStaticFNow,
  kIdcStaticFound,
  kIdOkStartScan,
  kIdCancelStopScan,
  // kCount is not a text. It counts the enumerators above it, 130 of them, so it must stay last.
  kCount
};

// The row repeats its own enumerator, which lets the table's order be checked against the enum at
// compile time.
struct CaptionRow {
  Caption id;
  Section section;
  // The key name, the English default and the maximum length, in that order; caption_defaults_fit
  // compares the last two.
  TextKey key;
};

// The about box's version line.
inline constexpr std::string_view kVersionLine = "Zentavio Driftcam TV Panel, Version 3.00Beta";

namespace detail {
// A shorthand that keeps the rows short. Every row uses it except kIdsRecScheDialog.
inline constexpr Section kBtn = Section::kButtons;
}  // namespace detail

// Rows are in the same order as Caption, so kCaptions[n] is the row of the enumerator with value
// n.
inline constexpr CaptionRow kCaptions[] = {
    // clang-format off
    {Caption::kIdmEdit, detail::kBtn, {"IDMEDIT", "Edit", 49}},
    {Caption::kIdmPEmail, detail::kBtn, {"IDMPEMAIL", "E-mail", 49}},
    {Caption::kIdmSaveAs, detail::kBtn, {"IDMSAVEAS", "Save as", 49}},
    {Caption::kIdmDelete, detail::kBtn, {"IDMDELETE", "Delete", 49}},
    {Caption::kIdmDeleteAll, detail::kBtn, {"IDMDELETEALL", "Delete All", 49}},
    {Caption::kAutoScanCmbC, detail::kBtn, {"AUTOSCANCMBC", "AutoScan", 49}},
    {Caption::kAutoScanCmb, detail::kBtn, {"AUTOSCANCMB", "AutoScan Cable will start now.It will take few minutes.PLEASE wait...", 249}},
    {Caption::kAutoScanCmbCs, detail::kBtn, {"AUTOSCANCMBCS", "Stop AutoScan", 49}},
    {Caption::kAutoScanCmbS, detail::kBtn, {"AUTOSCANCMBS", "Are you sure to Stop AutoScan Cable?", 249}},
    {Caption::kAutoScanAmbC, detail::kBtn, {"AUTOSCANAMBC", "AutoScan", 49}},
    {Caption::kAutoScanAmb, detail::kBtn, {"AUTOSCANAMB", "AutoScan Air will start now.It will take few minutes.PLEASE wait...", 249}},
    {Caption::kAutoScanAmbCs, detail::kBtn, {"AUTOSCANAMBCS", "Stop AutoScan", 49}},
    {Caption::kAutoScanAmbS, detail::kBtn, {"AUTOSCANAMBS", "Are you sure to Stop AutoScan Air?", 249}},
    {Caption::kAutoScanFmbC, detail::kBtn, {"AUTOSCANFMBC", "AutoScan", 49}},
    {Caption::kAutoScanFmb, detail::kBtn, {"AUTOSCANFMB", "AutoScan FM will start now.It will take few minutes.PLEASE wait...", 249}},
    {Caption::kAutoScanFmbCs, detail::kBtn, {"AUTOSCANFMBCS", "Stop AutoScan", 49}},
    {Caption::kAutoScanFmbS, detail::kBtn, {"AUTOSCANFMBS", "Are you sure to Stop AutoScan FM?", 249}},
    {Caption::kFullyScanFmbC, detail::kBtn, {"FULLYSCANFMBC", "FullyScan", 49}},
    {Caption::kFullyScanFmb, detail::kBtn, {"FULLYSCANFMB", "FullyScan will start now.It will take few minutes.PLEASE wait...", 249}},
    {Caption::kIdsRecScheDialog, Section::kPanel, {core::windows::kScheduleTitleKey, core::windows::kScheduleTitleDefault, core::windows::kScheduleTitleBuffer - 1}},
    {Caption::kIdsProduct, detail::kBtn, {"IDS_PRODUCT", "Driftcam", 29}},
    {Caption::kIdmOpenAllFile, detail::kBtn, {"IDMOPENALLFILE", "Open the TV", 49}},
    {Caption::kIdmDestroy, detail::kBtn, {"IDMDESTROY", "Close", 49}},
    {Caption::kAboutBoxCaption, detail::kBtn, {"ABOUTBOX_CAPTION", "About", 99}},
    {Caption::kIdcVision, detail::kBtn, {"IDCVISION", kVersionLine, 259}},
    {Caption::kBIdOk, detail::kBtn, {"BIDOK", "OK", 9}},
    {Caption::kAudioSettingsCaption, detail::kBtn, {"AUDIOSETTINGS_CAPTION", "Audio Settings", 99}},
    {Caption::kIdcBalance, detail::kBtn, {"IDCBALANCE", "Balance:", 19}},
    {Caption::kIdcBass, detail::kBtn, {"IDCBASS", "Bass:", 19}},
    {Caption::kIdcTreble, detail::kBtn, {"IDCTREBLE", "Treble:", 19}},
    {Caption::kIdcVolume, detail::kBtn, {"IDCVOLUME", "Volume:", 19}},
    {Caption::kOsdAudioAutoDetect, detail::kBtn, {"OSD_AUDIOAUTODETECT", "Auto detect stereo", 29}},
    {Caption::kOsdMono, detail::kBtn, {"OSD_MONO", "Mono", 29}},
    {Caption::kOsdStereo, detail::kBtn, {"OSD_STEREO", "Stereo", 29}},
    {Caption::kOsdLanguageA, detail::kBtn, {"OSD_LANGUAGEA", "Language A", 29}},
    {Caption::kOsdLanguageB, detail::kBtn, {"OSD_LANGUAGEB", "Language B", 29}},
    {Caption::kOsdLanguageC, detail::kBtn, {"OSD_LANGUAGEC", "Language C", 29}},
    {Caption::kIdcButtonEditNameAudio, detail::kBtn, {"IDCBUTTONEDITNAME", "Enter", 29}},
    {Caption::kIdcBtnDefault, detail::kBtn, {"IDCBTNDEFAULT", "Default", 19}},
    {Caption::kIdcButtonAudio, detail::kBtn, {"IDCBUTTONAUDIO", "713X Chip  Audio Settings", 39}},
    {Caption::kBAudioIdOk, detail::kBtn, {"BAUDIOIDOK", "Close", 19}},
    {Caption::kIdcAudioSetCountry, detail::kBtn, {"IDCAUDIOSETCOUNTRY", "Audio Setting", 49}},
    {Caption::kIdcCounCode, detail::kBtn, {"IDCCOUNCODE", "Country Code", 49}},
    {Caption::kIdcCode, detail::kBtn, {"IDCCODE", "Code:", 49}},
    {Caption::kIdOkCountry, detail::kBtn, {"IDOKCOUNTRY", "OK", 49}},
    {Caption::kIdcRadio1, detail::kBtn, {"IDCRADIO1", "Auto Detect OS Country Code", 99}},
    {Caption::kIdcRadio2, detail::kBtn, {"IDCRADIO2", "Select Country Code:", 99}},
    {Caption::kIddDialogEditName, detail::kBtn, {"IDDDIALOGEDITNAME", "Edit", 49}},
    {Caption::kIdcStaticCh, detail::kBtn, {"IDCSTATICCH", "Channel/Frequency:", 49}},
    {Caption::kIdcStaticName, detail::kBtn, {"IDCSTATICNAME", "Name:", 49}},
    {Caption::kIdOkSvae, detail::kBtn, {"IDOKSVAE", "Save", 49}},
    {Caption::kIdCancelClose, detail::kBtn, {"IDCANCELCLOSE", "Close", 49}},
    {Caption::kIdsTvSetting, detail::kBtn, {"IDS_TVSETTING", "TV settings", 49}},
    {Caption::kIdsVideoSetting, detail::kBtn, {"IDS_VIDEOSETTING", "Video Settings", 49}},
    {Caption::kIdsRecordSetting, detail::kBtn, {"IDS_RECORDSETTING", "Record Settings", 49}},
    {Caption::kIdsMisc, detail::kBtn, {"IDS_MISC", "Misc Page", 49}},
    {Caption::kIdsFuScan, detail::kBtn, {"IDS_FUSCAN", "Fully Scan", 49}},
    {Caption::kAllSettings, detail::kBtn, {"ALLSETTINGS", "Settings", 99}},
    {Caption::kIdcTvCard, detail::kBtn, {"IDCTVCARD", "TV Card Device :", 99}},
    {Caption::kIdcCategory, detail::kBtn, {"IDCCATEGORY", "Category", 49}},
    {Caption::kIdcCountry, detail::kBtn, {"IDCCOUNTRY", "Country", 49}},
    {Caption::kIdcRadioAir, detail::kBtn, {"IDCRADIOAIR", "Air", 49}},
    {Caption::kIdcRadioCable, detail::kBtn, {"IDCRADIOCABLE", "Cable", 49}},
    {Caption::kIdcRadioAutoDetect, detail::kBtn, {"IDCRADIOAUTODETECT", "Auto Detect", 49}},
    {Caption::kIdcRadioSelectCountry, detail::kBtn, {"IDCRADIOSELECTCOUNTRY", "Select Country", 49}},
    {Caption::kIdcCountryCode, detail::kBtn, {"IDCCOUNTRYCODE", "Country Code:", 49}},
    {Caption::kIdcButtonVdoStand, detail::kBtn, {"IDCBUTTONVDOSTAND", "Video Standard", 49}},
    {Caption::kIdcChannelEdit, detail::kBtn, {"IDCCHANNELEDIT", "Channel Editing", 49}},
    {Caption::kIdcChNo, detail::kBtn, {"IDCCHNO", "Channel now :", 49}},
    {Caption::kIdcStaticChange, detail::kBtn, {"IDCSTATICCHANGE", "Edit this channel name:", 49}},
    {Caption::kIdcButtonEditNameTv, detail::kBtn, {"IDCBUTTONEDITNAME", "Input", 49}},
    {Caption::kIdcChList, detail::kBtn, {"IDCCHLIST", "Channel List :", 49}},
    {Caption::kIdcNumButtonUp1, detail::kBtn, {"IDCNUMBUTTONUP1", "Up", 9}},
    {Caption::kIdcNumButtonDown1, detail::kBtn, {"IDCNUMBUTTONDOWN1", "Down", 9}},
    {Caption::kIdcNumButtonEnter, detail::kBtn, {"IDCNUMBUTTONENTER", "Enter", 9}},
    {Caption::kIdcNumButtonAdd, detail::kBtn, {"IDCNUMBUTTONADD", "Add this channel", 49}},
    {Caption::kIdcNumButtonDelete, detail::kBtn, {"IDCNUMBUTTONDELETE", "Delete this channel", 49}},
    {Caption::kIdcNumButtonAutoScan, detail::kBtn, {"IDCNUMBUTTONAUTOSCAN", "Auto Scan", 49}},
    {Caption::kIdcStaticMin, detail::kBtn, {"IDCSTATICMIN", "Min :", 9}},
    {Caption::kIdcStaticMax, detail::kBtn, {"IDCSTATICMAX", "Max :", 9}},
    {Caption::kIdcFineTuneCh, detail::kBtn, {"IDCFINETUNECH", "Fine tuning", 49}},
    {Caption::kIdcButtonFreqDef, detail::kBtn, {"IDCBUTTONFREQDEF", "Default", 19}},
    {Caption::kIdcButtonSaveForFreq, detail::kBtn, {"IDCBUTTONSAVEFORFREQ", "Save this Frequency", 49}},
    {Caption::kIdcStaticFine, detail::kBtn, {"IDCSTATICFINE", "Fine Adjustment", 49}},
    {Caption::kIdcStaticBrin, detail::kBtn, {"IDCSTATICBRIN", "Brightness", 49}},
    {Caption::kIdcContrast, detail::kBtn, {"IDCCONTRAST", "Contrast", 49}},
    {Caption::kIdcStaticHue, detail::kBtn, {"IDCSTATICHUE", "Hue", 49}},
    {Caption::kIdcStaticSaturation, detail::kBtn, {"IDCSTATICSATURATION", "Saturation", 49}},
    {Caption::kIdcButtonDefault, detail::kBtn, {"IDCBUTTONDEFAULT", "Default", 49}},
    {Caption::kIdcStaticRecFormat, detail::kBtn, {"IDCSTATICRECFORMAT", "Video Format", 49}},
    {Caption::kIdcStaticRbr, detail::kBtn, {"IDCSTATICRBR", "Recording BitRate", 49}},
    {Caption::kIdcStaticBr, detail::kBtn, {"IDCSTATICBR", "Video BitRate", 49}},
    {Caption::kIdcStaticAbr, detail::kBtn, {"IDCSTATICABR", "Audio BitRate", 49}},
    {Caption::kIdcStaticWordDir, detail::kBtn, {"IDCSTATICWORDDIR", "Working Directory", 49}},
    {Caption::kIdcButtonBrowse2, detail::kBtn, {"IDCBUTTONBROWSE2", "Browse", 49}},
    {Caption::kIdcStaticCs, detail::kBtn, {"IDCSTATICCS", "Capture Settings", 49}},
    {Caption::kIdcStaticSfr, detail::kBtn, {"IDCSTATICSFR", "Stream Format", 49}},
    {Caption::kIdcStaticOs, detail::kBtn, {"IDCSTATICOS", "Output Size", 49}},
    {Caption::kIdcStaticTimeShift, detail::kBtn, {"IDCSTATICTIMESHIFT", "TimeShift Recording", 49}},
    {Caption::kIdcCheckTimeShift, detail::kBtn, {"IDCCHECKTIMESHIFT", "After TimeShift recording,don't save the temp file.", 249}},
    {Caption::kIdcStaticWd, detail::kBtn, {"IDCSTATICWD", "Working Directory", 49}},
    {Caption::kIdcButtonBrowse, detail::kBtn, {"IDCBUTTONBROWSE", "Browse", 49}},
    {Caption::kIdcStaticOutSi, detail::kBtn, {"IDCSTATICOUTSI", "Output Size", 49}},
    {Caption::kIdcStaticBit, detail::kBtn, {"IDCSTATICBIT", "BitRate", 49}},
    {Caption::kIdcStaticSnapshot, detail::kBtn, {"IDCSTATICSNAPSHOT", "SnapShot settings", 49}},
    {Caption::kIdcStaticSnapshotSet, detail::kBtn, {"IDCSTATICSNAPSHOTSET", "Number of SnapShot :", 49}},
    {Caption::kIdcStaticTp, detail::kBtn, {"IDCSTATICTP", "TV and Panel", 49}},
    {Caption::kIdcAlwaysOnTop, detail::kBtn, {"IDCALWAYSONTOP", "Always On Top", 49}},
    {Caption::kIdcChannelSurfing, detail::kBtn, {"IDCCHANNELSURFING", "Multi-Channel Preview", 49}},
    {Caption::kIdcStaticSurfing, detail::kBtn, {"IDCSTATICSURFING", "Preview Time :", 49}},
    {Caption::kIdcStaticSurfingWin, detail::kBtn, {"IDCSTATICSURFINGWIN", "Number of Preview Channels:", 49}},
    {Caption::kIdcVsGroup, detail::kBtn, {"IDC_VSGROUP", "AV IN/S-VIDEO", 49}},
    {Caption::kIdcVStandard, detail::kBtn, {"IDC_VSTANDARD", "Video Standard", 49}},
    {Caption::kIdcCheckFullyScan, detail::kBtn, {"IDCCHECKFULLYSCAN", "Use Fully Scan Channel List", 199}},
    {Caption::kIdcStaticFMin, detail::kBtn, {"IDCSTATICFMIN", "Min Freq.", 19}},
    {Caption::kIdcStaticFMax, detail::kBtn, {"IDCSTATICFMAX", "Max Freq.", 19}},
    {Caption::kIdcBFuScan, detail::kBtn, {"IDCBFUSCAN", "Min Freq. to Max Freq. Scan (each 250000Hz)", 99}},
    {Caption::kIdcStaticCe, detail::kBtn, {"IDCSTATICCE", "Channel Edit", 49}},
    {Caption::kIdcStaticCl, detail::kBtn, {"IDCSTATICCL", "Channel List:", 49}},
    {Caption::kIdcStaticCn, detail::kBtn, {"IDCSTATICCN", "Channel Num:", 49}},
    {Caption::kIdcStaticKi, detail::kBtn, {"IDCSTATICKI", "Key In This Channel Name:", 49}},
    {Caption::kIdcStaticFre, detail::kBtn, {"IDCSTATICFRE", "Frequency:", 49}},
    {Caption::kIdcSaveFreqSet, detail::kBtn, {"IDCSAVEFREQSET", "Save or Add a new channel", 49}},
    {Caption::kIdcFuScDel, detail::kBtn, {"IDCFUSCDEL", "Remove this Channel", 49}},
    {Caption::kIddDFreqScanCaption, detail::kBtn, {"IDD_DFREQSCANCAPTION", "Fully Scan State", 49}},
    {Caption::kIdcTakeTime, detail::kBtn, {"IDCTAKETIME", "Fully Scan will take about 15 min...", 249}},
    {Caption::kIdcStaticFNow, detail::kBtn, {"IDCSTATICFNOW", "Frequency now:", 49}},
    {Caption::kIdcStaticFound, detail::kBtn, {"IDCSTATICFOUND", "State:", 49}},
    {Caption::kIdOkStartScan, detail::kBtn, {"IDOKSTARTSCAN", "Start Scan", 49}},
    {Caption::kIdCancelStopScan, detail::kBtn, {"IDCANCELSTOPSCAN", "Stop Scan", 49}},
    // clang-format on
};
// The table and the enumerator count go to rows_in_order at compile time, because read_caption
// relies on row n carrying id n.
static_assert(rows_in_order(kCaptions, static_cast<std::size_t>(Caption::kCount)));

// The number of caption texts, 130, taken from kCount.
inline constexpr std::size_t kCaptionCount = static_cast<std::size_t>(Caption::kCount);

// Because the function is consteval, it runs only at compile time. It compares each row's default
// length with its limit; for example, "OK" has 2 characters against a limit of 9, so it passes. A
// 10-character default on such a row would stop the build.
consteval bool caption_defaults_fit() {
  for (const CaptionRow& row : kCaptions) {
    if (row.key.fallback.size() > row.key.max_length) return false;
  }
  return true;
}
static_assert(caption_defaults_fit());

// Replace the tooltips of CHDOWN and CHUP while FM is the source
// (caption_reader.h).
inline constexpr TextKey kFreqDownCaption{"IDS_FREQDOWN", "Frequency Down", 259};
// Both FM tooltip keys have a limit of 259, the same as the version line.
inline constexpr TextKey kFreqUpCaption{"IDS_FREQUP", "Frequency Up", 259};

// Country names for the country lists: keys "1" to "244" of section
// Section::kButtons, empty by default.
inline constexpr int kCountryNameCount = 244;
// Country names have a limit of 49 characters and an empty default, so a missing key gives an
// empty name.
inline constexpr std::size_t kCountryNameMaxLength = 49;
// The key is the plain decimal number with no padding: 7 gives "7" and 244 gives "244".
inline std::string country_key(int number) { return std::to_string(number); }

}  // namespace zel::skin
