#include "setup/platform/win32/win32_files.h"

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
  UINT temp_length = sizeof temp_name;
  const DWORD bits = VerInstallFileA(VIFF_FORCEINSTALL, source_name.data(), target_name.data(), source_folder.data(),
                                     target_folder.data(), current_folder, temp_name, &temp_length);
  FileInstallResult result{static_cast<std::uint32_t>(bits), {}};
  if (bits & VIF_TEMPFILE) result.temp_name = temp_name;
  return result;
}

bool Win32Files::copy_file(std::string_view from, std::string_view to) {
  return CopyFileA(std::string(from).c_str(), std::string(to).c_str(), FALSE) != 0;
}

bool Win32Files::delete_file(std::string_view path) { return DeleteFileA(std::string(path).c_str()) != 0; }

bool Win32Files::set_attributes(std::string_view path, std::uint32_t attributes) {
  return SetFileAttributesA(std::string(path).c_str(), attributes) != 0;
}

std::optional<std::uint64_t> Win32Files::file_length(std::string_view path) {
  const int fd = _open(std::string(path).c_str(), _O_RDONLY | _O_BINARY);
  if (fd < 0) return std::nullopt;
  const long long length = _filelengthi64(fd);
  _close(fd);
  if (length < 0) return std::nullopt;
  return static_cast<std::uint64_t>(length);
}

}  // namespace zel::setup::win32
