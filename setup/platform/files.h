#pragma once
// Files by Windows path: the version-aware install of one file, a plain copy,
// delete, attributes and length.
//
// Contract: paths are full Windows paths ("C:\Program Files\Tessaro\ZEL.exe");
// names match without regard to case.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zel::setup {

// The result bits of VerInstallFileA.
namespace vif {
inline constexpr std::uint32_t kTempFile = 0x1;
inline constexpr std::uint32_t kWriteProtected = 0x40;
inline constexpr std::uint32_t kFileInUse = 0x80;
inline constexpr std::uint32_t kOutOfSpace = 0x100;
inline constexpr std::uint32_t kAccessViolation = 0x200;
inline constexpr std::uint32_t kSharingViolation = 0x400;
inline constexpr std::uint32_t kCannotCreate = 0x800;
inline constexpr std::uint32_t kCannotDelete = 0x1000;
inline constexpr std::uint32_t kCannotRename = 0x2000;
inline constexpr std::uint32_t kCannotDeleteCurrent = 0x4000;
inline constexpr std::uint32_t kOutOfMemory = 0x8000;
inline constexpr std::uint32_t kCannotReadSource = 0x10000;
inline constexpr std::uint32_t kBufferTooSmall = 0x40000;
inline constexpr std::uint32_t kCannotLoadLz32 = 0x80000;
inline constexpr std::uint32_t kCannotLoadCabinet = 0x100000;
}  // namespace vif

// The FILE_ATTRIBUTE_ bits.
namespace file_attribute {
inline constexpr std::uint32_t kReadOnly = 0x1;
inline constexpr std::uint32_t kDirectory = 0x10;
inline constexpr std::uint32_t kArchive = 0x20;
inline constexpr std::uint32_t kNormal = 0x80;
}  // namespace file_attribute

struct FileInstall {
  std::string source_name;
  std::string target_name;
  std::string source_folder;
  std::string target_folder;
};

struct FileInstallResult {
  std::uint32_t bits = 0;
  // With vif::kTempFile: the name of the temporary copy left in the target
  // folder.
  std::string temp_name;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // VerInstallFileA with VIFF_FORCEINSTALL and no current folder: copies
  // source folder\source name to target folder\target name, expanding a file
  // compressed with the platform's LZ method (SZDD).
  virtual FileInstallResult install_file(const FileInstall& request) = 0;
  // CopyFileA, replacing an existing target.
  virtual bool copy_file(std::string_view from, std::string_view to) = 0;
  // DeleteFileA (the run-time library's remove does the same for a file).
  virtual bool delete_file(std::string_view path) = 0;
  virtual bool set_attributes(std::string_view path, std::uint32_t attributes) = 0;
  // The length of the file opened read-only in binary mode (_open and
  // _filelength), or nothing when it cannot be opened.
  virtual std::optional<std::uint64_t> file_length(std::string_view path) = 0;
  // The whole file read in binary mode, or nothing when it cannot be opened
  // or read.
  virtual std::optional<std::string> read_file(std::string_view path) = 0;
  // Creates or truncates the file and writes all the bytes; false when it
  // cannot be opened or not every byte was written.
  virtual bool write_file(std::string_view path, std::string_view bytes) = 0;
  // The run-time library's _mkdir (one folder; fails when it exists or its
  // parent does not), _rmdir (only an empty folder) and _chdir.
  virtual bool make_folder(std::string_view path) = 0;
  virtual bool remove_folder(std::string_view path) = 0;
  virtual bool change_directory(std::string_view path) = 0;
  // GetFileAttributesA: the FILE_ATTRIBUTE_ bits of a file or folder, or
  // nothing when it does not exist.
  virtual std::optional<std::uint32_t> read_attributes(std::string_view path) = 0;
};

}  // namespace zel::setup
