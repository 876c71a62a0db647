/*
 * Reads a registry value and cuts its data at the first zero byte, so text stored with or without
 * its terminator gives the same string; "abc\0" gives "abc".
 */
#include "setup/platform/registry.h"

namespace zel::setup {

std::optional<std::string> read_registry_text(Registry& registry, RegRoot root, std::string_view path,
                                              std::string_view name, std::size_t buffer_size) {
  std::optional<RegValue> value = registry.read_value(root, path, name, buffer_size);
  if (!value) return std::nullopt;
  std::string& text = value->data;
  if (const std::size_t end = text.find('\0'); end != std::string::npos) text.resize(end);
  return std::move(text);
}

}  // namespace zel::setup
