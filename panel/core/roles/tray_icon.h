#pragma once
// The panel's icon in the taskbar's notification area. Its notifications
// reach the panel window as message kTrayMessage with the mouse message in
// lParam.
#include <cstdint>

namespace zel::core {

inline constexpr std::uint32_t kTrayMessage = 2024;

class TrayIcon {
 public:
  virtual ~TrayIcon() = default;
  virtual void add() = 0;
  virtual void remove() = 0;
  // The tray menu at the cursor, owned by the panel window; the chosen item
  // arrives at the panel as its command (44000 Open the TV, 32772 Close).
  virtual void open_menu() = 0;
};

}  // namespace zel::core
