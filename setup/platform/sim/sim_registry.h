#pragma once
// The registry of the simulated machine: four trees of keys (the predefined
// roots, with no aliasing between them), names matched without regard to
// case, each key and value keeping the spelling it was made with.
//
// Faults: a protected key refuses deletion, and opening with full access,
// until its security is opened (grant_everyone_full_access), as keys a
// driver's setup locks do; an
// undeletable key refuses deletion whatever its security; under a key that
// refuses writes no key can be created and no value set.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "setup/platform/registry.h"

namespace zel::setup::sim {

class SimRegistry final : public Registry {
 public:
  SimRegistry();
  ~SimRegistry() override;

  // Test set-up.
  void put(RegRoot root, std::string_view path, std::string_view name, const RegValue& value);
  void put_key(RegRoot root, std::string_view path);
  void protect(RegRoot root, std::string_view path);
  void make_undeletable(RegRoot root, std::string_view path);
  void refuse_writes(RegRoot root, std::string_view path);

  bool has_key(RegRoot root, std::string_view path) const;
  // The whole registry, one root after the other: each key that holds values
  // or has no subkeys as its full path ("HKLM\SOFTWARE\..."), followed by its
  // values, one a line: ZTRemote = REG_SZ "C:\WINDOWS\system32\remote.exe"
  // (a quote in the text as \", a zero byte as \0), REG_DWORD as 0x%08X;
  // keys and values in name order.
  std::string dump() const;

  bool create_key(RegRoot root, std::string_view path) override;
  bool open_key(RegRoot root, std::string_view path) override;
  bool set_value(RegRoot root, std::string_view path, std::string_view name, const RegValue& value) override;
  std::optional<RegValue> read_value(RegRoot root, std::string_view path, std::string_view name,
                                     std::size_t buffer_size) override;
  std::optional<std::string> subkey_name(RegRoot root, std::string_view path, std::uint32_t index) override;
  bool delete_key(RegRoot root, std::string_view path) override;
  bool delete_value(RegRoot root, std::string_view path, std::string_view name) override;
  bool grant_everyone_full_access(RegRoot root, std::string_view path) override;

 private:
  struct Key;
  Key* find(RegRoot root, std::string_view path) const;
  Key* make(RegRoot root, std::string_view path);
  bool writes_refused(RegRoot root, std::string_view path) const;

  std::map<RegRoot, std::unique_ptr<Key>> roots_;
};

// "HKLM", "HKCU", "HKCR", "HKU".
std::string_view root_name(RegRoot root);

}  // namespace zel::setup::sim
