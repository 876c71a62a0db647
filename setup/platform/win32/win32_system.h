#pragma once
// WinExec, MessageBoxA, the restart and what Setup asks about the machine,
// each a direct call of the platform.
#include <windows.h>

#include "setup/platform/message_boxes.h"
#include "setup/platform/power.h"
#include "setup/platform/processes.h"
#include "setup/platform/resource_strings.h"
#include "setup/platform/system_info.h"

namespace zel::setup::win32 {

class Win32Processes final : public Processes {
 public:
  std::uint32_t win_exec(std::string_view command_line, ShowCommand show) override;
};

class Win32MessageBoxes final : public MessageBoxes {
 public:
  // The window that owns the boxes from now on (none: they belong to no
  // window).
  void set_owner(HWND owner) { owner_ = owner; }
  Answer show(const MessageBoxRequest& request) override;

 private:
  HWND owner_ = nullptr;
};

class Win32Power final : public Power {
 public:
  bool reboot() override;
  bool enable_shutdown_privilege() override;
};

class Win32SystemInfo final : public SystemInfo {
 public:
  std::uint32_t version() override;
  std::string windows_folder() override;
  std::string system_folder() override;
  std::optional<FileLanguage> file_language(std::string_view path) override;
  std::uint32_t milliseconds() override;
  std::string expand_environment(std::string_view text) override;
  std::string module_file_name() override;
  void debug_output(std::string_view text) override;
  void sleep(std::uint32_t milliseconds) override;
};

class Win32Strings final : public ResourceStrings {
 public:
  std::string load(std::uint32_t id) override;
};

}  // namespace zel::setup::win32
