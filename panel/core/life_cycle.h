#pragma once
// The life-cycle feature: process start-up up to the message loop, the
// window start-up sequence (WM_CREATE) and the shutdown sequence
// (WM_DESTROY), the ways to end (32772 Close, 105 from another program), the
// clock, standby (40018) and the Ctrl+Alt+F4 hot key, and the device watch
// (WM_DEVICECHANGE, timer 222).
//
// Call order: construct (registers its inputs with the hub); start(), or
// run(), which is start() followed by the message loop.
#include <optional>

#include "panel/core/panel.h"

namespace zel::core {

class LifeCycle {
 public:
  explicit LifeCycle(Panel& panel);
  LifeCycle(const LifeCycle&) = delete;
  LifeCycle& operator=(const LifeCycle&) = delete;

  // nullopt: the panel window runs and the message loop comes next;
  // otherwise the process ends early with this exit code (tuner-data library
  // missing, another panel running, class or window failure).
  std::optional<int> start();
  // The program's whole life: start(), then the message loop; the exit code.
  int run();

 private:
  PanelState& state() { return panel_.state(); }
  void suspend_power_features();
  void restore_power_features();
  void restore_suspended_power_features();
  int end_early(int exit_code, bool restore_power);
  void on_create(platform::WindowId self);
  void on_destroy();
  void on_close();
  void on_close_panel();
  void on_standby();
  void on_hotkey(int id);
  void on_device_change();
  void on_device_watch_tick();

  Panel& panel_;
  platform::Platform platform_;
  // The "active" values of the power features read at start (nullopt: the
  // read failed), and which of them start-up switched off.
  std::optional<int> saved_power_[3];
  bool suspended_power_[3] = {false, false, false};
};

}  // namespace zel::core
