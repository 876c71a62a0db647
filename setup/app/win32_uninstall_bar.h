#pragma once
// The uninstall page's red bar on Windows: the page window is subclassed
// so that the bar is painted over frame 1007 after the page's own painting,
// and the frame paints no background over it.
#include <windows.h>

#include "setup/uninstall/uninstall_pages.h"

namespace zel::setup::app::win32 {

class Win32UninstallBar final : public UninstallBar {
 public:
  Win32UninstallBar() = default;
  Win32UninstallBar(const Win32UninstallBar&) = delete;
  Win32UninstallBar& operator=(const Win32UninstallBar&) = delete;
  ~Win32UninstallBar() override;

  void attach(std::uintptr_t page_window) override;
  void show_percent(std::uint32_t percent) override;
  void dispatch_pending() override;

 private:
  static LRESULT CALLBACK page_procedure(HWND page, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                         DWORD_PTR self);
  void paint();

  HWND page_ = nullptr;
  RECT bar_{};
  std::uint32_t percent_ = 0;
};

}  // namespace zel::setup::app::win32
