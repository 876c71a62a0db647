/*
 * Painting shared by the copy and uninstall bars. The bar's rectangle comes from the dialog's
 * frame control, and WM_CTLCOLORSTATIC gives that frame a null brush. paint_progress_bar then
 * draws grey, the filled part and the centred percent, in that order.
 */
#include "setup/app/win32_progress_bar.h"

#include <string>

#include "setup/app/frame_layout.h"
#include "setup/resources/setup_resource_ids.h"

namespace zel::setup::app::win32 {
namespace {

COLORREF colour(Rgb rgb) { return RGB(rgb.red, rgb.green, rgb.blue); }

void fill(HDC dc, const RECT& area, Rgb rgb) {
  HBRUSH brush = CreateSolidBrush(colour(rgb));
  FillRect(dc, &area, brush);
  DeleteObject(brush);
}

}  // namespace

RECT progress_bar_rect(HWND dialog) {
  RECT bar{};
  GetWindowRect(GetDlgItem(dialog, res::ctl::kProgressFrame), &bar);
  // Two points map the screen rectangle into the dialog's client coordinates; shrinking by one
  // pixel keeps the frame's own edge outside the bar.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&bar), 2);
  InflateRect(&bar, -1, -1);
  return bar;
}

INT_PTR progress_frame_brush(HWND control) {
  if (GetDlgCtrlID(control) != res::ctl::kProgressFrame) return 0;
  return reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
}

void paint_progress_bar(HDC dc, const RECT& bar, std::uint32_t percent, Rgb fill_colour) {
  fill(dc, bar, kBarBackground);
  RECT done = bar;
  done.right = bar.left + bar_fill_width(bar.right - bar.left, percent);
  // At 0 percent the filled part is empty and is skipped.
  if (done.right > done.left) fill(dc, done, fill_colour);
  HGDIOBJ old_font = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  HGDIOBJ old_pen = SelectObject(dc, GetStockObject(BLACK_PEN));
  const UINT old_align = SetTextAlign(dc, TA_CENTER);
  SetBkColor(dc, colour(kBarBackground));
  const int old_mode = SetBkMode(dc, TRANSPARENT);
  const std::string text = bar_percent_text(percent);
  TextOutA(dc, (bar.left + bar.right) / 2, bar.top, text.c_str(), static_cast<int>(text.size()));
  // Restores text mode, alignment, pen and font in the reverse order they were changed.
  SetBkMode(dc, old_mode);
  SetTextAlign(dc, old_align);
  SelectObject(dc, old_pen);
  SelectObject(dc, old_font);
}

}  // namespace zel::setup::app::win32
