/*
 * Simulates a Windows desktop shared by several processes. Desktop keeps the windows' recorded
 * state, hot keys, power switches, profile files, registered programs and message box answers, and
 * delivers messages through its shared core_. Each Process implements every platform interface
 * itself, records each call as a text line, and then acts on the Desktop. win_exec looks up a
 * registered program by its file name and starts it in a new Process, either at once or as a
 * posted task. Ended processes lose their windows, and their running programs are dropped whenever
 * the core settles.
 */
#include "panel/platform/sim/desktop.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace zel::platform::sim {
namespace {

// Class names, program file names and profile paths are all keyed through this, so they match
// without regard to case.
std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// An absent value prints as null, so it cannot be confused with any given text in the call log.
std::string optional_text(std::optional<std::string_view> s) {
  return s ? std::string(*s) : std::string("null");
}

using zel::sim::describe;

// The program file a command line names: the first token (quoted or not),
// without its folder.
std::string program_file(std::string_view command_line) {
  // For a quoted line the path ends at the next quote, so "C:\A B\tv.exe" -x gives C:\A B\tv.exe.
  // Unquoted, it ends at the first space, so C:\tv\TV.EXE /a gives C:\tv\TV.EXE. After the last
  // slash or backslash, both become tv.exe. A missing closing quote keeps the rest of the line.
  std::string_view path = command_line;
  if (!path.empty() && path.front() == '"') {
    path.remove_prefix(1);
    path = path.substr(0, path.find('"'));
  } else {
    path = path.substr(0, path.find(' '));
  }
  const std::size_t slash = path.find_last_of("\\/");
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  return lower(path);
}

// A store handed out by open_profile: the desktop keeps the file, so every
// process that opens the same path sees the same content.
class SharedFileStore final : public ProfileStore {
 public:
  // Holds a reference to the Desktop's file. The file sits behind a unique_ptr in files_, so it
  // stays in place as the map grows, but the store must not outlive the Desktop.
  explicit SharedFileStore(MemoryProfileStore& file) : file_(file) {}
  std::string read_text(std::string_view s, std::string_view k, std::string_view d,
                        std::size_t n) override {
    return file_.read_text(s, k, d, n);
  }
  std::int32_t read_int(std::string_view s, std::string_view k, std::int32_t d) override {
    return file_.read_int(s, k, d);
  }
  bool write_text(std::string_view s, std::string_view k, std::string_view v) override {
    return file_.write_text(s, k, v);
  }
  bool delete_key(std::string_view s, std::string_view k) override { return file_.delete_key(s, k); }
  bool delete_section(std::string_view s) override { return file_.delete_section(s); }

 private:
  MemoryProfileStore& file_;
};

// win.ini as one process sees it: every access is a recorded call.
class RecordingWinIni final : public ProfileStore {
 public:
  RecordingWinIni(MemoryProfileStore& file, Process& process) : file_(file), process_(process) {}
  std::string read_text(std::string_view s, std::string_view k, std::string_view d,
                        std::size_t n) override {
    // Reads come first and are logged afterwards, so each log line carries the value that was
    // returned.
    std::string v = file_.read_text(s, k, d, n);
    process_.note("GetProfileString(" + std::string(s) + ", " + std::string(k) + ") = " + v);
    return v;
  }
  std::int32_t read_int(std::string_view s, std::string_view k, std::int32_t d) override {
    const std::int32_t v = file_.read_int(s, k, d);
    process_.note("GetProfileInt(" + std::string(s) + ", " + std::string(k) + ") = " +
                  std::to_string(v));
    return v;
  }
  bool write_text(std::string_view s, std::string_view k, std::string_view v) override {
    process_.note("WriteProfileString(" + std::string(s) + ", " + std::string(k) + ", " +
                  std::string(v) + ")");
    return file_.write_text(s, k, v);
  }
  bool delete_key(std::string_view s, std::string_view k) override {
    // Deletions are logged in WriteProfileString form, where a null value removes a key and a null
    // key removes a whole section.
    process_.note("WriteProfileString(" + std::string(s) + ", " + std::string(k) + ", null)");
    return file_.delete_key(s, k);
  }
  bool delete_section(std::string_view s) override {
    process_.note("WriteProfileString(" + std::string(s) + ", null, null)");
    return file_.delete_section(s);
  }

