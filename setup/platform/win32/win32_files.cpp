/*
 * Carries out file operations with Win32 and C run-time calls, each converting its string_view
 * arguments to null-terminated strings and reporting success as a bool or an optional, with
 * nothing held between calls.
 */
#include "setup/platform/win32/win32_files.h"

#include <direct.h>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <winver.h>

#include <string>

namespace zel::setup::win32 {

FileInstallResult Win32Files::install_file(const FileInstall& request) {
  // The header's parameters are not const: hand it copies.
  std::string source_name = request.source_name, target_name = request.target_name;
  std::string source_folder = request.source_folder, target_folder = request.target_folder;
  char current_folder[1] = "";
  char temp_name[MAX_PATH] = "";
  // In and out: the buffer's size going in, the temporary name's length coming back.
  UINT temp_length = sizeof temp_name;
  // VIFF_FORCEINSTALL installs even when the version check would refuse; the returned bits
  // describe what happened.
  const DWORD bits = VerInstallFileA(VIFF_FORCEINSTALL, source_name.data(), target_name.data(), source_folder.data(),
                                     target_folder.data(), current_folder, temp_name, &temp_length);
  FileInstallResult result{static_cast<std::uint32_t>(bits), {}};
  // The temporary name is only meaningful when VIF_TEMPFILE says a temporary copy was left behind.
  if (bits & VIF_TEMPFILE) result.temp_name = temp_name;
  return result;
}

bool Win32Files::copy_file(std::string_view from, std::string_view to) {
  // FALSE lets an existing target be overwritten.
  return CopyFileA(std::string(from).c_str(), std::string(to).c_str(), FALSE) != 0;
}

bool Win32Files::delete_file(std::string_view path) { return DeleteFileA(std::string(path).c_str()) != 0; }

bool Win32Files::set_attributes(std::string_view path, std::uint32_t attributes) {
  return SetFileAttributesA(std::string(path).c_str(), attributes) != 0;
}

std::optional<std::uint64_t> Win32Files::file_length(std::string_view path) {
  const int fd = _open(std::string(path).c_str(), _O_RDONLY | _O_BINARY);
  if (fd < 0) return std::nullopt;
  // Closed before the result is checked so the descriptor is not kept open; -1 from _filelengthi64
  // becomes nothing.
  const long long length = _filelengthi64(fd);
  _close(fd);
  if (length < 0) return std::nullopt;
  return static_cast<std::uint64_t>(length);
}

std::optional<std::string> Win32Files::read_file(std::string_view path) {
  HANDLE file = CreateFileA(std::string(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::optional<std::string> bytes;
  LARGE_INTEGER size{};
  // Sizes of 2^31 bytes or more are refused, keeping the size within a DWORD and the allocation
  // bounded; such files yield nothing.
  if (GetFileSizeEx(file, &size) && size.QuadPart >= 0 && size.QuadPart < (1LL << 31)) {
    std::string buffer(static_cast<std::size_t>(size.QuadPart), '\0');
    DWORD read = 0;
    // An empty file is read without calling ReadFile and gives an empty string; a short read gives
    // nothing.
    if (buffer.empty() || (ReadFile(file, buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr) &&
                           read == buffer.size())) {
      bytes = std::move(buffer);
    }
  }
  CloseHandle(file);
  return bytes;
}

bool Win32Files::write_file(std::string_view path, std::string_view bytes) {
  // CREATE_ALWAYS truncates an existing file, so empty bytes leave a zero-length file.
  HANDLE file = CreateFileA(std::string(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool all = bytes.empty() || (WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                                               nullptr) &&
                                     written == bytes.size());
  // Fails when closing fails too, even if every byte was written.
  return CloseHandle(file) && all;
}

bool Win32Files::make_folder(std::string_view path) { return _mkdir(std::string(path).c_str()) == 0; }

bool Win32Files::remove_folder(std::string_view path) { return _rmdir(std::string(path).c_str()) == 0; }

bool Win32Files::change_directory(std::string_view path) { return _chdir(std::string(path).c_str()) == 0; }

std::optional<std::uint32_t> Win32Files::read_attributes(std::string_view path) {
  const DWORD attributes = GetFileAttributesA(std::string(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  return attributes;
}

}  // namespace zel::setup::win32
