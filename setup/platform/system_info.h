#pragma once
// What Setup asks about the machine and its own process: the system's
// version number, its folders, environment variables, the program's file, the
// language of a file's version resource, the time, and the debugger output.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zel::setup {

// The first language identifier of a file's "\VarFileInfo\Translation".
struct FileLanguage {
  std::uint32_t primary = 0;      // low byte of the identifier
  std::uint32_t sub_language = 0;  // high byte
  friend bool operator==(const FileLanguage&, const FileLanguage&) = default;
};

class SystemInfo {
 public:
  virtual ~SystemInfo() = default;
  // GetVersion's packed result.
  virtual std::uint32_t version() = 0;
  // GetWindowsDirectoryA and GetSystemDirectoryA, without a trailing "\".
  virtual std::string windows_folder() = 0;
  virtual std::string system_folder() = 0;
  // Read with GetFileVersionInfoSizeA, GetFileVersionInfoA and
  // VerQueryValueA; nothing when the resource or the entry cannot be read.
  virtual std::optional<FileLanguage> file_language(std::string_view path) = 0;
  // timeGetTime: milliseconds on a clock that wraps at 2^32.
  virtual std::uint32_t milliseconds() = 0;
  // ExpandEnvironmentStringsA: the text with each %NAME% of a defined
  // variable replaced; undefined ones stay as written.
  virtual std::string expand_environment(std::string_view text) = 0;
  // GetModuleFileNameA of the running program.
  virtual std::string module_file_name() = 0;
  // OutputDebugStringA.
  virtual void debug_output(std::string_view text) = 0;
  // Sleep: waits this many milliseconds.
  virtual void sleep(std::uint32_t milliseconds) = 0;
};

}  // namespace zel::setup