 private:
  MemoryProfileStore& file_;
  Process& process_;
};

}  // namespace

std::string_view show_name(Show how) {
  switch (how) {
    case Show::kHide: return "SW_HIDE";
    case Show::kShowNormal: return "SW_SHOWNORMAL";
    case Show::kShowMinimized: return "SW_SHOWMINIMIZED";
    case Show::kShow: return "SW_SHOW";
    case Show::kMinimize: return "SW_MINIMIZE";
    case Show::kRestore: return "SW_RESTORE";
  }
  // Reached only for a value outside the named enumerators.
  return "SW_?";
}

// ---------------------------------------------------------------- Process

Process::Process(Desktop& desktop, std::string name) : desktop_(desktop), name_(std::move(name)) {
  // Every process starts with the same fixed system folder.
  libraries_.set_system_folder("C:\\windows\\system32");
}

Platform Process::platform() {
  // Process implements all eleven interfaces, so every member of the bundle refers to this one
  // object.
  return Platform{*this, *this, *this, *this, *this, *this, *this, *this, *this, *this, *this};
}

// The library loader keeps its own call log. The index library_calls_taken_ copies each new line
// into this process's record exactly once. Each loader call is followed by this step, so the lines
// keep their order among the process's other records.
void Process::take_library_calls() {
  const auto& lines = libraries_.calls();
  for (; library_calls_taken_ < lines.size(); ++library_calls_taken_) {
    record(lines[library_calls_taken_]);
  }
}

std::string Process::system_folder() {
  std::string folder = libraries_.system_folder();
  take_library_calls();
  return folder;
}

ModuleHandle Process::load(std::string_view path) {
  const ModuleHandle module = libraries_.load(path);
  take_library_calls();
  return module;
}

ExportAddress Process::find_export(ModuleHandle module, std::string_view name) {
  const ExportAddress address = libraries_.find_export(module, name);
  take_library_calls();
  return address;
}

void Process::unload(ModuleHandle module) {
  libraries_.unload(module);
  take_library_calls();
}

void Process::note(std::string line) { record(std::move(line)); }

WindowId Process::find_window(std::optional<std::string_view> class_name,
                              std::optional<std::string_view> title) {
  const WindowId found = desktop_.find(class_name, title);
  record("FindWindow(" + optional_text(class_name) + ", " + optional_text(title) + ") = " +
         desktop_.name_of(found));
  return found;
}

bool Process::post_message(WindowId window, const Message& message) {
  record("PostMessage(" + desktop_.name_of(window) + ", " + describe(message) + ")");
  // A post to no window is logged and reports success without being delivered.
  if (!window) return true;
  return desktop_.core_.post(window, message);
}

std::intptr_t Process::send_message(WindowId window, const Message& message) {
  record("SendMessage(" + desktop_.name_of(window) + ", " + describe(message) + ")");
  // The message is delivered at once through deliver, tagged as sent.
  return desktop_.deliver(window, message, "sent");
}

// Returns the previous visibility, as ShowWindow does, and returns false without any change for a
// dead or unknown window. kShow makes a window visible but leaves a minimized window minimized,
// while kShowNormal and kRestore also clear minimized.
bool Process::show_window(WindowId window, Show how) {
  record("ShowWindow(" + desktop_.name_of(window) + ", " + std::string(show_name(how)) + ")");
  Desktop::WindowRecord* w = desktop_.live(window);
  if (w == nullptr) return false;
  const bool was_visible = w->state.visible;
  switch (how) {
    case Show::kHide: w->state.visible = false; break;
    case Show::kShowMinimized:
    case Show::kMinimize:
      w->state.visible = true;
      w->state.minimized = true;
      break;
    case Show::kShowNormal:
    case Show::kShow:
    case Show::kRestore:
      w->state.visible = true;
      if (how != Show::kShow) w->state.minimized = false;
      break;
  }
  return was_visible;
}

void Process::update_window(WindowId window) {
  record("UpdateWindow(" + desktop_.name_of(window) + ")");
}

