/*
 * Maps Setup's registry requests onto the Win32 registry API: each method opens the key with only
 * the access it needs through OpenKey, which closes it when the call returns, so no handle
 * outlives a call.
 */
#include "setup/platform/win32/win32_registry.h"

#include <windows.h>

#include <string>

namespace zel::setup::win32 {
namespace {

HKEY root_key(RegRoot root) {
  switch (root) {
    case RegRoot::kClassesRoot: return HKEY_CLASSES_ROOT;
    case RegRoot::kCurrentUser: return HKEY_CURRENT_USER;
    case RegRoot::kLocalMachine: return HKEY_LOCAL_MACHINE;
    case RegRoot::kUsers: return HKEY_USERS;
  }
  // Reached only for a value outside the enumerators.
  return HKEY_LOCAL_MACHINE;
}

// A key opened for one call, closed when the call ends.
class OpenKey {
 public:
  OpenKey(RegRoot root, std::string_view path, REGSAM access) {
    // A failed open leaves key_ null, which operator bool reports.
    if (RegOpenKeyExA(root_key(root), std::string(path).c_str(), 0, access, &key_) != ERROR_SUCCESS) key_ = nullptr;
  }
  ~OpenKey() {
    if (key_) RegCloseKey(key_);
  }
  // Not copyable, so the handle is closed exactly once.
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;

  explicit operator bool() const { return key_ != nullptr; }
  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

}  // namespace

bool Win32Registry::create_key(RegRoot root, std::string_view path) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(root_key(root), std::string(path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                      nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  // The key is only created or confirmed; it is closed at once.
  RegCloseKey(key);
  return true;
}

bool Win32Registry::open_key(RegRoot root, std::string_view path) {
  // Only tests that the key opens with full access; the handle is closed again.
  return static_cast<bool>(OpenKey(root, path, KEY_ALL_ACCESS));
}

bool Win32Registry::set_value(RegRoot root, std::string_view path, std::string_view name, const RegValue& value) {
  const OpenKey key(root, path, KEY_SET_VALUE);
  return key && RegSetValueExA(key.get(), std::string(name).c_str(), 0, value.type,
                               reinterpret_cast<const BYTE*>(value.data.data()),
                               static_cast<DWORD>(value.data.size())) == ERROR_SUCCESS;
}

std::optional<RegValue> Win32Registry::read_value(RegRoot root, std::string_view path, std::string_view name,
                                                  std::size_t buffer_size) {
  const OpenKey key(root, path, KEY_QUERY_VALUE);
  if (!key) return std::nullopt;
  // A value larger than buffer_size fails the query and gives nothing.
  std::string buffer(buffer_size, '\0');
  DWORD type = 0;
  DWORD size = static_cast<DWORD>(buffer.size());
  if (RegQueryValueExA(key.get(), std::string(name).c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()),
                       &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  // size now holds the bytes written, e.g. 4 for the REG_SZ "abc" with its null, so the buffer is
  // cut to that.
  buffer.resize(size);
  return RegValue{type, buffer};
}

std::optional<std::string> Win32Registry::subkey_name(RegRoot root, std::string_view path, std::uint32_t index) {
  const OpenKey key(root, path, KEY_ENUMERATE_SUB_KEYS);
  if (!key) return std::nullopt;
  char name[256];
  // Goes in as the buffer's size and comes back as the name's length without its null.
  DWORD length = sizeof name;
  // An index past the last subkey fails, so callers step 0, 1, 2 until nothing comes back.
  if (RegEnumKeyExA(key.get(), index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return std::string(name, length);
}

bool Win32Registry::delete_key(RegRoot root, std::string_view path) {
  return RegDeleteKeyA(root_key(root), std::string(path).c_str()) == ERROR_SUCCESS;
}

bool Win32Registry::delete_value(RegRoot root, std::string_view path, std::string_view name) {
  const OpenKey key(root, path, KEY_SET_VALUE);
  return key && RegDeleteValueA(key.get(), std::string(name).c_str()) == ERROR_SUCCESS;
}

bool Win32Registry::grant_everyone_full_access(RegRoot root, std::string_view path) {
  const OpenKey key(root, path, WRITE_DAC);
  SECURITY_DESCRIPTOR descriptor;
  // A present but null DACL grants every user full access; the key is opened with only WRITE_DAC
  // to replace it.
  return key && InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) &&
         SetSecurityDescriptorDacl(&descriptor, TRUE, nullptr, FALSE) &&
         RegSetKeySecurity(key.get(), DACL_SECURITY_INFORMATION, &descriptor) == ERROR_SUCCESS;
}

}  // namespace zel::setup::win32
