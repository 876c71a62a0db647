#pragma once
// Restarting the machine: ExitWindowsEx and the shutdown privilege.
namespace zel::setup {

class Power {
 public:
  virtual ~Power() = default;
  // ExitWindowsEx(EWX_REBOOT, 0): true when the restart was started.
  virtual bool reboot() = 0;
  // Opens the process token (TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY), looks up
  // "SeShutdownPrivilege" and enables it; false when any call fails.
  virtual bool enable_shutdown_privilege() = 0;
};

}  // namespace zel::setup
