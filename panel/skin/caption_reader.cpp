/*
 * Fills the skin layout with caption texts through read_key, using the active skin set.
 * read_captions reads every row of kCaptions and then the country names in one pass. The other
 * functions read a single text on demand for callers that need it outside a full reload.
 */
#include "panel/skin/caption_reader.h"

#include <string>

namespace zel::skin {

void read_captions(ProfileStore& file, SkinLayout& layout) {
  for (const CaptionRow& row : kCaptions) {
    // The slot is chosen by row.id rather than by loop position, so each text lands in its own
    // enumerator's slot.
    layout.captions[static_cast<std::size_t>(row.id)] =
        read_key(file, row.section, row.key, layout.skin_set);
  }
  for (int number = 1; number <= kCountryNameCount; ++number) {
    // Country number 1 is stored at index 0, and number 244 at index 243.
    layout.country_names[static_cast<std::size_t>(number - 1)] =
        read_country_name(file, number, layout.skin_set);
  }
}

std::string read_country_name(ProfileStore& file, int number, std::int32_t skin_set) {
  const std::string name = country_key(number);
  // The TextKey is built on the spot with an empty fallback, so an absent country key reads as
  // empty text.
  return read_key(file, Section::kButtons, TextKey{name, "", kCountryNameMaxLength}, skin_set);
}

std::string read_caption(ProfileStore& file, Caption id, std::int32_t skin_set) {
  // The row is found by position, which relies on kCaptions being in enumerator order.
  const CaptionRow& row = kCaptions[static_cast<std::size_t>(id)];
  return read_key(file, row.section, row.key, skin_set);
}

void read_channel_button_captions(ProfileStore& file, std::int32_t skin_set, bool frequency,
                                  SkinLayout& layout) {
  // With frequency false, the keys are the button table's own CHDOWN and CHUP captions. Calling
  // again with false therefore puts the channel tooltips back after FM.
  const TextKey& down = frequency ? kFreqDownCaption : kButtons[button::kChDown].caption;
  const TextKey& up = frequency ? kFreqUpCaption : kButtons[button::kChUp].caption;
  layout.buttons[button::kChDown].caption = read_key(file, Section::kButtons, down, skin_set);
  layout.buttons[button::kChUp].caption = read_key(file, Section::kButtons, up, skin_set);
}

}  // namespace zel::skin
