#pragma once
// The background window on Windows: a borderless tool window a border wider
// than the screen on every side, dark blue, with bitmap 141 stretched to
// 640 x 480 in its middle and the title at its top left. Its procedure only
// decodes messages; MainFrame decides what they do.
#include <windows.h>

#include <string>

#include "setup/app/main_frame.h"

namespace zel::setup::app::win32 {

class Win32MainFrame final : public FrameWindow {
 public:
  Win32MainFrame(HINSTANCE instance, MainFrame& frame) : instance_(instance), frame_(frame) {}
  Win32MainFrame(const Win32MainFrame&) = delete;
  Win32MainFrame& operator=(const Win32MainFrame&) = delete;

  // Registers the class, makes the window (which starts its timer), shows
  // it or leaves it hidden as the mode says, and updates it.
  bool create();
  HWND handle() const { return window_; }

  void start_timer(std::uintptr_t id, std::uint32_t milliseconds) override;
  void stop_timer(std::uintptr_t id) override;
  void post_close() override;

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam);
  void on_create();
  void paint();

  HINSTANCE instance_;
  MainFrame& frame_;
  HWND window_ = nullptr;
  HBITMAP picture_ = nullptr;
  HFONT title_font_ = nullptr;
  std::string title_;
};

}  // namespace zel::setup::app::win32
