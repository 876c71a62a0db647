#pragma once
// The registry, addressed by predefined root and key path.
//
// Contract: names match without regard to case. Every call opens what it
// needs and closes it again before it returns; nothing stays open between
// calls. A call that fails changes nothing.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zel::setup {

// The predefined keys, with their Windows numbers.
enum class RegRoot : std::uint32_t {
  kClassesRoot = 0x80000000u,
  kCurrentUser = 0x80000001u,
  kLocalMachine = 0x80000002u,
  kUsers = 0x80000003u,
};

namespace reg_type {
inline constexpr std::uint32_t kNone = 0;
inline constexpr std::uint32_t kString = 1;  // REG_SZ
inline constexpr std::uint32_t kDword = 4;   // REG_DWORD, little-endian
}  // namespace reg_type

// A value's type and its bytes exactly as stored (a text written without its
// terminating zero is stored without it).
struct RegValue {
  std::uint32_t type = reg_type::kNone;
  std::string data;

  static RegValue text(std::string_view s) { return {reg_type::kString, std::string(s)}; }
  static RegValue dword(std::uint32_t n);
  friend bool operator==(const RegValue&, const RegValue&) = default;
};

inline RegValue RegValue::dword(std::uint32_t n) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<char>((n >> (8 * i)) & 0xFFu);
  return {reg_type::kDword, bytes};
}

class Registry {
 public:
  virtual ~Registry() = default;

  // RegCreateKeyExA with full access, non-volatile: opens the key, making it
  // and any missing parent first.
  virtual bool create_key(RegRoot root, std::string_view path) = 0;
  // RegOpenKeyExA with full access.
  virtual bool open_key(RegRoot root, std::string_view path) = 0;
  // RegSetValueExA on an existing key.
  virtual bool set_value(RegRoot root, std::string_view path, std::string_view name, const RegValue& value) = 0;
  // RegQueryValueExA into a buffer of `buffer_size` bytes: nothing when the
  // key or value is missing or the data does not fit.
  virtual std::optional<RegValue> read_value(RegRoot root, std::string_view path, std::string_view name,
                                             std::size_t buffer_size) = 0;
  // RegEnumKeyExA: the name of subkey number `index` (at most 255
  // characters), or nothing when the key cannot be opened or has no such
  // subkey.
  virtual std::optional<std::string> subkey_name(RegRoot root, std::string_view path, std::uint32_t index) = 0;
  // RegDeleteKeyA: fails for a key that has subkeys, and for a key whose
  // security keeps this process from deleting it.
  virtual bool delete_key(RegRoot root, std::string_view path) = 0;
  virtual bool delete_value(RegRoot root, std::string_view path, std::string_view name) = 0;
  // RegSetKeySecurity with a present, null access list: everyone may do
  // everything with the key from now on.
  virtual bool grant_everyone_full_access(RegRoot root, std::string_view path) = 0;
};

// The text of a value read with the usual contract (open, read at most
// `buffer_size` bytes, close): the data up to its first zero byte, or nothing
// when the read fails.
std::optional<std::string> read_registry_text(Registry& registry, RegRoot root, std::string_view path,
                                              std::string_view name, std::size_t buffer_size = 255);

}  // namespace zel::setup
