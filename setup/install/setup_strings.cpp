/*
 * Fills format texts character by character without any printf call.
 */
#include "setup/install/setup_strings.h"

namespace zel::setup {

std::string format_text(std::string_view format, std::initializer_list<std::string_view> arguments) {
  std::string out;
  auto next = arguments.begin();
  for (std::size_t i = 0; i < format.size(); ++i) {
    // Example: "%s and %s: 100%%" with {"A"} gives "A and : 100%"; a lone trailing "%" is copied
    // as it is.
    if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's') {
      if (next != arguments.end()) out += *next++;
      ++i;
    } else if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '%') {
      out += '%';
      ++i;
    } else {
      out += format[i];
    }
  }
  return out;
}

}  // namespace zel::setup
