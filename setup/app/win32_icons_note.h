#pragma once
// The modeless note "Setup is creating icons" (template 139), centred over
// its owner while the program group and the registrations are made.
#include <windows.h>

namespace zel::setup::app::win32 {

class Win32IconsNote {
 public:
  explicit Win32IconsNote(HINSTANCE instance) : instance_(instance) {}
  Win32IconsNote(const Win32IconsNote&) = delete;
  Win32IconsNote& operator=(const Win32IconsNote&) = delete;
  ~Win32IconsNote() { close(); }

  void show(HWND owner);
  void close();

 private:
  HINSTANCE instance_;
  HWND note_ = nullptr;
};

}  // namespace zel::setup::app::win32