bool Process::set_foreground_window(WindowId window) {
  record("SetForegroundWindow(" + desktop_.name_of(window) + ")");
  // Only a live window can become the foreground; otherwise the foreground stays as it was.
  if (desktop_.live(window) == nullptr) return false;
  desktop_.foreground_ = window;
  return true;
}

void Process::set_z_band(WindowId window, ZBand band) {
  record("SetWindowPos(" + desktop_.name_of(window) + ", " +
         (band == ZBand::kTopmost ? "HWND_TOPMOST" : "HWND_NOTOPMOST") + ")");
  if (Desktop::WindowRecord* w = desktop_.live(window)) w->state.topmost = band == ZBand::kTopmost;
}

// Reads the focus without logging the call.
WindowId Process::focused_window() { return desktop_.focus_; }

// Capture is only logged; no window state changes.
void Process::set_capture(WindowId window) { record("SetCapture(" + desktop_.name_of(window) + ")"); }

void Process::release_capture() { record("ReleaseCapture()"); }

void Process::set_focus(WindowId window) {
  record("SetFocus(" + desktop_.name_of(window) + ")");
  if (desktop_.live(window) != nullptr) desktop_.focus_ = window;
}

bool Process::destroy_window(WindowId window) {
  record("DestroyWindow(" + desktop_.name_of(window) + ")");
  return desktop_.core_.destroy_window(window);
}

bool Process::register_window_class(const WindowClassSpec& window_class) {
  record("RegisterClass(" + window_class.name + ", style " + std::to_string(window_class.style) + ", icon " +
         std::to_string(window_class.icon_resource) + ", cursor " + std::to_string(window_class.cursor_resource) +
         ", menu " + window_class.menu_name + ")");
  // Fails when failing reports this call name, or when a class of the same name in any case is
  // already registered in this process.
  if (failing("RegisterClass") || classes_.count(lower(window_class.name)) != 0) return false;
  classes_.insert(lower(window_class.name));
  return true;
}

WindowId Process::create_window(const WindowSpec& request, WindowHandler& handler) {
  std::string line = "CreateWindow(" + std::to_string(request.ex_style) + ", " + request.class_name +
                     ", " + request.title + ", " + std::to_string(request.style) + ", " +
                     std::to_string(request.rect.left) + ", " + std::to_string(request.rect.top) + ", " +
                     std::to_string(request.rect.width()) + ", " + std::to_string(request.rect.height()) +
                     ", parent " + desktop_.name_of(request.parent) + ")";
  // An unregistered class, or an injected failure, logs the call with "= null" and creates
  // nothing.
  if (failing("CreateWindow") || classes_.count(lower(request.class_name)) == 0) {
    record(line + " = null");
    return kNoWindow;
  }
  // The call is logged before WM_CREATE is sent, so any calls the handler makes while handling it
  // appear after the CreateWindow line. The handler is captured by reference and must outlive the
  // window.
  record(line);
  const WindowId id = desktop_.core_.add_window(
      request.class_name, request.title,
      [&handler](WindowId window, const Message& message) { return handler.handle(window, message); });
  Desktop::WindowRecord& w = desktop_.windows_[id.value];
  w.state.class_name = request.class_name;
  w.state.title = request.title;
  w.state.process = name_;
  w.state.rect = request.rect;
  w.state.style = request.style;
  // The owner pointer lets the default window procedure and end_process find the process that a
  // window belongs to.
  w.owner = this;
  // As on Windows, -1 from WM_CREATE cancels the creation: the window is dropped and kNoWindow is
  // returned.
  if (desktop_.deliver(id, Message{wm::kCreate, 0, 0}, "sent") == -1) {
    desktop_.core_.drop_window(id);
    return kNoWindow;
  }
  return id;
}

Size Process::screen_size() {
  record("GetScreenSize() = " + std::to_string(desktop_.screen_.width) + "x" +
         std::to_string(desktop_.screen_.height));
  return desktop_.screen_;
}

void Process::post_quit(int exit_code) {
  record("PostQuitMessage(" + std::to_string(exit_code) + ")");
  // The process ends through a task posted to the core, not at once, so the message being handled
  // finishes first. end_process then drops the process's windows.
  desktop_.core_.post_task([this, exit_code] { desktop_.end_process(*this, exit_code); });
}

