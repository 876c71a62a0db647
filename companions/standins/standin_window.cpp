#include "companions/standins/standin_window.h"

namespace zel::standin {
namespace {

const StandIn* g_stand_in = nullptr;
UINT g_closing_message = 0;

LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // g_closing_message stays 0 when no message is named or registration fails, so message 0 never
  // closes the window.
  if (g_closing_message != 0 && message == g_closing_message) {
    DestroyWindow(window);
    return 0;
  }
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      RECT area;
      GetClientRect(window, &area);
      // The text keeps an 8-pixel margin inside the client area.
      InflateRect(&area, -8, -8);
      DrawTextA(dc, g_stand_in->description, -1, &area, DT_WORDBREAK);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(window, message, wparam, lparam);
  }
}

}  // namespace

int run_stand_in(const StandIn& stand_in, HINSTANCE instance, int show) {
  // A window with the same class and title already present ends this start at once with 0.
  if (stand_in.single_instance && FindWindowA(stand_in.window_class, stand_in.title)) return 0;
  g_stand_in = &stand_in;
  if (stand_in.closing_message) g_closing_message = RegisterWindowMessageA(stand_in.closing_message);

  WNDCLASSA window_class{};
  window_class.lpfnWndProc = window_procedure;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursor(nullptr, IDC_ARROW);
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  window_class.lpszClassName = stand_in.window_class;
  // Failing class registration or window creation returns 1.
  if (!RegisterClassA(&window_class)) return 1;
  HWND window = CreateWindowA(stand_in.window_class, stand_in.title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                              CW_USEDEFAULT, 360, 140, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  ShowWindow(window, show);
  UpdateWindow(window);

  MSG message;
  // GetMessageA gives -1 on error, so the > 0 test ends the loop on an error as well as on
  // WM_QUIT.
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}

}  // namespace zel::standin
