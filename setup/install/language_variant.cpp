/*
 * Maps a file's primary and sub-language to the variant source file name.
 */
#include "setup/install/language_variant.h"

namespace zel::setup {
namespace {

constexpr std::uint32_t kChinese = 4;
constexpr std::uint32_t kGerman = 7;
constexpr std::uint32_t kRussian = 25;

}  // namespace

std::string_view language_variant(FileLanguage language) {
  switch (language.primary) {
    case kChinese:
      if (language.sub_language == 8) return "VEDEDAR.BG_";
      // Sub-language 16 is the one Chinese case that keeps the English source, e.g. {4, 16} gives
      // "VEDEDAR.EN_".
      if (language.sub_language == 16) return kVariantSource;
      return "VEDEDAR.CH_";
    case kGerman: return "VEDEDAR.GE_";
    case kRussian: return "VEDEDAR.RU_";
    default: return kVariantSource;
  }
}

}  // namespace zel::setup
