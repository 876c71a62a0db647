#pragma once
// The one window of a companion stand-in: a plain top-level window with the
// class and title the other programs look for, showing what it stands in
// for. It ends when its window is closed or destroyed.
#include <windows.h>

namespace zel::standin {

struct StandIn {
  const char* window_class;
  const char* title;
  // Painted into the window.
  const char* description;
  // A second start finds the first one's window and ends at once.
  bool single_instance = false;
  // A registered message that closes the window (nullptr: none).
  const char* closing_message = nullptr;
};

int run_stand_in(const StandIn& stand_in, HINSTANCE instance, int show);

}  // namespace zel::standin
