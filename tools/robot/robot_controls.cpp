// Controls inside a window, found by their id among all its descendants (a
// property sheet's page is a child of the sheet): pressed, or their text read
// or set.
#include <cstdio>

#include "tools/robot/robot.h"

namespace robot {
namespace {

struct Search {
  int id;
  HWND found;
};

BOOL CALLBACK match_id(HWND child, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  if (GetDlgCtrlID(child) != search->id || !IsWindowVisible(child)) return TRUE;
  search->found = child;
  return FALSE;
}

// The first shown descendant with this id, or null with a message.
HWND require_control(const Invocation& call) {
  const HWND window = require_window(call.args[0], call.args[1]);
  if (window == nullptr) return nullptr;
  Search search{static_cast<int>(number_arg(call, 2, 0)), nullptr};
  EnumChildWindows(window, match_id, reinterpret_cast<LPARAM>(&search));
  if (search.found == nullptr) fail("no shown control " + call.args[2] + " in that window");
  return search.found;
}

}  // namespace

int click_control(const Invocation& call) {
  const HWND control = require_control(call);
  if (control == nullptr) return kFailure;
  // Posted: a sent click would wait for whatever modal loop the press opens.
  if (PostMessageA(control, BM_CLICK, 0, 0) == FALSE) return fail("the post failed");
  return kOk;
}

int control_text(const Invocation& call) {
  const HWND control = require_control(call);
  if (control == nullptr) return kFailure;
  // GetWindowText gives only the stored caption of another process's
  // window, which an edit control does not keep: ask the control.
  char text[1024] = {};
  SendMessageA(control, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  std::printf("%s\n", text);
  return kOk;
}

int set_control_text(const Invocation& call) {
  const HWND control = require_control(call);
  if (control == nullptr) return kFailure;
  if (SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(call.args[3].c_str())) == FALSE) {
    return fail("the control refused the text");
  }
  return kOk;
}

}  // namespace robot
