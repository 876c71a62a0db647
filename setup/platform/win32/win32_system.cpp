/*
 * Implements the process, message box, power, system information and string services with single
 * Win32 calls, converting strings and fixed buffers at the boundary; no state is kept between
 * calls.
 */
#include "setup/platform/win32/win32_system.h"

#include <mmsystem.h>
#include <winver.h>

#include <string>
#include <vector>

namespace zel::setup::win32 {
namespace {

template <class Get>
std::string folder(Get&& get) {
  char buffer[MAX_PATH] = "";
  const UINT length = get(buffer, static_cast<UINT>(sizeof buffer));
  // Zero means failure and a length of the buffer's size or more means the folder did not fit;
  // both give an empty string.
  return length > 0 && length < sizeof buffer ? std::string(buffer, length) : std::string();
}

}  // namespace

std::uint32_t Win32Processes::win_exec(std::string_view command_line, ShowCommand show) {
  // WinExec's own result is passed back unchanged.
  return WinExec(std::string(command_line).c_str(), static_cast<UINT>(show));
}

Answer Win32MessageBoxes::show(const MessageBoxRequest& request) {
  return static_cast<Answer>(MessageBoxA(owner_, request.text.c_str(), request.caption.c_str(), request.style));
}

bool Win32Power::reboot() { return ExitWindowsEx(EWX_REBOOT, 0) != 0; }

bool Win32Power::enable_shutdown_privilege() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) return false;
  TOKEN_PRIVILEGES privileges{};
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  // AdjustTokenPrivileges succeeds even when the privilege was not granted, so
  // ERROR_NOT_ALL_ASSIGNED is caught through GetLastError.
  const bool enabled = LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege", &privileges.Privileges[0].Luid) &&
                       AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr) &&
                       GetLastError() == ERROR_SUCCESS;
  CloseHandle(token);
  return enabled;
}

std::uint32_t Win32SystemInfo::version() { return GetVersion(); }

std::string Win32SystemInfo::windows_folder() {
  return folder([](char* buffer, UINT size) { return GetWindowsDirectoryA(buffer, size); });
}

std::string Win32SystemInfo::system_folder() {
  return folder([](char* buffer, UINT size) { return GetSystemDirectoryA(buffer, size); });
}

std::optional<FileLanguage> Win32SystemInfo::file_language(std::string_view path) {
  const std::string file(path);
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(file.c_str(), &ignored);
  // Zero means the file has no version resource or cannot be read.
  if (size == 0) return std::nullopt;
  std::vector<char> info(size);
  if (!GetFileVersionInfoA(file.c_str(), 0, size, info.data())) return std::nullopt;
  void* translation = nullptr;
  UINT length = 0;
  char entry[] = "\\VarFileInfo\\Translation";
  // The entry is an array of language and code page pairs; at least one WORD must be there.
  if (!VerQueryValueA(info.data(), entry, &translation, &length) || length < sizeof(WORD)) return std::nullopt;
  const WORD language = *static_cast<const WORD*>(translation);
  // 0x0409 gives primary 0x09 and sub_language 0x04.
  return FileLanguage{static_cast<std::uint32_t>(language & 0xFFu), static_cast<std::uint32_t>(language >> 8)};
}

std::uint32_t Win32SystemInfo::milliseconds() { return timeGetTime(); }

std::string Win32SystemInfo::expand_environment(std::string_view text) {
  const std::string source(text);
  const DWORD needed = ExpandEnvironmentStringsA(source.c_str(), nullptr, 0);
  // The first call reports the size with the null; on failure the text is returned unexpanded.
  if (needed == 0) return source;
  std::string expanded(needed, '\0');
  const DWORD written = ExpandEnvironmentStringsA(source.c_str(), expanded.data(), needed);
  if (written == 0 || written > needed) return source;
  // Drops the counted null: "%X%\a" with X set to "C:" gives written 5 and the result "C:\a".
  expanded.resize(written - 1);
  return expanded;
}

std::string Win32SystemInfo::module_file_name() {
  char path[MAX_PATH] = "";
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  // A length of MAX_PATH means the path was cut short, which gives an empty string.
  return length < MAX_PATH ? std::string(path, length) : std::string();
}

void Win32SystemInfo::debug_output(std::string_view text) { OutputDebugStringA(std::string(text).c_str()); }

std::string Win32Strings::load(std::uint32_t id) {
  char text[1024] = "";
  // LoadStringA returns the characters copied, 0 for a missing string, which gives an empty
  // result.
  const int length = LoadStringA(GetModuleHandleA(nullptr), id, text, sizeof text);
  return std::string(text, static_cast<std::size_t>(length > 0 ? length : 0));
}

void Win32SystemInfo::sleep(std::uint32_t milliseconds) { Sleep(milliseconds); }

}  // namespace zel::setup::win32
