#pragma once
// The panel's icon in the taskbar's notification area.
namespace zel::core {

class TrayIcon {
 public:
  virtual ~TrayIcon() = default;
  virtual void add() = 0;
  virtual void remove() = 0;
};

}  // namespace zel::core
