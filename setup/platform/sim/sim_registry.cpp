/*
 * Keeps each root as a tree of Key nodes owned through unique_ptr, with subkeys and values in maps
 * keyed by the lower-cased name and the made spelling stored beside it, so lookups ignore case
 * while dump and enumeration show names as made. find() walks existing keys only, make() creates
 * missing ones, and writes_refused() checks the root and each existing key along the path. The
 * Registry overrides use these to answer with the platform's failures; the test set-up calls make
 * keys freely and ignore the fault flags.
 */
#include "setup/platform/sim/sim_registry.h"

#include <cstdio>
#include <iterator>
#include <vector>

#include "setup/platform/names.h"

namespace zel::setup::sim {
namespace {

// Empty names from doubled, leading or trailing backslashes are skipped, so "\SOFTWARE\\X\" gives
// SOFTWARE and X; an empty path gives no names, meaning the root itself.
std::vector<std::string> names_of(std::string_view path) {
  std::vector<std::string> names;
  std::string name;
  for (char c : path) {
    if (c == '\\') {
      if (!name.empty()) names.push_back(name);
      name.clear();
    } else {
      name += c;
    }
  }
  if (!name.empty()) names.push_back(name);
  return names;
}

// Strings are quoted with zero bytes shown as \0 and quotes escaped; a four-byte REG_DWORD is
// shown as a number; any other type or size falls back to its type number and hex bytes.
std::string shown(const RegValue& value) {
  std::string out;
  char buf[16];
  if (value.type == reg_type::kString) {
    out = "REG_SZ \"";
    for (char c : value.data) {
      if (c == '\0') {
        out += "\\0";
      } else {
        if (c == '"') out += '\\';
        out += c;
      }
    }
    return out + "\"";
  }
  if (value.type == reg_type::kDword && value.data.size() == 4) {
    std::uint32_t n = 0;
    // Little-endian: bytes 01 00 00 00 give 0x00000001.
    for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(value.data[static_cast<std::size_t>(i)]);
    std::snprintf(buf, sizeof buf, "0x%08X", n);
    return std::string("REG_DWORD ") + buf;
  }
  std::snprintf(buf, sizeof buf, "type %u", value.type);
  out = buf;
  for (unsigned char c : value.data) {
    std::snprintf(buf, sizeof buf, " %02X", c);
    out += buf;
  }
  return out;
}

}  // namespace

struct SimRegistry::Key {
  std::string name;
  std::map<std::string, std::unique_ptr<Key>> subkeys;  // by lower-case name
  std::map<std::string, std::pair<std::string, RegValue>> values;
  bool locked = false;
  bool undeletable = false;
  bool refuses_writes = false;

