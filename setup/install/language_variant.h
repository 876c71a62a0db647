#pragma once
// The language variants of the "VEDEDAR.EN_" source: a row with that source
// name copies the variant of the system's language instead, falling back to
// the English one when the variant cannot be read.
#include <string_view>

#include "setup/platform/system_info.h"

namespace zel::setup {

inline constexpr std::string_view kVariantSource = "VEDEDAR.EN_";

// Chinese (4) with sub-language 8 "VEDEDAR.BG_", 16 "VEDEDAR.EN_", any other
// "VEDEDAR.CH_"; German (7) "VEDEDAR.GE_"; Russian (25) "VEDEDAR.RU_"; any
// other language "VEDEDAR.EN_".
std::string_view language_variant(FileLanguage language);

}  // namespace zel::setup
