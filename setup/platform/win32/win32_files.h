/*
 * Declares the Win32 FileSystem: every method maps to one system or run-time call and turns its
 * failure into false or an empty optional.
 */
#pragma once
// Files through VerInstallFileA, CopyFileA, DeleteFileA, SetFileAttributesA
// and the run-time library's _open and _filelength.
#include "setup/platform/files.h"

namespace zel::setup::win32 {

// Keeps no state; each call stands alone.
class Win32Files final : public FileSystem {
 public:
  FileInstallResult install_file(const FileInstall& request) override;
  bool copy_file(std::string_view from, std::string_view to) override;
  bool delete_file(std::string_view path) override;
  bool set_attributes(std::string_view path, std::uint32_t attributes) override;
  // Nothing when the file cannot be opened or its length read.
  std::optional<std::uint64_t> file_length(std::string_view path) override;
  std::optional<std::string> read_file(std::string_view path) override;
  bool write_file(std::string_view path, std::string_view bytes) override;
  bool make_folder(std::string_view path) override;
  bool remove_folder(std::string_view path) override;
  bool change_directory(std::string_view path) override;
  std::optional<std::uint32_t> read_attributes(std::string_view path) override;
};

}  // namespace zel::setup::win32
