#pragma once
// The names Setup puts into paths, texts, links and groups.
#include <string_view>

namespace zel::setup {

inline constexpr std::string_view kProductName = "Tessaro";
inline constexpr std::string_view kCompanyShortName = "Zentavio";
// The licensor the agreement names: in full first, then in capitals.
inline constexpr std::string_view kCompanyFullName = "Morvane Labs Inc.";
inline constexpr std::string_view kCompanyCapitals = "MORVANE";
// The desktop shortcut's file, desktop folder + "\" + this.
inline constexpr std::string_view kShortcutFileName = "Tessaro.lnk";
// The caption of Setup's own message boxes.
inline constexpr std::string_view kSetupCaption = "Setup";

}  // namespace zel::setup
