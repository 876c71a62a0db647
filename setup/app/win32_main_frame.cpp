/*
 * Registers the frame class if needed and creates the popup with a pointer to itself, then
 * forwards timers and lifetime events to MainFrame. It owns the bitmap and font made on WM_CREATE
 * and frees them on WM_DESTROY. That same message posts the quit that ends WinMain's loop.
 */
#include "setup/app/win32_main_frame.h"

#include "setup/app/frame_ids.h"
#include "setup/app/frame_layout.h"
#include "setup/resources/setup_resource_ids.h"

namespace zel::setup::app::win32 {
namespace {

COLORREF colour(Rgb rgb) { return RGB(rgb.red, rgb.green, rgb.blue); }

bool register_frame_class(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSA window_class{};
  window_class.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = instance;
  window_class.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(res::kProgramIcon));
  window_class.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  window_class.hbrBackground = CreateSolidBrush(colour(kFrameBackground));
  window_class.lpszClassName = kFrameClass.data();
  // A class already registered counts as success.
  return RegisterClassA(&window_class) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace

bool Win32MainFrame::create() {
  WNDCLASSA existing{};
  if (!GetClassInfoA(instance_, kFrameClass.data(), &existing)) {
    if (!register_frame_class(instance_, &Win32MainFrame::procedure)) return false;
  }
  const Placement place = frame_placement(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                          GetSystemMetrics(SM_CXBORDER));
  // WS_EX_TOOLWINDOW keeps the frame off the taskbar; `this` travels in lpCreateParams to the
  // procedure.
  window_ = CreateWindowExA(WS_EX_TOOLWINDOW, kFrameClass.data(), kFrameTitle.data(), WS_POPUP, place.x, place.y,
                            place.width, place.height, nullptr, nullptr, instance_, this);
  if (!window_) return false;
  // In uninstall mode the window stays hidden but still exists to own the wizard and receive its
  // timer.
  ShowWindow(window_, frame_.visible() ? SW_SHOW : SW_HIDE);
  UpdateWindow(window_);
  return true;
}

void Win32MainFrame::start_timer(std::uintptr_t id, std::uint32_t milliseconds) {
  SetTimer(window_, static_cast<UINT_PTR>(id), milliseconds, nullptr);
}

void Win32MainFrame::stop_timer(std::uintptr_t id) { KillTimer(window_, static_cast<UINT_PTR>(id)); }

void Win32MainFrame::post_close() { PostMessageA(window_, WM_CLOSE, 0, 0); }

LRESULT CALLBACK Win32MainFrame::procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // Before WM_NCCREATE the user data is zero, so messages that arrive earlier go to
  // DefWindowProcA.
  auto* self = reinterpret_cast<Win32MainFrame*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (message == WM_NCCREATE) {
    self = static_cast<Win32MainFrame*>(reinterpret_cast<CREATESTRUCTA*>(lparam)->lpCreateParams);
    // window_ is set here because WM_CREATE arrives inside CreateWindowExA, and MainFrame starts
    // its timer through it there.
    self->window_ = window;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  if (!self) return DefWindowProcA(window, message, wparam, lparam);
  return self->handle(message, wparam, lparam);
}

LRESULT Win32MainFrame::handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      on_create();
      return 0;
    case WM_PAINT:
      paint();
      return 0;
    case WM_TIMER:
      frame_.on_timer(*this, static_cast<std::uintptr_t>(wparam));
      return 0;
    case WM_DESTROY:
      // Freed before on_destroyed; PostQuitMessage makes GetMessageA return 0, which ends
      // WinMain's loop.
      DeleteObject(title_font_);
      DeleteObject(picture_);
      title_font_ = nullptr;
      picture_ = nullptr;
      frame_.on_destroyed();
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(window_, message, wparam, lparam);
  }
}

void Win32MainFrame::on_create() {
  picture_ = static_cast<HBITMAP>(
      LoadImageA(instance_, MAKEINTRESOURCEA(res::kBackgroundBitmap), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
  title_font_ = CreateFontA(kTitleFontHeight, 0, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_ROMAN, kTitleFontFace.data());
  title_ = frame_title_text();
  // MainFrame's hook runs after the picture, font and title are ready.
  frame_.on_create(*this);
}

void Win32MainFrame::paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window_, &ps);
  // If the bitmap failed to load, only the title is drawn.
  if (picture_) {
    RECT area;
    GetWindowRect(window_, &area);
    // Maps the window rectangle into client coordinates to get the size the picture is centred in.
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&area), 2);
    const Placement place = picture_placement(area.right - area.left, area.bottom - area.top);
    BITMAP info{};
    GetObjectA(picture_, sizeof info, &info);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old_bitmap = SelectObject(memory, picture_);
    SetStretchBltMode(dc, COLORONCOLOR);
    // The bitmap's full size is stretched onto 640 x 480; COLORONCOLOR drops removed rows instead
    // of blending them.
    StretchBlt(dc, place.x, place.y, place.width, place.height, memory, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    SelectObject(memory, old_bitmap);
    DeleteDC(memory);
  }
  // Falls back to the stock system font when CreateFontA failed.
  HGDIOBJ old_font = SelectObject(dc, title_font_ ? static_cast<HGDIOBJ>(title_font_) : GetStockObject(SYSTEM_FONT));
  SetTextColor(dc, colour(kTitleColour));
  SetBkMode(dc, TRANSPARENT);
  TextOutA(dc, kTitleX, kTitleY, title_.c_str(), static_cast<int>(title_.size()));
  SelectObject(dc, old_font);
  EndPaint(window_, &ps);
}

}  // namespace zel::setup::app::win32
