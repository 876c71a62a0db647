#pragma once
// File, key and value names compare without regard to case (ASCII), as the
// platform compares them.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace zel::setup {

inline std::string lower_case(std::string_view name) {
  std::string out(name);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

inline bool same_name(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace zel::setup
