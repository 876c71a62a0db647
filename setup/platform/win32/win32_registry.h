/*
 * Declares the Win32 Registry, where every operation names its root and path and opens the key
 * anew instead of keeping handles.
 */
#pragma once
// The registry through RegCreateKeyExA and friends; each call opens and
// closes its key.
#include "setup/platform/registry.h"

namespace zel::setup::win32 {

class Win32Registry final : public Registry {
 public:
  bool create_key(RegRoot root, std::string_view path) override;
  bool open_key(RegRoot root, std::string_view path) override;
  bool set_value(RegRoot root, std::string_view path, std::string_view name, const RegValue& value) override;
  // buffer_size bounds the value read; larger values give nothing.
  std::optional<RegValue> read_value(RegRoot root, std::string_view path, std::string_view name,
                                     std::size_t buffer_size) override;
  // One subkey's name, chosen by its index under the key.
  std::optional<std::string> subkey_name(RegRoot root, std::string_view path, std::uint32_t index) override;
  bool delete_key(RegRoot root, std::string_view path) override;
  bool delete_value(RegRoot root, std::string_view path, std::string_view name) override;
  bool grant_everyone_full_access(RegRoot root, std::string_view path) override;
};

}  // namespace zel::setup::win32
