#pragma once
// Setup's string table, in the language the platform's resource loader
// picks for the user.
#include <cstdint>
#include <string>

namespace zel::setup {

class ResourceStrings {
 public:
  virtual ~ResourceStrings() = default;
  // LoadStringA: the string, or empty when there is none with this id.
  virtual std::string load(std::uint32_t id) = 0;
};

}  // namespace zel::setup
