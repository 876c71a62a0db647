#pragma once
// Dispatches every message waiting in this thread's queue, so windows repaint
// and can be dragged while a long step runs inside a message handler. A quit
// request found on the way is put back for the real message loop.
#include <windows.h>

namespace zel::setup::app::win32 {

inline void dispatch_pending_messages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

}  // namespace zel::setup::app::win32