bool Process::set_timer(WindowId window, std::uint32_t id, std::uint32_t period_ms) {
  record("SetTimer(" + desktop_.name_of(window) + ", " + std::to_string(id) + ", " +
         std::to_string(period_ms) + ")");
  // An injected failure refuses the timer before the core sees it.
  return !failing("SetTimer") && desktop_.core_.set_timer(window, id, period_ms);
}

bool Process::kill_timer(WindowId window, std::uint32_t id) {
  record("KillTimer(" + desktop_.name_of(window) + ", " + std::to_string(id) + ")");
  return desktop_.core_.kill_timer(window, id);
}

Answer Process::show_message_box(const MessageBoxRequest& request) {
  MessageBoxRecord r{name_, desktop_.name_of(request.owner), request.text, request.caption,
                     request.type};
  // The answer is chosen before the call is logged, so the log line and the stored
  // MessageBoxRecord show the same box the answer was given for.
  const Answer a = desktop_.answer(r);
  record("MessageBox(" + r.owner + ", \"" + r.text + "\", " +
         (r.caption ? "\"" + *r.caption + "\"" : std::string("default caption")) + ", " +
         std::to_string(r.type) + ") = " + std::to_string(static_cast<int>(a)));
  desktop_.message_boxes_.push_back(std::move(r));
  return a;
}

std::optional<int> Process::get_active(PowerFeature feature) {
  // The failure key includes the feature's get number, for example SystemParametersInfo(16) for
  // the screen saver, so each feature can be made to fail on its own.
  const std::string call = "SystemParametersInfo(" + std::to_string(spi_numbers(feature).get) + ")";
  if (failing(call)) {
    record(call + " = failed");
    return std::nullopt;
  }
  const int v = desktop_.power(feature);
  record(call + " = " + std::to_string(v));
  return v;
}

bool Process::set_active(PowerFeature feature, int value) {
  record("SystemParametersInfo(" + std::to_string(spi_numbers(feature).set) + ", " +
         std::to_string(value) + ", " + std::to_string(kSpifUpdateAndSend) + ")");
  // Always succeeds and stores the value unchecked.
  desktop_.set_power(feature, value);
  return true;
}

bool Process::register_hot_key(WindowId window, int id, std::uint32_t modifiers,
                               std::uint32_t virtual_key) {
  record("RegisterHotKey(" + desktop_.name_of(window) + ", " + std::to_string(id) + ", " +
         std::to_string(modifiers) + ", " + std::to_string(virtual_key) + ")");
  // Fails on an injected failure or a dead window. After that, a combination already held by any
  // window in any process also fails.
  if (failing("RegisterHotKey") || desktop_.live(window) == nullptr) return false;
  const auto key = std::make_pair(modifiers, virtual_key);
  if (desktop_.hot_keys_.count(key) != 0) return false;
  desktop_.hot_keys_[key] = Desktop::HotKey{window, id};
  return true;
}

std::uint32_t Process::win_exec(std::string_view command_line, Show show) {
  const auto found = desktop_.programs_.find(program_file(command_line));
  // 2 is the file-not-found error, and 33 is above 31, which means started.
  const std::uint32_t result = found == desktop_.programs_.end() ? 2 : 33;
  record("WinExec(" + std::string(command_line) + ", " + std::string(show_name(show)) + ") = " +
         std::to_string(result));
  // Every attempt is kept in program_starts_, including those that failed.
  desktop_.program_starts_.push_back(ProgramStart{name_, std::string(command_line), show, result});
  if (found == desktop_.programs_.end()) return result;
  Process& started = desktop_.new_process(found->first);
  LaunchInfo launch{std::string(command_line), show};
  // A program registered to start at once runs its start inside this call. Otherwise its start is
  // posted, runs after the current work, and is skipped if the new process has ended by then.
  if (found->second.start_at_once) {
    desktop_.start_program(started, found->second, launch);
  } else {
    desktop_.core_.post_task([&desktop = desktop_, &started, &registration = found->second, launch] {
      if (!started.ended()) desktop.start_program(started, registration, launch);
    });
  }
  return result;
}

