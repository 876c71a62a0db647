#pragma once
// The country code dialog (dialog 312), run modally on the first start, when
// [HOVRA] CountryCode is 0. OK is its only way out: it has no caption bar and
// ignores Cancel (the Esc key).
//
// Opening: captions from the current skin set; placed topmost with its
// top-left corner at (screen width / 2 - 260, screen height / 2 - 65); the
// code edit shows win.ini [intl] iCountry; "Auto Detect" is checked and the
// list, filled with the skin's 244 country names, is disabled; the list
// selects the operating system's country and [HOVRA] DefCodePos stores that
// index.
//
// The operating system's country: iCountry 1 is index 228 (United States of
// America) and 7 is index 180 (Russia); any other code is looked up by asking
// the tuner-data library for indexes 0 up to and including the country count,
// stopping at the first with that code. No match ends one past the count,
// which selects a blank entry.
//
// "Auto Detect" reads iCountry again and selects its country; "Select" lets
// the user choose from the list; choosing an entry shows its code.
//
// OK writes CountryCode (the code shown), DEFAULTCOUNTRY (iCountry),
// CodePos (the list's index), DEFAULTNAME (its text), and from the first
// country with that code (the last country when none has it): MaxFreq,
// MinFreq and Range by the standard id, AnalogStandard, VideoStandard,
// AudioFormat "2", and both bands' channel limits. It neither rebuilds the
// channel lists nor talks to the TV window.
#include <string>
#include <vector>

#include "common/dialog/dialog_view.h"
#include "panel/core/panel.h"

namespace zel::tuning {

namespace country_dialog {
inline constexpr int kGroup = 1183;
inline constexpr int kAutoDetect = 1100;
inline constexpr int kSelect = 1101;
inline constexpr int kList = 1099;
inline constexpr int kCodeLabel = 1184;
inline constexpr int kCode = 1010;
// Where the dialog's top-left corner goes, from the screen's centre.
inline constexpr int kLeftOfCentre = 260;
inline constexpr int kAboveCentre = 65;
// The country list's fixed answers for two shared telephone codes.
inline constexpr int kUsaIndex = 228;
inline constexpr int kRussiaIndex = 180;
}  // namespace country_dialog

class CountryDialog final : public dialog::DialogController {
 public:
  // The hub outlives the object.
  explicit CountryDialog(core::Panel& panel) : panel_(panel) {}

  void on_init(dialog::DialogView& view) override;
  void on_command(dialog::DialogView& view, dialog::ControlId control, int notification) override;

  // The list index of the country with telephone code `code`.
  int index_of_code(std::int32_t code) const;

 private:
  void select_os_country(dialog::DialogView& view);
  void show_code_of_choice(dialog::DialogView& view);
  void accept(dialog::DialogView& view);
  std::int32_t os_country_code();
  // The telephone code of list index `index`, -1 when it names no country.
  std::int32_t code_at(std::int32_t index) const;

  core::Panel& panel_;
  std::vector<std::string> names_;
};

}  // namespace zel::tuning
