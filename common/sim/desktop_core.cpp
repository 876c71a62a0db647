/*
 * Implements the simulated desktop. Windows live in an ordered map keyed by a counter that starts
 * at 0x100. A window that goes stays in the map marked dead, so its id keeps its name in log lines
 * and is never handed out again. Every message reaches a procedure through deliver, which logs it,
 * counts nesting depth and falls back to the default procedure. Posted items wait in a vector read
 * from a head index until pump_one drains it. advance ticks timers on the virtual clock in due
 * order, pumping the queue between ticks, and settle fires the settled hook only when no delivery
 * is under way.
 */
#include "common/sim/desktop_core.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace zel::sim {
namespace {

namespace wm = platform::wm;

// Compares character by character through std::tolower; strings of different lengths never match.
bool same_text(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

// Ids without a case here, such as wm::kSize, wm::kEraseBackground and wm::kUser, come out as
// their decimal number, e.g. "1024".
std::string message_name(std::uint32_t id) {
  switch (id) {
    case wm::kNull: return "WM_NULL";
    case wm::kCreate: return "WM_CREATE";
    case wm::kDestroy: return "WM_DESTROY";
    case wm::kPaint: return "WM_PAINT";
    case wm::kClose: return "WM_CLOSE";
    case wm::kQuit: return "WM_QUIT";
    case wm::kNotify: return "WM_NOTIFY";
    case wm::kKeyDown: return "WM_KEYDOWN";
    case wm::kCommand: return "WM_COMMAND";
    case wm::kTimer: return "WM_TIMER";
    case wm::kSysCommand: return "WM_SYSCOMMAND";
    case wm::kMouseMove: return "WM_MOUSEMOVE";
    case wm::kLButtonDown: return "WM_LBUTTONDOWN";
    case wm::kLButtonUp: return "WM_LBUTTONUP";
    case wm::kLButtonDblClk: return "WM_LBUTTONDBLCLK";
    case wm::kRButtonDown: return "WM_RBUTTONDOWN";
    case wm::kDeviceChange: return "WM_DEVICECHANGE";
    case wm::kHotKey: return "WM_HOTKEY";
    default: return std::to_string(id);
  }
}

std::string describe(const Message& m) {
  return message_name(m.id) + ", " + std::to_string(m.wparam) + ", " + std::to_string(m.lparam);
}

// ---------------------------------------------------------------- windows

WindowId DesktopCore::add_window(std::string class_name, std::string title, WindowProc proc) {
  // Ids only grow, so the first window is 0x100 and the id of a destroyed window is never reused.
  const WindowId id{next_window_++};
  windows_[id.value] = Window{std::move(class_name), std::move(title), std::move(proc)};
  return id;
}

// A missing id and a dead window both give nullptr; every mutating method starts with this check.
DesktopCore::Window* DesktopCore::live(WindowId window) {
  const auto it = windows_.find(window.value);
  return it == windows_.end() || !it->second.alive ? nullptr : &it->second;
}

bool DesktopCore::alive(WindowId window) const {
  const auto it = windows_.find(window.value);
  return it != windows_.end() && it->second.alive;
}

bool DesktopCore::destroy_window(WindowId window) {
  if (live(window) == nullptr) return false;
  // WM_DESTROY goes out while the window is still alive, so its procedure runs; if that procedure
  // already made the window go, gone finds it dead and the gone hook does not fire a second time.
  deliver(window, Message{wm::kDestroy, 0, 0});
  gone(window);
  return true;
}

void DesktopCore::drop_window(WindowId window) {
  if (live(window) != nullptr) gone(window);
}

void DesktopCore::gone(WindowId window) {
  Window* w = live(window);
  if (w == nullptr) return;
  w->alive = false;
  // Every timer whose key has this window's id as its first element is erased, so advance never
  // ticks a dead window.
  std::erase_if(timers_, [&](const auto& t) { return t.first.first == window.value; });
  if (window_gone_) window_gone_(window);
}

WindowId DesktopCore::find(std::optional<std::string_view> class_name,
                           std::optional<std::string_view> title) const {
  // The map is walked in ascending id order, so the oldest matching live window wins.
  for (const auto& [id, w] : windows_) {
    if (!w.alive) continue;
    if (class_name && !same_text(*class_name, w.class_name)) continue;
    if (title && !same_text(*title, w.title)) continue;
    return WindowId{id};
  }
  return platform::kNoWindow;
}

std::string DesktopCore::name_of(WindowId window) const {
  if (!window) return "null";
  const auto it = windows_.find(window.value);
  // A dead window keeps its map entry and so its title here; only an id never made gives "#" and
  // the decimal id, e.g. "#300".
  if (it == windows_.end()) return "#" + std::to_string(window.value);
  return it->second.title.empty() ? it->second.class_name : it->second.title;
}

std::string DesktopCore::class_of(WindowId window) const {
  const auto it = windows_.find(window.value);
  return it == windows_.end() ? std::string() : it->second.class_name;
}

std::vector<WindowId> DesktopCore::live_windows() const {
  std::vector<WindowId> ids;
  for (const auto& [id, w] : windows_) {
    if (w.alive) ids.push_back(WindowId{id});
  }
  return ids;
}

// ---------------------------------------------------------------- messages

std::intptr_t DesktopCore::deliver(WindowId window, const Message& message, std::string_view how) {
  Window* w = live(window);
  if (w == nullptr) return 0;
  // The line is logged before the procedure runs, so a send made from inside that procedure logs
  // after its sender's line.
  deliveries_.push_back(name_of(window) + " <- " + describe(message) + " (" + std::string(how) + ")");
  // The procedure may add windows (and so move the map's nodes' neighbours),
  // so it runs on a copy.
  const WindowProc proc = w->proc;
  // depth_ counts nested deliveries; settle and delivering() read it to tell top-level handling
  // from work inside a procedure.
  ++depth_;
  std::optional<std::intptr_t> result = proc ? proc(window, message) : std::nullopt;
  // A procedure that answers nullopt, or no procedure at all, falls to default_proc_; if that also
  // answers nullopt, the built-in default applies: WM_CLOSE destroys the window and every message
  // answers 0.
  if (!result && default_proc_) result = default_proc_(window, message);
  --depth_;
  if (result) return *result;
  if (message.id == wm::kClose) destroy_window(window);
  return 0;
}

bool DesktopCore::post(WindowId window, const Message& message) {
  // The window is checked only at posting; if it dies before the item is pumped, deliver drops the
  // message without logging it.
  if (live(window) == nullptr) return false;
  queue_.push_back(QueueItem{window, message, {}});
  return true;
}

void DesktopCore::post_task(std::function<void()> task) {
  // A task item carries kNoWindow and an empty message; pump_one tells it apart only by its
  // non-empty task.
  queue_.push_back(QueueItem{platform::kNoWindow, {}, std::move(task)});
}

void DesktopCore::settle() {
  if (depth_ == 0 && settled_) settled_();
}

bool DesktopCore::pump_one() {
  // Handled items stay in the vector behind queue_head_ until the queue runs dry; then the vector
  // is cleared and the head reset, which is why queued() is size minus head.
  if (queue_head_ >= queue_.size()) {
    queue_.clear();
    queue_head_ = 0;
    return false;
  }
  // A copy: handling the item may queue more.
  const QueueItem item = queue_[queue_head_++];
  if (item.task) {
    item.task();
  } else {
    deliver(item.window, item.message, "posted");
  }
  settle();
  return true;
}

std::size_t DesktopCore::pump(std::size_t limit) {
  // A result equal to limit means the queue may still hold items.
  std::size_t n = 0;
  while (n < limit && pump_one()) ++n;
  return n;
}

// ---------------------------------------------------------------- the clock

void DesktopCore::advance(std::uint64_t milliseconds) {
  // target is fixed first, so timers set during the ticks are compared against the original end
  // time.
  const std::uint64_t target = now_ + milliseconds;
  pump();
  for (;;) {
    auto next = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
      // Only a strictly earlier due replaces next, so on a tie the lowest (window, id) key fires
      // first.
      if (next == timers_.end() || it->second.due < next->second.due) next = it;
    }
    if (next == timers_.end() || next->second.due > target) break;
    // max keeps the clock from going back for a timer that fell due before now_. Example: a 10 ms
    // timer is due at 10 and sleep(35) moves the clock to 35; advance(0) then fires it once at 35
    // and sets its next due to 45.
    now_ = std::max(now_, next->second.due);
    next->second.due = now_ + next->second.period;
    // Window and id are copied out before the delivery, because the procedure may kill or reset
    // this timer and so invalidate next.
    const WindowId window{next->first.first};
    const std::uint32_t id = next->first.second;
    deliver(window, Message{wm::kTimer, id, 0}, "timer");
    settle();
    pump();
  }
  // With no timer left before target, the clock lands exactly on it.
  now_ = std::max(now_, target);
  pump();
}

bool DesktopCore::set_timer(WindowId window, std::uint32_t id, std::uint32_t period_ms) {
  if (live(window) == nullptr) return false;
  // Windows raises shorter periods to its 10 ms minimum.
  const std::uint32_t period = std::max<std::uint32_t>(period_ms, 10);
  // Setting an existing (window, id) pair replaces it, and its first tick comes one period after
  // now_.
  timers_[{window.value, id}] = Timer{period, now_ + period};
  return true;
}

// True only when the pair existed.
bool DesktopCore::kill_timer(WindowId window, std::uint32_t id) { return timers_.erase({window.value, id}) != 0; }

std::optional<std::uint32_t> DesktopCore::timer_period(WindowId window, std::uint32_t id) const {
  const auto it = timers_.find({window.value, id});
  if (it == timers_.end()) return std::nullopt;
  return it->second.period;
}

}  // namespace zel::sim
