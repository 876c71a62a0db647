/*
 * Routes the messages of every window created here to the WindowHandler given at creation, and
 * keeps pop-ups stacked above their owners. create_window passes the handler as the creation
 * parameter; window_procedure stores it in the window's user data at WM_NCCREATE and forwards each
 * decoded message to it, while created_ records each window and handler so the destructor can
 * detach those still living. owned_popups and raise_over_owner run when an owner changes band or
 * comes to the front, and when list windows are shown. The other methods pass their arguments
 * straight to the matching user32 call.
 */
#include "panel/platform/win32/win32_window_system.h"

#include <string>
#include <utility>
#include <vector>

namespace zel::platform::win32 {
namespace {

// Cut at the first NUL so the ANSI calls see the same text as the view.
std::string c_string(std::string_view text) { return std::string(text.substr(0, text.find('\0'))); }

WindowHandler* handler_of(HWND window) {
  return reinterpret_cast<WindowHandler*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lparam);
    // lpCreateParams is the WindowHandler pointer that create_window passed to CreateWindowExA.
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  WindowHandler* handler = handler_of(window);
  // The handler is read first so it still receives WM_NCDESTROY; any message arriving after that
  // finds no handler and goes to DefWindowProcA.
  if (message == WM_NCDESTROY) SetWindowLongPtrA(window, GWLP_USERDATA, 0);
  if (handler != nullptr) {
    const Message decoded{message, static_cast<std::uintptr_t>(wparam), static_cast<std::intptr_t>(lparam)};
    // nullopt from the handler means not handled, so the message falls through to the default
    // procedure.
    if (const auto result = handler->handle(to_window_id(window), decoded)) {
      return static_cast<LRESULT>(*result);
    }
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

BOOL CALLBACK collect_owned(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<std::pair<HWND, std::vector<HWND>>*>(param);
  // The enumeration covers the top-level windows of one thread; returning TRUE keeps it going over
  // all of them.
  if (GetWindow(window, GW_OWNER) == search->first) search->second.push_back(window);
  return TRUE;
}

}  // namespace

std::vector<HWND> owned_popups(HWND owner) {
  std::pair<HWND, std::vector<HWND>> search{owner, {}};
  EnumThreadWindows(GetWindowThreadProcessId(owner, nullptr), collect_owned, reinterpret_cast<LPARAM>(&search));
  return search.second;
}

void raise_over_owner(HWND popup) {
  const HWND owner = GetWindow(popup, GW_OWNER);
  const bool owner_topmost = owner != nullptr && (GetWindowLongPtrA(owner, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  const bool topmost = (GetWindowLongPtrA(popup, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  constexpr UINT kKeepAll = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
  // Under a topmost owner the pop-up joins the topmost band at its top; otherwise a topmost pop-up
  // is first taken out of that band, since HWND_TOP alone keeps a window within its band.
  if (owner_topmost) {
    SetWindowPos(popup, HWND_TOPMOST, 0, 0, 0, 0, kKeepAll);
    return;
  }
  if (topmost) SetWindowPos(popup, HWND_NOTOPMOST, 0, 0, 0, 0, kKeepAll);
  SetWindowPos(popup, HWND_TOP, 0, 0, 0, 0, kKeepAll);
}

Win32WindowSystem::~Win32WindowSystem() {
  // A handle of a window that is gone may since name another window; only a
  // window that still holds the handler it was created with is ours.
  for (const auto& [window, handler] : created_) {
    // Clearing the user data makes later messages to the window go to DefWindowProcA instead of a
    // destroyed handler.
    if (IsWindow(window) && handler_of(window) == handler) SetWindowLongPtrA(window, GWLP_USERDATA, 0);
  }
}

WindowId Win32WindowSystem::find_window(std::optional<std::string_view> class_name,
                                        std::optional<std::string_view> title) {
  // An absent name passes null, which matches any class or title; a present but empty one still
  // passes an empty string.
  const std::string class_text = class_name ? c_string(*class_name) : std::string();
  const std::string title_text = title ? c_string(*title) : std::string();
  return to_window_id(FindWindowA(class_name ? class_text.c_str() : nullptr,
                                  title ? title_text.c_str() : nullptr));
}

bool Win32WindowSystem::post_message(WindowId window, const Message& message) {
  return PostMessageA(to_hwnd(window), message.id, static_cast<WPARAM>(message.wparam),
                      static_cast<LPARAM>(message.lparam)) != FALSE;
}

std::intptr_t Win32WindowSystem::send_message(WindowId window, const Message& message) {
  return static_cast<std::intptr_t>(SendMessageA(to_hwnd(window), message.id,
                                                 static_cast<WPARAM>(message.wparam),
                                                 static_cast<LPARAM>(message.lparam)));
}

bool Win32WindowSystem::show_window(WindowId window, Show how) {
  return ShowWindow(to_hwnd(window), static_cast<int>(how)) != FALSE;
}

void Win32WindowSystem::update_window(WindowId window) { UpdateWindow(to_hwnd(window)); }

bool Win32WindowSystem::set_foreground_window(WindowId window) {
  const bool done = SetForegroundWindow(to_hwnd(window)) != FALSE;
  // Visible owned pop-ups are raised after the owner, so the owner does not cover them.
  for (const HWND popup : owned_popups(to_hwnd(window))) {
    if (IsWindowVisible(popup)) raise_over_owner(popup);
  }
  return done;
}

void Win32WindowSystem::set_z_band(WindowId window, ZBand band) {
  const HWND hwnd = to_hwnd(window);
  SetWindowPos(hwnd, band == ZBand::kTopmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  // Wine leaves the window's own pop-ups (the side wing's list) where they
  // were, below it now or in the other band: they follow it.
  for (const HWND popup : owned_popups(hwnd)) raise_over_owner(popup);
}

void Win32WindowSystem::set_focus(WindowId window) { SetFocus(to_hwnd(window)); }

WindowId Win32WindowSystem::focused_window() { return to_window_id(GetFocus()); }

void Win32WindowSystem::set_capture(WindowId window) { SetCapture(to_hwnd(window)); }

void Win32WindowSystem::release_capture() { ReleaseCapture(); }

bool Win32WindowSystem::destroy_window(WindowId window) { return DestroyWindow(to_hwnd(window)) != FALSE; }

bool Win32WindowSystem::register_window_class(const WindowClassSpec& wanted) {
  const std::string name = c_string(wanted.name);
  const std::string menu = c_string(wanted.menu_name);
  WNDCLASSA window_class = {};
  window_class.style = wanted.style;
  window_class.lpfnWndProc = window_procedure;
  window_class.hInstance = instance_;
  // A zero resource number leaves the icon or cursor null.
  if (wanted.icon_resource != 0) window_class.hIcon = LoadIconA(instance_, MAKEINTRESOURCEA(wanted.icon_resource));
  if (wanted.cursor_resource != 0) {
    window_class.hCursor = LoadCursorA(instance_, MAKEINTRESOURCEA(wanted.cursor_resource));
  }
  // An empty menu name gives the class no menu.
  window_class.lpszMenuName = menu.empty() ? nullptr : menu.c_str();
  window_class.lpszClassName = name.c_str();
  return RegisterClassA(&window_class) != 0;
}

WindowId Win32WindowSystem::create_window(const WindowSpec& request, WindowHandler& handler) {
  const std::string class_name = c_string(request.class_name);
  const std::string title = c_string(request.title);
  const HWND window = CreateWindowExA(request.ex_style, class_name.c_str(), title.c_str(), request.style,
                                      request.rect.left, request.rect.top, request.rect.width(), request.rect.height(),
                                      to_hwnd(request.parent), nullptr, instance_, &handler);
  // Failed creations are not recorded.
  if (window != nullptr) created_.emplace_back(window, &handler);
  return to_window_id(window);
}

Size Win32WindowSystem::screen_size() {
  return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

void Win32WindowSystem::post_quit(int exit_code) { PostQuitMessage(exit_code); }

}  // namespace zel::platform::win32
