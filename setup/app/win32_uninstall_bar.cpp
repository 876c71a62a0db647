/*
 * Draws the uninstall bar on a wizard page by subclassing the page window. attach hooks the page
 * and measures the bar, and show_percent stores the value and invalidates the bar. The subclass
 * procedure paints the bar after the page's own painting. The hook is removed when the page is
 * destroyed or when this object goes, whichever comes first.
 */
#include "setup/app/win32_uninstall_bar.h"

#include <commctrl.h>

#include "setup/app/frame_ids.h"
#include "setup/app/win32_message_pump.h"
#include "setup/app/win32_progress_bar.h"

namespace zel::setup::app::win32 {
namespace {

constexpr UINT_PTR kSubclassId = 1;

}  // namespace

Win32UninstallBar::~Win32UninstallBar() {
  // page_ is cleared on WM_NCDESTROY, so this only unhooks a page that still exists.
  if (page_ && IsWindow(page_)) RemoveWindowSubclass(page_, page_procedure, kSubclassId);
}

void Win32UninstallBar::attach(std::uintptr_t page_window) {
  page_ = reinterpret_cast<HWND>(page_window);
  percent_ = 0;
  // A null page leaves the bar detached; show_percent then only stores the value.
  if (!page_) return;
  bar_ = progress_bar_rect(page_);
  SetWindowSubclass(page_, page_procedure, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

void Win32UninstallBar::show_percent(std::uint32_t percent) {
  percent_ = percent;
  if (page_) InvalidateRect(page_, &bar_, TRUE);
}

void Win32UninstallBar::dispatch_pending() { dispatch_pending_messages(); }

LRESULT CALLBACK Win32UninstallBar::page_procedure(HWND page, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                                   DWORD_PTR self) {
  auto* bar = reinterpret_cast<Win32UninstallBar*>(self);
  switch (message) {
    case WM_CTLCOLORSTATIC:
      if (const INT_PTR brush = progress_frame_brush(reinterpret_cast<HWND>(lparam))) return brush;
      break;
    case WM_PAINT: {
      // The page paints first and validates its region; the bar is then drawn over it through
      // GetDC.
      const LRESULT result = DefSubclassProc(page, message, wparam, lparam);
      bar->paint();
      return result;
    }
    case WM_NCDESTROY:
      RemoveWindowSubclass(page, page_procedure, kSubclassId);
      bar->page_ = nullptr;
      break;
    default:
      break;
  }
  return DefSubclassProc(page, message, wparam, lparam);
}

void Win32UninstallBar::paint() {
  HDC dc = GetDC(page_);
  paint_progress_bar(dc, bar_, percent_, kUninstallBarColour);
  ReleaseDC(page_, dc);
}

}  // namespace zel::setup::app::win32
