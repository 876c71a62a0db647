// A DirectShow filter's stand-in: it holds no filter, but registers and
// unregisters itself as regsvr32 asks, so that what Setup registered can be
// checked. Registration is the value <file name> = <full path> under
// HKEY_CURRENT_USER\Software\Zentavio\Filter stand-ins.
#include <windows.h>

#include <cstring>

namespace {

constexpr char kRegistrationKey[] = "Software\\Zentavio\\Filter stand-ins";

HMODULE g_module = nullptr;

// This DLL's full path and its file name within it.
bool own_path(char (&path)[MAX_PATH], const char*& name) {
  const DWORD length = GetModuleFileNameA(g_module, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return false;
  const char* slash = std::strrchr(path, '\\');
  name = slash ? slash + 1 : path;
  return true;
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) g_module = instance;
  return TRUE;
}

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllRegisterServer() {
  char path[MAX_PATH];
  const char* name = nullptr;
  HKEY key = nullptr;
  if (!own_path(path, name) || RegCreateKeyExA(HKEY_CURRENT_USER, kRegistrationKey, 0, nullptr, 0, KEY_SET_VALUE,
                                               nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return E_FAIL;
  }
  const LONG set = RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(path),
                                  static_cast<DWORD>(std::strlen(path) + 1));
  RegCloseKey(key);
  return set == ERROR_SUCCESS ? S_OK : E_FAIL;
}

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllUnregisterServer() {
  char path[MAX_PATH];
  const char* name = nullptr;
  HKEY key = nullptr;
  if (!own_path(path, name)) return E_FAIL;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kRegistrationKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return S_OK;
  RegDeleteValueA(key, name);
  RegCloseKey(key);
  return S_OK;
}