bool Process::set_current_directory(std::string_view path) {
  record("SetCurrentDirectory(" + std::string(path) + ")");
  // As on Windows, an empty path is refused and the directory stays.
  if (path.empty()) return false;
  current_directory_ = std::string(path);
  return true;
}

std::string Process::current_directory() {
  record("GetCurrentDirectory() = " + current_directory_);
  return current_directory_;
}

void Process::sleep(std::uint32_t milliseconds) {
  record("Sleep(" + std::to_string(milliseconds) + ")");
  desktop_.core_.sleep(milliseconds);
}

ProfileStore& Process::win_ini() {
  // The recording view is made on first use, once per process. Every process's view reads and
  // writes the same desktop win_ini_.
  if (!win_ini_view_) win_ini_view_ = std::make_unique<RecordingWinIni>(desktop_.win_ini_, *this);
  return *win_ini_view_;
}

std::unique_ptr<ProfileStore> Process::open_profile(std::string_view path) {
  record("OpenProfile(" + std::string(path) + ")");
  // Each call returns a new store, but stores opened on the same path in any case all share one
  // file.
  return std::make_unique<SharedFileStore>(desktop_.file(path));
}

bool Process::load_accelerators(int resource_id) {
  record("LoadAccelerators(" + std::to_string(resource_id) + ")");
  // Only the resource id is kept; nothing is checked against resources.
  accelerators_ = resource_id;
  return true;
}

int Process::run() {
  record("MessageLoop()");
  // Pumps one message or task at a time until this process has ended or pump_one reports nothing
  // more to do. The exit code is -1 when the process never ended.
  while (!ended() && desktop_.pump_one()) {
  }
  return exit_code_.value_or(-1);
}

// ---------------------------------------------------------------- Desktop

Desktop::Desktop(Size screen) : screen_(screen) {
  // The core reports every window that goes away, and calls reap whenever it settles, so ended
  // programs are dropped without an explicit call.
  core_.on_window_gone([this](WindowId id) { window_gone(id); });
  core_.on_settled([this] { reap(); });
  // The default window procedure: the one default that matters here is
  // closing, which the window's process does.
  core_.set_default_proc([this](WindowId id, const Message& message) -> std::optional<std::intptr_t> {
    const auto it = windows_.find(id.value);
    if (message.id != wm::kClose || it == windows_.end()) return std::nullopt;
    // Closing destroys the window through its owning process, so the DestroyWindow call is logged
    // by that process.
    it->second.owner->destroy_window(id);
    return 0;
  });
}

Desktop::~Desktop() {
  // Running programs are destroyed before the processes they were made with, so none is left
  // referring to a destroyed process.
  running_.clear();
  processes_.clear();
}

Process& Desktop::new_process(std::string name) {
  std::string unique = name;
  // Repeated names get a number: a second tv becomes tv#2, a third tv#3.
  for (int n = 2; process(unique) != nullptr; ++n) unique = name + "#" + std::to_string(n);
  processes_.push_back(std::make_unique<Process>(*this, unique));
  return *processes_.back();
}

Process& Desktop::add_process(std::string name) { return new_process(std::move(name)); }

Process* Desktop::process(std::string_view name) {
  for (auto& p : processes_) {
    if (p->name() == name) return p.get();
  }
  return nullptr;
}

// Records of destroyed windows are kept with alive false, so window() can still report their final
// state, while live filters them out.
Desktop::WindowRecord* Desktop::live(WindowId id) {
  const auto it = windows_.find(id.value);
  if (it == windows_.end() || !it->second.state.alive) return nullptr;
  return &it->second;
}

void Desktop::window_gone(WindowId id) {
  // A window a peer made on the shared core has no record here.
  const auto it = windows_.find(id.value);
  if (it == windows_.end()) return;
  // A gone window also loses its hot keys, the foreground and the focus, so none of them points to
  // a dead window.
  it->second.state.alive = false;
  it->second.state.visible = false;
  std::erase_if(hot_keys_, [&](const auto& h) { return h.second.window == id; });
  if (foreground_ == id) foreground_ = kNoWindow;
  if (focus_ == id) focus_ = kNoWindow;
}

WindowId Desktop::find(std::optional<std::string_view> class_name,
                       std::optional<std::string_view> title) const {
  return core_.find(class_name, title);
}

