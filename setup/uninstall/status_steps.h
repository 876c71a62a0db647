#pragma once
// The progress page as the removal sees it, and its status steps: each step
// shows a text, counts one, sets the percent against a total fixed when the
// page is made, redraws the bar and lets the page repaint. The removal makes
// more steps than the total (318 against 188, 284 against 184), so the
// percent is held at 100 once it gets there.
#include <cstdint>
#include <string_view>

namespace zel::setup {

class UninstallView {
 public:
  virtual ~UninstallView() = default;
  // The status static's text (several lines, separated by "\n").
  virtual void show_status(std::string_view text) = 0;
  // Redraws the red bar at this percent (0 to 100).
  virtual void show_percent(std::uint32_t percent) = 0;
  // Dispatches every message waiting in the queue.
  virtual void dispatch_pending() = 0;
  // The end: the status text emptied, "Uninstall completed." and the sheet's
  // Next button shown.
  virtual void show_completed() = 0;
};

// 6 x 27 device names + 2 registry rows + 18 files, and 6 (NT layout) or 2
// more: 188 or 184.
std::uint32_t uninstall_status_total(bool nt_layout);

class StatusSteps {
 public:
  StatusSteps(UninstallView& view, std::uint32_t total) : view_(view), total_(total) {}

  void step(std::string_view text);

  std::uint32_t done() const { return done_; }
  std::uint32_t total() const { return total_; }
  std::uint32_t percent() const { return percent_; }
  UninstallView& view() { return view_; }

 private:
  UninstallView& view_;
  std::uint32_t total_;
  std::uint32_t done_ = 0;
  std::uint32_t percent_ = 0;
};

}  // namespace zel::setup
