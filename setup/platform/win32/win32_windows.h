#pragma once
// Other programs' top-level windows through FindWindowA and a send that
// gives up on a program that stops answering.
#include "setup/platform/top_level_windows.h"

namespace zel::setup::win32 {

class Win32Windows final : public TopLevelWindows {
 public:
  bool send_message(std::string_view window_class, std::string_view title, std::uint32_t message) override;
};

}  // namespace zel::setup::win32
