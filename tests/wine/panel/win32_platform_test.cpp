// The win32 backend of the panel's seam against the real user32 under Wine,
// and the resources of the built ZEL.exe against the numbers the core uses.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "common/dialog/win32_dialog_host.h"
#include "panel/core/commands.h"
#include "panel/tuning/features/country_dialog.h"
#include "panel/platform/win32/win32_platform.h"

namespace zel {
namespace {

using platform::Message;
using platform::WindowId;
namespace win32 = platform::win32;

// GetModuleFileNameA with a null module gives the path of the running test program, and everything
// from the last backslash on is cut. For example, "C:\bin\tests.exe" gives "C:\bin". With no
// backslash at all, find_last_of gives npos and the whole path is kept.
std::string own_folder() {
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path, length);
  return folder.substr(0, folder.find_last_of('\\'));
}

// ZEL.exe beside this program, loaded for its resources only.
class ZelResources {
 public:
  // LOAD_LIBRARY_AS_DATAFILE maps ZEL.exe only for its resources, so none of its code runs. When
  // the file is not beside the test program, module_ stays null, and each test asserts on module()
  // before using it.
  ZelResources()
      : module_(LoadLibraryExA((own_folder() + "\\ZEL.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {}
  // FreeLibrary is called only for a module that actually loaded.
  ~ZelResources() {
    if (module_ != nullptr) FreeLibrary(module_);
  }
  HINSTANCE module() const { return module_; }
  // Whether icon `id` loads at `size` x `size`.
  bool has_icon(int id, int size) const {
    // Flags 0 with an explicit size ask for the icon resource at that size. A null handle, as for
    // an id with no icon, is the only false case. The icon is destroyed at once because only its
    // loading is being checked.
    const auto icon =
        static_cast<HICON>(LoadImageA(module_, MAKEINTRESOURCEA(id), IMAGE_ICON, size, size, 0));
    if (icon == nullptr) return false;
    DestroyIcon(icon);
    return true;
  }

 private:
  HMODULE module_;
};

// This runs as a timer callback inside the menu's own modal loop. EndMenu closes the open menu, so
// track_menu returns without any user input.
void CALLBACK end_menu(HWND, UINT, UINT_PTR, DWORD) { EndMenu(); }

// The thread's dialog window, into the HWND at `found`.
BOOL CALLBACK find_dialog(HWND window, LPARAM found) {
  // Sixteen characters hold "#32770", the system dialog class. A longer class name is cut and
  // cannot match. Returning TRUE keeps the enumeration going, so the last dialog the thread owns
  // is the one stored.
  char name[16] = {};
  GetClassNameA(window, name, sizeof name);
  if (lstrcmpA(name, "#32770") == 0) *reinterpret_cast<HWND*>(found) = window;
  return TRUE;
}

// These ids lie in the WM_USER range, so they do not clash with system messages.
constexpr UINT kTestMessage = WM_USER + 5;
constexpr UINT kQuitMessage = WM_USER + 6;
// This value differs from the 0 that the default procedure and a destroyed window give. That lets
// the tests tell a handled kTestMessage from one that never reached the handler.
constexpr std::intptr_t kTestResult = 4242;

// Records every message; answers kTestMessage itself, ends the loop on
// kQuitMessage, leaves everything else to the default window procedure.
class RecordingHandler final : public platform::WindowHandler {
 public:
  // The handler keeps the window system so it can end the loop itself when kQuitMessage arrives.
  explicit RecordingHandler(platform::WindowSystem& windows) : windows_(windows) {}

  std::optional<std::intptr_t> handle(WindowId self, const Message& message) override {
    // Only these ids are recorded, so the system's other traffic (non-client, sizing, activation)
    // does not make the tests' exact comparisons of seen fail. WM_APP and above is the range left
    // for the application's own messages.
    if (message.id == WM_CREATE || message.id == WM_TIMER || message.id == WM_COMMAND ||
        message.id == WM_SYSCHAR || message.id == kTestMessage ||
        message.id == kQuitMessage || message.id == WM_DESTROY || message.id >= WM_APP) {
      seen.push_back(message);
    }
    self_ = self;
    if (message.id == kTestMessage) return kTestResult;
    if (message.id == kQuitMessage) {
      // The wparam becomes the loop's exit code. For example, kQuitMessage posted with wparam 7
      // makes run() return 7.
      windows_.post_quit(static_cast<int>(message.wparam));
      return 0;
    }
    return std::nullopt;
  }

  std::vector<Message> seen;

 private:
  platform::WindowSystem& windows_;
  WindowId self_;
};

class Win32Backend : public ::testing::Test {
 protected:
  // Members are built in declaration order: backend, then bundle from backend.platform(), then
  // handler from bundle.windows. Declaring them in another order would hand the handler a window
  // system not yet built.
  Win32Backend() : backend(GetModuleHandleA(nullptr)), bundle(backend.platform()), handler(bundle.windows) {}

  WindowId make_window(const char* class_name) {
    // The rectangle is given as edges: the first test reads {10, 20, 110, 70} back from
    // GetWindowRect as left, top, right, bottom.
    EXPECT_TRUE(bundle.windows.register_window_class({class_name, 0, 0, 0, ""}));
    return bundle.windows.create_window({0, class_name, "Test", platform::ws::kPopup, {10, 20, 110, 70}, {}},
                                       handler);
  }

  win32::Win32Platform backend;
  platform::Platform bundle;
  RecordingHandler handler;
};

TEST_F(Win32Backend, WindowMessagesReachTheHandlerAndTheRestTheDefaultProcedure) {
  const WindowId window = make_window("ZelTestWindowA");
  ASSERT_TRUE(window);
  // WM_CREATE is sent while the window is being created. Because the handler filters out
  // everything else, it is the only entry when create_window returns.
  ASSERT_EQ(handler.seen.size(), 1u) << "WM_CREATE reaches the handler inside create_window";
  EXPECT_EQ(handler.seen[0].id, static_cast<std::uint32_t>(WM_CREATE));

  RECT rect;
  GetWindowRect(win32::to_hwnd(window), &rect);
  EXPECT_EQ((std::vector<LONG>{rect.left, rect.top, rect.right, rect.bottom}),
            (std::vector<LONG>{10, 20, 110, 70}));
  EXPECT_EQ(bundle.windows.find_window("ZelTestWindowA", "Test"), window);
  // With no class given, the search matches the title alone.
  EXPECT_EQ(bundle.windows.find_window(std::nullopt, "Test"), window);
  EXPECT_FALSE(bundle.windows.find_window("ZelTestWindowA", "Other"));

  // A send returns the handler's own result. Both the unsigned wparam and the negative lparam
  // arrive unchanged.
  EXPECT_EQ(bundle.windows.send_message(window, {kTestMessage, 0x12345u, -7}), kTestResult);
  EXPECT_EQ(handler.seen.back(), (Message{kTestMessage, 0x12345u, -7}));

  // WM_SETTEXT is not the handler's: the default procedure stores the text.
  static const char kText[] = "Renamed";
  // The text is static, so the pointer passed as lparam stays valid for the whole send.
  bundle.windows.send_message(window, {WM_SETTEXT, 0, reinterpret_cast<std::intptr_t>(kText)});
  EXPECT_EQ(bundle.windows.find_window("ZelTestWindowA", "Renamed"), window);

  // show_window reports whether the window was visible before: false for the first show of a
  // hidden popup, then true when it is hidden again.
  EXPECT_FALSE(bundle.windows.show_window(window, platform::Show::kShow));
  EXPECT_TRUE(IsWindowVisible(win32::to_hwnd(window)));
  EXPECT_TRUE(bundle.windows.show_window(window, platform::Show::kHide));

  // The topmost band shows up as WS_EX_TOPMOST in the extended style, and the normal band clears
  // it again.
  bundle.windows.set_z_band(window, platform::ZBand::kTopmost);
  EXPECT_TRUE(GetWindowLongA(win32::to_hwnd(window), GWL_EXSTYLE) & WS_EX_TOPMOST);
  bundle.windows.set_z_band(window, platform::ZBand::kNormal);
  EXPECT_FALSE(GetWindowLongA(win32::to_hwnd(window), GWL_EXSTYLE) & WS_EX_TOPMOST);

  // WM_CLOSE is left to the default procedure, which destroys the window.
  bundle.windows.send_message(window, {WM_CLOSE, 0, 0});
  // After WM_CLOSE the handle is no longer a window. WM_DESTROY is the last recorded message
  // because WM_NCDESTROY is not in the handler's filter.
  EXPECT_FALSE(IsWindow(win32::to_hwnd(window)));
  EXPECT_EQ(handler.seen.back().id, static_cast<std::uint32_t>(WM_DESTROY));
  EXPECT_EQ(bundle.windows.send_message(window, {kTestMessage, 0, 0}), 0) << "a window that is gone";
}

TEST_F(Win32Backend, TheLoopTranslatesAcceleratorsForTheAddressedWindowAndDispatchesTheRest) {
  ZelResources zel;
  ASSERT_NE(zel.module(), nullptr) << "ZEL.exe beside the test program";
  // The loop loads its accelerator table by id from ZEL.exe's resources.
  win32::Win32MessageLoop loop(zel.module());
  ASSERT_TRUE(loop.load_accelerators(core::resources::kAccelerators));

  const WindowId window = make_window("ZelTestWindowB");
  ASSERT_TRUE(window);
  // This drops the WM_CREATE entry, so seen holds only what the loop dispatches.
  handler.seen.clear();
  // Alt held, as the key state the system keeps for the thread: accelerators
  // are matched against it, not against the posted message.
  BYTE keys[256] = {};
  // The thread's real key state is saved here so it can be restored after the loop. Otherwise
  // later tests would run with Alt still held.
  ASSERT_TRUE(GetKeyboardState(keys));
  BYTE alt_down[256];
  std::copy(std::begin(keys), std::end(keys), alt_down);
  alt_down[VK_MENU] = 0x80;
  ASSERT_TRUE(SetKeyboardState(alt_down));
  // Bit 29 of a key message's lparam is the context code, set when Alt is down.
  constexpr std::intptr_t kAltContext = 1 << 29;
  // '/' and '?' both become command 40002 in WM_COMMAND, and 'x' is passed on unchanged. That
  // gives the four-entry expectation below, with no WM_SYSCHAR left for the two that were
  // translated.
  bundle.windows.post_message(window, {WM_SYSCHAR, '/', kAltContext});
  bundle.windows.post_message(window, {WM_SYSCHAR, 'x', kAltContext});
  bundle.windows.post_message(window, {WM_SYSCHAR, '?', kAltContext});
  // The thread message has no window, so the handler never sees it. That is why expected lists no
  // kTestMessage.
  EXPECT_TRUE(bundle.windows.post_message(platform::kNoWindow, {kTestMessage, 0, 0}))
      << "a thread message, dispatched to no window";
  bundle.windows.post_message(window, {kQuitMessage, 7, 0});
  // The quit message's wparam 7 comes back as the loop's result.
  EXPECT_EQ(loop.run(), 7);
  // Restored even when the run fails, since the earlier steps use EXPECT and not ASSERT.
  SetKeyboardState(keys);

  // An accelerator's WM_COMMAND carries 1 in the high word of wparam.
  const std::vector<Message> expected = {
      {WM_COMMAND, 0x10000u | 40002u, 0},
      {WM_SYSCHAR, 'x', kAltContext},
      {WM_COMMAND, 0x10000u | 40002u, 0},
      {kQuitMessage, 7, 0},
  };
  // For example, 0x10000u | 40002u is 40002 in the low word and 1 in the high word.
  EXPECT_EQ(handler.seen, expected);
  bundle.windows.destroy_window(window);
}

// With no window, this timer's callback is called as the loop dispatches its WM_TIMER.
// PostQuitMessage(3) then makes run() return 3, different from the 7 the accelerator test uses.
void CALLBACK end_loop(HWND, UINT, UINT_PTR, DWORD) { PostQuitMessage(3); }

TEST_F(Win32Backend, TimersTickThroughTheLoopUntilKilled) {
  const WindowId window = make_window("ZelTestWindowC");
  ASSERT_TRUE(window);
  handler.seen.clear();
  // The window timer has id 222 and fires every 10 ms, well inside the 200 ms before the stop
  // timer ends the loop.
  ASSERT_TRUE(bundle.timers.set_timer(window, 222, 10));
  // Ends the loop after the first tick has had time to come.
  const UINT_PTR stop = SetTimer(nullptr, 0, 200, end_loop);
  EXPECT_EQ(bundle.loop.run(), 3);
  KillTimer(nullptr, stop);
  ASSERT_FALSE(handler.seen.empty());
  // Only the first tick is checked, since how many come in 200 ms depends on the host.
  EXPECT_EQ(handler.seen.front(), (Message{WM_TIMER, 222, 0}));
  // The first kill succeeds and a second kill of the same id reports failure, so kill_timer tells
  // a live timer from one already gone.
  EXPECT_TRUE(bundle.timers.kill_timer(window, 222));
  EXPECT_FALSE(bundle.timers.kill_timer(window, 222));
  bundle.windows.destroy_window(window);
}

// Counts what reaches it.
class CountingHandler final : public platform::WindowHandler {
 public:
  // Every message counts, including the creation messages, so the lifetime test compares counts
  // and not a fixed number.
  std::optional<std::intptr_t> handle(WindowId, const Message& message) override {
    ++count;
    if (message.id == kTestMessage) return kTestResult;
    return std::nullopt;
  }
  int count = 0;
};

// The notification area takes the 88-byte record on i686; a tray menu
// dismissed without a choice returns, and the owner then finds WM_NULL.
TEST_F(Win32Backend, TrayIconComesAndGoesAndItsMenuReturnsWhenDismissed) {
  ZelResources zel;
  ASSERT_NE(zel.module(), nullptr);
  const WindowId owner = make_window("ZelTestTrayOwner");
  win32::Win32TrayArea tray(zel.module());
  // Eighty characters is longer than the 64-byte tip field of that 88-byte record, yet add_icon is
  // still expected to succeed.
  const std::string long_tip(80, 't');
  EXPECT_TRUE(tray.add_icon({owner, 108, core::kTrayMessage, core::resources::kTrayIcon, long_tip}));
  EXPECT_TRUE(tray.remove_icon(owner, 108));
  EXPECT_FALSE(tray.remove_icon(owner, 108)) << "removed already";

  // The menu's own loop runs this timer; ending the menu ends track_menu.
  const UINT_PTR timer = SetTimer(nullptr, 0, 300, end_menu);
  const platform::MenuItemText items[] = {{core::cmd::kOpenTv, "Watch"}, {core::cmd::kClose, "Quit"}};
  tray.track_menu(owner, core::resources::kTrayMenu, items);
  KillTimer(nullptr, timer);
  MSG message;
  // The owner window only lives on this thread, so its queue can be read directly with
  // PeekMessageA.
  EXPECT_TRUE(PeekMessageA(&message, win32::to_hwnd(owner), WM_NULL, WM_NULL, PM_REMOVE)) << "WM_NULL posted after";
  EXPECT_FALSE(PeekMessageA(&message, win32::to_hwnd(owner), WM_COMMAND, WM_COMMAND, PM_REMOVE)) << "no choice";
  bundle.windows.destroy_window(owner);
}

// A list window: a hidden list view owned by the window given, with both
// icons, its lines, and the user's keys and activations sent to its owner.
TEST_F(Win32Backend, ListWindowShowsItsLinesAndReportsKeysAndActivations) {
  ZelResources zel;
  ASSERT_NE(zel.module(), nullptr);
  const WindowId owner = make_window("ZelTestListOwner");
  win32::Win32ListWindows lists(zel.module());
  const int icons[] = {core::resources::kListTvIcon, core::resources::kListFmIcon};
  // The message id given here is the one the list later sends to its owner, as the key and
  // activation checks below show.
  const WindowId list = lists.create_list_window(owner, icons, core::kChannelListMessage);
  ASSERT_TRUE(list);
  const HWND view = win32::to_hwnd(list);
  char name[32] = {};
  GetClassNameA(view, name, sizeof name);
  EXPECT_STREQ(name, "SysListView32");
  EXPECT_EQ(GetWindow(view, GW_OWNER), win32::to_hwnd(owner));
  EXPECT_FALSE(IsWindowVisible(view));
  // There is one small image per icon id passed in, so the count is 2.
  const auto images = reinterpret_cast<HIMAGELIST>(SendMessageA(view, LVM_GETIMAGELIST, LVSIL_SMALL, 0));
  EXPECT_EQ(ImageList_GetImageCount(images), 2);

  const platform::ListLine lines[] = {{"5: News", 0}, {"875:.......", 1}};
  lists.set_list_lines(list, lines);
  lists.set_list_lines(list, lines);
  ASSERT_EQ(SendMessageA(view, LVM_GETITEMCOUNT, 0, 0), 2) << "each fill replaces the lines";
  char text[64] = {};
  LVITEMA item{};
  // Both the text and the image index of the second line are read back. Its image index 1 comes
  // from the line's second field.
  item.mask = LVIF_TEXT | LVIF_IMAGE;
  item.iItem = 1;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  ASSERT_TRUE(SendMessageA(view, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)));
  EXPECT_STREQ(text, "875:.......");
  EXPECT_EQ(item.iImage, 1);

  lists.show_list_window(list, true);
  EXPECT_TRUE(IsWindowVisible(view));
  lists.show_list_window(list, false);
  EXPECT_FALSE(IsWindowVisible(view));

  // Item 1 is made selected and focused, so Return activates it and reports index 1.
  LVITEMA select{};
  select.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  select.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageA(view, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&select));
  handler.seen.clear();
  // Space is reported as a key with its virtual key in lparam. Return is reported as an activation
  // with the selected index instead.
  SendMessageA(view, WM_KEYDOWN, VK_SPACE, 0);
  SendMessageA(view, WM_KEYDOWN, VK_RETURN, 0);
  const std::vector<Message> expected{
      {core::kChannelListMessage, static_cast<std::uintptr_t>(platform::ListEvent::kKey), VK_SPACE},
      {core::kChannelListMessage, static_cast<std::uintptr_t>(platform::ListEvent::kActivate), 1}};
  EXPECT_EQ(handler.seen, expected);

  lists.destroy_list_window(list);
  // Destroying the list window destroys the view window itself.
  EXPECT_FALSE(IsWindow(view));
  bundle.windows.destroy_window(owner);
}

TEST(Win32BackendLifetime, WindowsOutlivingTheBackendGoToTheDefaultProcedure) {
  // The handler outlives the backend's scope, so the count can be read after the backend is
  // destroyed.
  CountingHandler handler;
  HWND window = nullptr;
  {
    win32::Win32Platform backend(GetModuleHandleA(nullptr));
    platform::Platform bundle = backend.platform();
    ASSERT_TRUE(bundle.windows.register_window_class({"ZelTestWindowD", 0, 0, 0, ""}));
    window = win32::to_hwnd(bundle.windows.create_window({0, "ZelTestWindowD", "Test", 0, {}, {}}, handler));
    ASSERT_NE(window, nullptr);
    // While the backend lives, the message reaches the handler and returns its result.
    EXPECT_EQ(SendMessageA(window, kTestMessage, 0, 0), kTestResult);
  }
  const int count = handler.count;
  // Once the backend is gone, the same send gets 0 and the handler's count stays the same. The
  // window itself still exists, so DestroyWindow succeeds.
  EXPECT_EQ(SendMessageA(window, kTestMessage, 0, 0), 0);
  EXPECT_TRUE(DestroyWindow(window));
  EXPECT_EQ(handler.count, count) << "no message after the backend is gone";
}

TEST(Win32Services, PowerSwitchesAndProcessCallsPassThrough) {
  win32::Win32Platform backend(GetModuleHandleA(nullptr));
  platform::Platform bundle = backend.platform();

  // The low-power switch reads back at once (the screen saver's may not).
  const std::optional<int> before = bundle.power.get_active(platform::PowerFeature::kLowPower);
  ASSERT_TRUE(before.has_value());
  for (int value : {1, 0}) {
    EXPECT_TRUE(bundle.power.set_active(platform::PowerFeature::kLowPower, value));
    EXPECT_EQ(bundle.power.get_active(platform::PowerFeature::kLowPower), value);
  }
  // The original value is restored even if the loop's checks fail.
  bundle.power.set_active(platform::PowerFeature::kLowPower, *before);

  // The current folder is saved so it can be restored after the checks move it.
  const std::string folder = bundle.process.current_directory();
  EXPECT_TRUE(bundle.process.set_current_directory("C:\\windows"));
  EXPECT_EQ(bundle.process.current_directory(), "C:\\windows");
  // A folder that does not exist is refused, and the current folder stays as it was.
  EXPECT_FALSE(bundle.process.set_current_directory("C:\\no such folder"));
  EXPECT_TRUE(bundle.process.set_current_directory(folder));
  // As with WinExec, a result below 32 is an error, and 2 is the file-not-found code for a missing
  // program.
  EXPECT_EQ(bundle.process.win_exec("C:\\windows\\no such program.exe", platform::Show::kHide), 2u);
}

TEST(ZelResourcesTest, IconCursorAndAcceleratorsAreTheOnesTheCoreNames) {
  ZelResources zel;
  ASSERT_NE(zel.module(), nullptr) << "ZEL.exe beside the test program";

  EXPECT_TRUE(zel.has_icon(core::resources::kPanelIcon, 32));
  EXPECT_TRUE(zel.has_icon(core::resources::kListTvIcon, 16));
  EXPECT_TRUE(zel.has_icon(core::resources::kListFmIcon, 16));
  // Each of these cursor ids must load at 32 x 32, and each is freed again at once.
  for (const int held_or_moving : {135, 136}) {
    const auto other = static_cast<HCURSOR>(
        LoadImageA(zel.module(), MAKEINTRESOURCEA(held_or_moving), IMAGE_CURSOR, 32, 32, 0));
    EXPECT_NE(other, nullptr) << held_or_moving;
    if (other != nullptr) DestroyCursor(other);
  }

  const auto cursor = static_cast<HCURSOR>(
      LoadImageA(zel.module(), MAKEINTRESOURCEA(core::resources::kArrowCursor), IMAGE_CURSOR, 32, 32, 0));
  ASSERT_NE(cursor, nullptr);
  ICONINFO info = {};
  // GetIconInfo makes copies of the mask and color bitmaps, which the caller must delete. fIcon
  // false marks the resource as a cursor.
  ASSERT_TRUE(GetIconInfo(cursor, &info));
  EXPECT_FALSE(info.fIcon);
  EXPECT_EQ(info.xHotspot, 0u) << "an arrow points with its tip";
  EXPECT_EQ(info.yHotspot, 0u);
  if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
  if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
  DestroyCursor(cursor);

  const HACCEL table = LoadAcceleratorsA(zel.module(), MAKEINTRESOURCEA(core::resources::kAccelerators));
  ASSERT_NE(table, nullptr);
  ACCEL entries[8] = {};
  // The result is the number of entries copied, at most the 8 the buffer holds.
  const int count = CopyAcceleratorTableA(table, entries, 8);
  ASSERT_EQ(count, static_cast<int>(std::size(core::kAcceleratorTable)));
  for (int i = 0; i < count; ++i) {
    const core::Accelerator& expected = core::kAcceleratorTable[i];
    SCOPED_TRACE("entry " + std::to_string(i));
    EXPECT_EQ(entries[i].key, static_cast<WORD>(expected.key));
    EXPECT_EQ(entries[i].cmd, expected.command);
    // A typed character (no FVIRTKEY) with Alt and nothing else.
    EXPECT_EQ(entries[i].fVirt & (FVIRTKEY | FALT | FCONTROL | FSHIFT), expected.alt ? FALT : 0);
  }
  DestroyAcceleratorTable(table);
}

// The tray's icon and menu: the first submenu holds Open the TV and Close.
TEST(ZelResourcesTest, TrayIconAndMenuAreTheOnesTheCoreNames) {
  ZelResources zel;
  ASSERT_NE(zel.module(), nullptr) << "ZEL.exe beside the test program";
  EXPECT_TRUE(zel.has_icon(core::resources::kTrayIcon, 16));

  const HMENU menu = LoadMenuA(zel.module(), MAKEINTRESOURCEA(core::resources::kTrayMenu));
  ASSERT_NE(menu, nullptr);
  // The items hang in submenu 0 and not in the menu bar itself.
  const HMENU items = GetSubMenu(menu, 0);
  ASSERT_NE(items, nullptr);
  ASSERT_EQ(GetMenuItemCount(items), 2);
  EXPECT_EQ(GetMenuItemID(items, 0), core::cmd::kOpenTv);
  EXPECT_EQ(GetMenuItemID(items, 1), core::cmd::kClose);
  DestroyMenu(menu);
}

// Dialog 103 of ZEL.exe run by the win32 dialog host: the controller's
// texts reach the template's controls and its end closes the dialog.
TEST(ZelResourcesTest, AboutDialogRunsOnTheWin32DialogHost) {
  ZelResources zel;
  ASSERT_NE(zel.module(), nullptr);
  struct Probe final : dialog::DialogController {
    // The texts are set and read back within on_init, and end() is called there too. run_modal
    // therefore returns without any user input.
    void on_init(dialog::DialogView& view) override {
      view.set_caption("Info");
      view.set_text(core::resources::kAboutVersionText, "version line");
      view.set_text(dialog::kIdOk, "Close");
      version = view.text(core::resources::kAboutVersionText);
      button = view.text(dialog::kIdOk);
      view.end(dialog::kIdOk);
    }
    std::string version;
    std::string button;
  } probe;
  dialog::win32::Win32DialogHost host(zel.module());
  EXPECT_EQ(host.run_modal(core::resources::kAboutDialog, probe, 0), dialog::kIdOk);
  EXPECT_EQ(probe.version, "version line");
  EXPECT_EQ(probe.button, "Close");
  // An id with no dialog template makes run_modal report kRunFailed without calling the
  // controller.
  EXPECT_EQ(host.run_modal(4711, probe, 0), dialog::kRunFailed) << "no such template";
}

// Dialog 312 of ZEL.exe: every control the country dialog fills is there,
// the dialog has no caption bar and goes where it is placed, topmost.
TEST(ZelResourcesTest, CountryDialogTemplateHasTheControlsTheDialogFills) {
  ZelResources zel;
  ASSERT_NE(zel.module(), nullptr);
  namespace ids = tuning::country_dialog;
  struct Probe final : dialog::DialogController {
    void on_init(dialog::DialogView& view) override {
      // Each control gets a text made from its own id, for example "t5" for id 5. A control
      // missing from the template does not read its text back and is added to missing.
      for (const int control : {ids::kGroup, ids::kAutoDetect, ids::kSelect, ids::kCodeLabel, ids::kCode,
                                dialog::kIdOk}) {
        std::string text(1, 't');
        text += std::to_string(control);
        view.set_text(control, text);
        if (view.text(control) != text) missing.push_back(control);
      }
      view.set_checked(ids::kAutoDetect, true);
      radio = view.checked(ids::kAutoDetect);
      view.add_item(ids::kList, "Albania");
      // An empty item is added second, and index 1 selects it, so an empty string is enough to
      // make a selectable item.
      view.add_item(ids::kList, "");
      view.select_item(ids::kList, 1);
      selected = view.selected_item(ids::kList);
      // place_topmost moves the dialog's top-left corner to 252, 319, as the rect checks read
      // back.
      view.place_topmost(252, 319);
      // The search runs while the dialog exists. After end(), there would be no window to read the
      // rect and styles from.
      EnumThreadWindows(GetCurrentThreadId(), find_dialog, reinterpret_cast<LPARAM>(&box));
      if (box != nullptr) {
        GetWindowRect(box, &rect);
        style = static_cast<DWORD>(GetWindowLongA(box, GWL_STYLE));
        ex_style = static_cast<DWORD>(GetWindowLongA(box, GWL_EXSTYLE));
      }
      view.end(dialog::kIdOk);
    }
    std::vector<int> missing;
    bool radio = false;
    int selected = -1;
    HWND box = nullptr;
    RECT rect{};
    DWORD style = 0;
    DWORD ex_style = 0;
  } probe;
  dialog::win32::Win32DialogHost host(zel.module());
  EXPECT_EQ(host.run_modal(core::resources::kCountryDialog, probe, 0), dialog::kIdOk);
  EXPECT_TRUE(probe.missing.empty());
  EXPECT_TRUE(probe.radio);
  EXPECT_EQ(probe.selected, 1);
  ASSERT_NE(probe.box, nullptr);
  // WS_CAPTION is WS_BORDER together with WS_DLGFRAME, so only having both bits counts as a
  // caption bar. A border alone passes this check.
  EXPECT_NE(probe.style & WS_CAPTION, static_cast<DWORD>(WS_CAPTION)) << "no caption bar";
  EXPECT_TRUE(probe.ex_style & WS_EX_TOPMOST);
  EXPECT_EQ(probe.rect.left, 252);
  EXPECT_EQ(probe.rect.top, 319);
}

}  // namespace
}  // namespace zel
