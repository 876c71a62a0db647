#pragma once
// The core of a simulated desktop for host tests, shared by the panel's and
// Setup's simulated platforms: windows found by class and title, each with a
// procedure of its own; one posted-message queue; sends delivered at once, so
// a procedure that sends back runs inside the sender's send, as across
// processes on Windows; and timers on a virtual clock.
//
// Nothing runs by itself: the test pumps the queue (pump), moves the clock
// with the timers ticking (advance), or moves it without handling anything
// (sleep, as Sleep does). Every delivery is logged as one readable line
// ("Panel <- WM_COMMAND, 42227, 1 (sent)"); windows appear by title, or by
// class when untitled.
//
// A backend adds what it needs around the core: the panel's processes and
// their recorded calls, Setup's view of other programs' windows.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/value_types.h"

namespace zel::sim {

using platform::Message;
using platform::WindowId;

// A window's procedure; nullopt hands the message to the default procedure.
using WindowProc = std::function<std::optional<std::intptr_t>(WindowId, const Message&)>;

class DesktopCore {
 public:
  DesktopCore() = default;
  DesktopCore(const DesktopCore&) = delete;
  DesktopCore& operator=(const DesktopCore&) = delete;

  // --- windows
  // A window, alive at once; no message is sent to it.
  WindowId add_window(std::string class_name, std::string title, WindowProc proc);
  // Sends WM_DESTROY, then the window is gone with its timers; false for a
  // window that is not alive.
  bool destroy_window(WindowId window);
  // Gone without a message (its program ended).
  void drop_window(WindowId window);
  bool alive(WindowId window) const;
  // The first live window matching both (case-insensitive); a null class or
  // title matches any.
  WindowId find(std::optional<std::string_view> class_name, std::optional<std::string_view> title) const;
  // Title, or class when untitled; "null" for no window, "#<id>" for one never made.
  std::string name_of(WindowId window) const;
  std::string class_of(WindowId window) const;
  std::vector<WindowId> live_windows() const;

  // Called for each window that goes, after its WM_DESTROY.
  void on_window_gone(std::function<void(WindowId)> hook) { window_gone_ = std::move(hook); }
  // The default window procedure; unless set, WM_CLOSE destroys the window and
  // every message answers 0.
  void set_default_proc(WindowProc proc) { default_proc_ = std::move(proc); }

  // --- messages
  // Delivers at once; 0 for a window that is not alive. `how` ends the log
  // line ("sent", "posted", "timer").
  std::intptr_t deliver(WindowId window, const Message& message, std::string_view how = "sent");
  // Queues a message; false for a window that is not alive.
  bool post(WindowId window, const Message& message);
  // Queues work of the backend's own (a program that starts, one that ends).
  void post_task(std::function<void()> task);
  // Every message a window received, oldest first.
  const std::vector<std::string>& deliveries() const { return deliveries_; }
  // Whether a delivery is under way (a procedure is running).
  bool delivering() const { return depth_ != 0; }
  // Called after each queued item or timer tick handled outside any delivery.
  void on_settled(std::function<void()> hook) { settled_ = std::move(hook); }

  // --- the queue
  // Handles one queued item; false when the queue is empty.
  bool pump_one();
  // Handles queued items until the queue is empty; returns how many. Stops
  // after `limit` items, so that a message storm fails a test instead of
  // hanging it.
  std::size_t pump(std::size_t limit = 100000);
  std::size_t queued() const { return queue_.size() - queue_head_; }

  // --- the clock
  std::uint64_t now() const { return now_; }
  // Moves the clock, pumping the queue and ticking each timer as it falls due.
  void advance(std::uint64_t milliseconds);
  // Moves the clock without handling anything.
  void sleep(std::uint64_t milliseconds) { now_ += milliseconds; }
  // As SetTimer: a period under 10 ms runs at 10 ms; false for a window that
  // is not alive.
  bool set_timer(WindowId window, std::uint32_t id, std::uint32_t period_ms);
  bool kill_timer(WindowId window, std::uint32_t id);
  std::optional<std::uint32_t> timer_period(WindowId window, std::uint32_t id) const;

 private:
  struct Window {
    std::string class_name;
    std::string title;
    WindowProc proc;
    bool alive = true;
  };
  struct Timer {
    std::uint32_t period = 0;
    std::uint64_t due = 0;
  };
  struct QueueItem {
    WindowId window;
    Message message;
    std::function<void()> task;
  };

  Window* live(WindowId window);
  void gone(WindowId window);
  void settle();

  std::map<std::uintptr_t, Window> windows_;
  std::uintptr_t next_window_ = 0x100;
  std::vector<std::string> deliveries_;
  std::vector<QueueItem> queue_;
  std::size_t queue_head_ = 0;
  std::uint64_t now_ = 0;
  std::map<std::pair<std::uintptr_t, std::uint32_t>, Timer> timers_;
  std::function<void(WindowId)> window_gone_;
  WindowProc default_proc_;
  std::function<void()> settled_;
  int depth_ = 0;
};

// Readable names for log lines: "WM_COMMAND", or the number.
std::string message_name(std::uint32_t id);
// "WM_COMMAND, 42227, 1"
std::string describe(const Message& message);

}  // namespace zel::sim
