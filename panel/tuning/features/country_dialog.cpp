/*
 * Runs the first-start country dialog: on_init fills captions and the skin's country names and
 * preselects the operating system's country, on_command switches between auto-detect and manual
 * choice, and accept writes the chosen country's code, name and tuning limits before ending the
 * dialog. Codes for list indexes come from the tuner-data library through code_at, which gives -1
 * with no library or no country at that index; names_ holds the names in list order so accept can
 * store the chosen text.
 */
#include "panel/tuning/features/country_dialog.h"

#include <charconv>

#include "panel/skin/caption_reader.h"
#include "panel/skin/layout_reader.h"
#include "panel/tuning/settings_keys.h"

namespace zel::tuning {

namespace ids = country_dialog;
using dialog::DialogView;

namespace {

// The standard ids whose countries get the NTSC-style frequency range.
bool narrow_range(std::int32_t standard) {
  // Standards 9 and 10 get the narrow range here yet, being above 3, are stored as PAL in accept.
  return standard == 1 || standard == 2 || standard == 3 || standard == 9 || standard == 10;
}

// Like GetPrivateProfileInt and atoi: the leading number, 0 for none.
std::int32_t leading_number(const std::string& text) {
  // Only spaces are skipped, and from_chars leaves value unchanged when no digits follow, so "
  // 49x" gives 49 while "x" and "+5" give 0.
  std::int32_t value = 0;
  const char* first = text.data();
  while (first != text.data() + text.size() && *first == ' ') ++first;
  std::from_chars(first, text.data() + text.size(), value);
  return value;
}

}  // namespace

void CountryDialog::on_init(DialogView& view) {
  ProfileStore& skin_file = panel_.skin_file();
  const std::int32_t set = skin::read_skin_set(skin_file);
  const auto caption = [&](int control, skin::Caption id) {
    view.set_text(control, skin::read_caption(skin_file, id, set));
  };
  caption(ids::kGroup, skin::Caption::kIdcCounCode);
  caption(ids::kAutoDetect, skin::Caption::kIdcRadio1);
  caption(ids::kSelect, skin::Caption::kIdcRadio2);
  caption(ids::kCodeLabel, skin::Caption::kIdcCode);
  caption(dialog::kIdOk, skin::Caption::kIdOkCountry);
  const platform::Size screen = panel_.platform().windows.screen_size();
  view.place_topmost(screen.width / 2 - ids::kLeftOfCentre, screen.height / 2 - ids::kAboveCentre);

  view.set_checked(ids::kAutoDetect, true);
  view.set_checked(ids::kSelect, false);
  view.enable(ids::kList, false);
  // names_ is rebuilt with the list, so list index 0 holds country name 1 and names_[i] matches
  // list entry i.
  names_.clear();
  view.clear_items(ids::kList);
  for (int number = 1; number <= skin::kCountryNameCount; ++number) {
    names_.push_back(skin::read_country_name(skin_file, number, set));
    view.add_item(ids::kList, names_.back());
  }
  select_os_country(view);
}

void CountryDialog::on_command(DialogView& view, dialog::ControlId control, int notification) {
  if (control == ids::kList) {
    if (notification == dialog::notify::kSelectionChange) show_code_of_choice(view);
    return;
  }
  if (notification != dialog::notify::kClicked) return;
  switch (control) {
    case ids::kAutoDetect:
      select_os_country(view);
      view.enable(ids::kList, false);
      break;
    case ids::kSelect:
      view.enable(ids::kList, true);
      break;
    case dialog::kIdOk:
      accept(view);
      break;
    default:  // Cancel included: the country has to be chosen
      break;
  }
}

std::int32_t CountryDialog::os_country_code() {
  return settings::read(panel_.win_ini(), settings::win_ini::kCountry);
}

std::int32_t CountryDialog::code_at(std::int32_t index) const {
  const TunerLibrary* tuner = panel_.tuner();
  const std::optional<CountryInfo> info = tuner ? tuner->country(index) : std::nullopt;
  return info ? info->code : -1;
}

int CountryDialog::index_of_code(std::int32_t code) const {
  // Codes 1 and 7 get fixed indexes without asking the library.
  if (code == 1) return ids::kUsaIndex;
  if (code == 7) return ids::kRussiaIndex;
  const std::int32_t count = panel_.state().countryCount;
  std::int32_t index = 0;
  while (index <= count && code_at(index) != code) ++index;
  return index;
}

void CountryDialog::select_os_country(DialogView& view) {
  const std::int32_t code = os_country_code();
  view.set_text(ids::kCode, std::to_string(code));
  const int index = index_of_code(code);
  view.select_item(ids::kList, index);
  // DefCodePos stores the selected index whether or not the code was found.
  settings::write(panel_.settings(), settings::hovra::kDefCodePos, index);
}

// An entry that names no country (the list's blank tail) leaves the code as
// it was: a code of -1 stored as the country would stop the panel asking and
// match nothing.
void CountryDialog::show_code_of_choice(DialogView& view) {
  const std::int32_t code = code_at(view.selected_item(ids::kList));
  if (code != -1) view.set_text(ids::kCode, std::to_string(code));
}

void CountryDialog::accept(DialogView& view) {
  ProfileStore& file = panel_.settings();
  const std::string code_text = view.text(ids::kCode);
  settings::write(file, settings::hovra::kCountryCode, code_text);
  // The code text is stored as shown while the search uses its leading number, so "49 " is stored
  // with its space and searched as 49.
  const std::int32_t code = leading_number(code_text);
  settings::write(file, settings::hovra::kDefaultCountry, os_country_code());
  const int chosen = view.selected_item(ids::kList);
  settings::write(file, settings::hovra::kCodePos, chosen);
  // A selection of -1 or one past names_ stores an empty DEFAULTNAME instead of reading outside
  // names_.
  const bool named = chosen >= 0 && chosen < static_cast<int>(names_.size());
  settings::write(file, settings::hovra::kDefaultName, named ? names_[static_cast<std::size_t>(chosen)] : "");

  const std::int32_t count = panel_.state().countryCount;
  std::int32_t index = 0;
  while (index < count && code_at(index) != code) ++index;
  // No match leaves index at count, which falls back to the last country: a count of 200 gives
  // index 199.
  if (index == count) index = count - 1;
  const TunerLibrary* tuner = panel_.tuner();
  const std::optional<CountryInfo> country = tuner ? tuner->country(index) : std::nullopt;
  // Without a library or a country the standard is 0, which writes the wide range and NTSC.
  const std::int32_t standard = country ? country->standard : 0;

  const bool narrow = narrow_range(standard);
  settings::write(file, settings::hovra::kMaxFreq, narrow ? "801250000" : "863250000");
  settings::write(file, settings::hovra::kMinFreq, narrow ? "55250000" : "45000000");
  settings::write(file, settings::hovra::kRange, narrow ? "5000000" : "3000000");
  settings::write(file, settings::vorne::kAnalogStandard, standard > 3 ? "PAL" : "NTSC");
  settings::write(file, settings::kVideoStandard, standard);
  settings::write(file, settings::kAudioFormat, "2");
  // Band limits are written only for bands the library reports, so otherwise the stored ranges
  // stay as they were.
  if (tuner) {
    if (const std::optional<BandLimits> air = tuner->band_limits(index, Band::kAir)) {
      settings::write(file, settings::hovra::kMaxAir, air->last);
      settings::write(file, settings::hovra::kMinAir, air->first);
    }
    if (const std::optional<BandLimits> cable = tuner->band_limits(index, Band::kCable)) {
      settings::write(file, settings::hovra::kMaxCable, cable->last);
      settings::write(file, settings::hovra::kMinCable, cable->first);
    }
  }
  view.end(dialog::kIdOk);
}

}  // namespace zel::tuning