const WindowState* Desktop::window(WindowId id) const {
  const auto it = windows_.find(id.value);
  return it == windows_.end() ? nullptr : &it->second.state;
}

std::string Desktop::name_of(WindowId id) const { return core_.name_of(id); }

bool Desktop::press_hot_key(std::uint32_t modifiers, std::uint32_t virtual_key) {
  const auto it = hot_keys_.find({modifiers, virtual_key});
  if (it == hot_keys_.end()) return false;
  // The lParam packs the virtual key into the high word and the modifiers into the low word:
  // modifiers 1 with key 0x41 gives 0x00410001.
  return core_.post(it->second.window,
                    Message{wm::kHotKey, static_cast<std::uintptr_t>(it->second.id),
                            static_cast<std::intptr_t>((virtual_key << 16) | modifiers)});
}

void Desktop::device_change(std::uint32_t event) {
  // Every live window on the core receives the message, including windows made by peers.
  for (WindowId id : core_.live_windows()) deliver(id, Message{wm::kDeviceChange, event, 0}, "sent");
}

// power_ is indexed by the order of the PowerFeature enumerators.
int Desktop::power(PowerFeature feature) const { return power_[static_cast<int>(feature)]; }

void Desktop::set_power(PowerFeature feature, int value) {
  power_[static_cast<int>(feature)] = value;
}

std::optional<std::pair<WindowId, int>> Desktop::hot_key(std::uint32_t modifiers,
                                                         std::uint32_t virtual_key) const {
  const auto it = hot_keys_.find({modifiers, virtual_key});
  if (it == hot_keys_.end()) return std::nullopt;
  return std::make_pair(it->second.window, it->second.id);
}

void Desktop::script_answers(std::vector<Answer> answers) {
  scripted_answers_ = std::move(answers);
  // Scripted answers are used from the first one again after each new script.
  next_answer_ = 0;
}

Answer Desktop::answer(const MessageBoxRecord& record) {
  // Scripted answers are used first, in order, then the responder. Only when neither applies is
  // the answer chosen by the low four bits of the type: 0x24 & 0xF is 4, which gives kYes.
  if (next_answer_ < scripted_answers_.size()) return scripted_answers_[next_answer_++];
  if (responder_) return responder_(record);
  switch (record.type & 0xFu) {
    case 3:  // MB_YESNOCANCEL
    case 4:  // MB_YESNO
      return Answer::kYes;
    default:
      return Answer::kOk;
  }
}

void Desktop::register_program(std::string file_name, ProgramFactory factory, bool start_at_once) {
  // The lowercased key matches what program_file extracts in win_exec, and registering the same
  // name again replaces the earlier entry.
  programs_[lower(file_name)] = Registration{std::move(factory), start_at_once};
}

void Desktop::start_program(Process& process, const Registration& registration,
                            const LaunchInfo& launch) {
  running_.push_back(RunningProgram{&process, registration.factory(process, launch)});
  // The factory may return null; the entry then starts nothing and stays until the process ends
  // and reap removes it.
  if (running_.back().program) running_.back().program->start();
}

void Desktop::end_process(Process& process, int exit_code) {
  // A second call for an ended process does nothing, so the first exit code stands.
  if (process.ended()) return;
  process.exit_code_ = exit_code;
  for (const WindowId id : core_.live_windows()) {
    const auto it = windows_.find(id.value);
    // Only windows this desktop created for the process are dropped; windows a peer made have no
    // record here and are left alone.
    if (it != windows_.end() && it->second.owner == &process) core_.drop_window(id);
  }
}

void Desktop::reap() {
  // Runs each time the core settles, destroying the programs of processes that have ended.
  std::erase_if(running_, [](const RunningProgram& r) { return r.process->ended(); });
}

MemoryProfileStore& Desktop::file(std::string_view path) {
  auto& slot = files_[lower(path)];
  // A file comes into being the first time any process opens its path, empty until written.
  if (!slot) slot = std::make_unique<MemoryProfileStore>();
  return *slot;
}

// True once any process has opened the path, even if nothing was ever written to it.
bool Desktop::file_exists(std::string_view path) const { return files_.count(lower(path)) != 0; }

}  // namespace zel::platform::sim
