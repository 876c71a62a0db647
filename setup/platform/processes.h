#pragma once
// Starting programs (WinExec).
#include <cstdint>
#include <string_view>

namespace zel::setup {

// The show flags Setup starts programs with.
enum class ShowCommand : int { kHide = 0, kShow = 5 };

class Processes {
 public:
  virtual ~Processes() = default;
  // Starts the command line and returns at once. Above 31 means started;
  // otherwise the Windows error (2 file not found, 3 path not found).
  virtual std::uint32_t win_exec(std::string_view command_line, ShowCommand show) = 0;
};

}  // namespace zel::setup