  void dump(const std::string& path, std::string& out) const {
    // A key is printed when it holds values or is a leaf, so an empty intermediate key shows only
    // through its children's paths.
    if (!values.empty() || subkeys.empty()) {
      out += path + "\n";
      for (const auto& [unused, named] : values) out += "  " + named.first + " = " + shown(named.second) + "\n";
    }
    for (const auto& [unused, key] : subkeys) key->dump(path + "\\" + key->name, out);
  }
};

std::string_view root_name(RegRoot root) {
  switch (root) {
    case RegRoot::kClassesRoot: return "HKCR";
    case RegRoot::kCurrentUser: return "HKCU";
    case RegRoot::kLocalMachine: return "HKLM";
    case RegRoot::kUsers: return "HKU";
  }
  // Reached only for a value outside the four enumerators.
  return "?";
}

SimRegistry::SimRegistry() {
  // All four roots exist from the start, so roots_.at() in make, writes_refused and delete_key
  // finds each of them.
  for (RegRoot root : {RegRoot::kClassesRoot, RegRoot::kCurrentUser, RegRoot::kLocalMachine, RegRoot::kUsers}) {
    roots_[root] = std::make_unique<Key>();
  }
}

SimRegistry::~SimRegistry() = default;

SimRegistry::Key* SimRegistry::find(RegRoot root, std::string_view path) const {
  const auto it = roots_.find(root);
  if (it == roots_.end()) return nullptr;
  Key* key = it->second.get();
  for (const std::string& name : names_of(path)) {
    const auto sub = key->subkeys.find(lower_case(name));
    if (sub == key->subkeys.end()) return nullptr;
    key = sub->second.get();
  }
  return key;
}

SimRegistry::Key* SimRegistry::make(RegRoot root, std::string_view path) {
  Key* key = roots_.at(root).get();
  for (const std::string& name : names_of(path)) {
    std::unique_ptr<Key>& sub = key->subkeys[lower_case(name)];
    if (!sub) {
      sub = std::make_unique<Key>();
      sub->name = name;
    }
    key = sub.get();
  }
  return key;
}

bool SimRegistry::writes_refused(RegRoot root, std::string_view path) const {
  const Key* key = roots_.at(root).get();
  if (key->refuses_writes) return true;
  for (const std::string& name : names_of(path)) {
    const auto sub = key->subkeys.find(lower_case(name));
    // A missing key ends the walk: no flag can lie below it, and the flags of the keys above were
    // already checked.
    if (sub == key->subkeys.end()) return false;
    key = sub->second.get();
    if (key->refuses_writes) return true;
  }
  return false;
}

void SimRegistry::put(RegRoot root, std::string_view path, std::string_view name, const RegValue& value) {
  make(root, path)->values[lower_case(name)] = {std::string(name), value};
}

void SimRegistry::put_key(RegRoot root, std::string_view path) { make(root, path); }
void SimRegistry::protect(RegRoot root, std::string_view path) { make(root, path)->locked = true; }
void SimRegistry::make_undeletable(RegRoot root, std::string_view path) { make(root, path)->undeletable = true; }
void SimRegistry::refuse_writes(RegRoot root, std::string_view path) { make(root, path)->refuses_writes = true; }

bool SimRegistry::has_key(RegRoot root, std::string_view path) const { return find(root, path) != nullptr; }

std::string SimRegistry::dump() const {
  std::string out;
  for (const auto& [root, key] : roots_) {
    for (const auto& [unused, sub] : key->subkeys) sub->dump(std::string(root_name(root)) + "\\" + sub->name, out);
  }
  return out;
}

bool SimRegistry::create_key(RegRoot root, std::string_view path) {
  // Checked before make(), so a refused create adds no keys at all.
  if (writes_refused(root, path)) return false;
  make(root, path);
  return true;
}

// Full access includes the right to delete, which a protected key refuses.
bool SimRegistry::open_key(RegRoot root, std::string_view path) {
  const Key* key = find(root, path);
  return key && !key->locked;
}

bool SimRegistry::set_value(RegRoot root, std::string_view path, std::string_view name, const RegValue& value) {
  Key* key = find(root, path);
  // The key must already exist; unlike put(), set_value creates nothing.
  if (!key || writes_refused(root, path)) return false;
  key->values[lower_case(name)] = {std::string(name), value};
  return true;
}

std::optional<RegValue> SimRegistry::read_value(RegRoot root, std::string_view path, std::string_view name,
                                                std::size_t buffer_size) {
  const Key* key = find(root, path);
  if (!key) return std::nullopt;
  const auto it = key->values.find(lower_case(name));
  if (it == key->values.end()) return std::nullopt;
  RegValue value = it->second.second;
  // The platform hands out a text with its terminating zero, which must fit
  // as well, when the stored data lacks one.
  const bool adds_zero = value.type == reg_type::kString && (value.data.empty() || value.data.back() != '\0');
  // Example: a stored "abc" without a zero needs 4 bytes, so a buffer_size of 3 fails, while a
  // stored "abc\0" fits in 4.
  if (value.data.size() + (adds_zero ? 1 : 0) > buffer_size) return std::nullopt;
  return value;
}

std::optional<std::string> SimRegistry::subkey_name(RegRoot root, std::string_view path, std::uint32_t index) {
  const Key* key = find(root, path);
  // The index follows the map's lower-case name order, not creation order.
  if (!key || index >= key->subkeys.size()) return std::nullopt;
  auto it = key->subkeys.begin();
  std::advance(it, index);
  return it->second->name;
}

bool SimRegistry::delete_key(RegRoot root, std::string_view path) {
  std::vector<std::string> names = names_of(path);
  // An empty path names a root, which is never deleted.
  if (names.empty()) return false;
  const std::string last = lower_case(names.back());
  names.pop_back();
  Key* parent = roots_.at(root).get();
  for (const std::string& name : names) {
    const auto sub = parent->subkeys.find(lower_case(name));
    if (sub == parent->subkeys.end()) return false;
    parent = sub->second.get();
  }
  const auto it = parent->subkeys.find(last);
  if (it == parent->subkeys.end()) return false;
  const Key& key = *it->second;
  // Only a key without subkeys is deleted; its values do not stop it, and its refuses_writes flag
  // is not checked here.
  if (!key.subkeys.empty() || key.locked || key.undeletable) return false;
  parent->subkeys.erase(it);
  return true;
}

bool SimRegistry::delete_value(RegRoot root, std::string_view path, std::string_view name) {
  Key* key = find(root, path);
  // erase returns 0 for a missing value, so deleting it fails.
  return key && !writes_refused(root, path) && key->values.erase(lower_case(name)) != 0;
}

bool SimRegistry::grant_everyone_full_access(RegRoot root, std::string_view path) {
  Key* key = find(root, path);
  if (!key) return false;
  // Only clears the lock; undeletable and refuses_writes stay as set.
  key->locked = false;
  return true;
}

}  // namespace zel::setup::sim
