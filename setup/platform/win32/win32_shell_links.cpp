/*
 * Saves a shortcut by creating the shell link object, setting its target, description, hot key and
 * working folder, and saving it through IPersistFile under a wide-character path.
 */
#include "setup/platform/win32/win32_shell_links.h"

#include <windows.h>
#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>

#include <string>

namespace zel::setup::win32 {
namespace {

// Releases a COM interface when the call ends.
template <class Interface>
struct Released {
  Interface* p = nullptr;
  ~Released() {
    if (p) p->Release();
  }
};

}  // namespace

bool Win32ShellLinks::save_shortcut(const Shortcut& shortcut, std::string_view link_path) {
  // S_FALSE for an already initialised thread also succeeds and is balanced below.
  const HRESULT com = CoInitialize(nullptr);
  bool saved = false;
  {
    // Inside a block so both interfaces are released before CoUninitialize.
    Released<IShellLinkA> link;
    Released<IPersistFile> file;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                   reinterpret_cast<void**>(&link.p)))) {
      // The setters' results are ignored; only the save decides the result.
      link.p->SetPath(shortcut.target.c_str());
      link.p->SetDescription(shortcut.description.c_str());
      link.p->SetHotkey(shortcut.hot_key);
      link.p->SetWorkingDirectory(shortcut.working_folder.c_str());
      const std::string path(link_path);
      const int wide_length = MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, nullptr, 0);
      // The length includes the null; a failed count still leaves room for an empty string.
      std::wstring wide(static_cast<std::size_t>(wide_length > 0 ? wide_length : 1), L'\0');
      MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide.data(), wide_length);
      saved = SUCCEEDED(link.p->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.p))) &&
              SUCCEEDED(file.p->Save(wide.c_str(), TRUE));
    }
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return saved;
}

}  // namespace zel::setup::win32
