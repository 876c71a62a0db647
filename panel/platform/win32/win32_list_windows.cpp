/*
 * Creates pop-up list views for a panel window, fills them with lines of icon and text, and shows,
 * hides or destroys them. Each list is subclassed: a heap Subclass record in its user data keeps
 * the list view's own procedure and the owner, and list_procedure sends keys, activations and
 * right clicks to the owner as notify_message, with the ListEvent in wparam, before passing each
 * message on. The record is freed at WM_NCDESTROY.
 */
#include "panel/platform/win32/win32_list_windows.h"

#include <commctrl.h>

#include <string>

#include "panel/platform/win32/win32_window_system.h"

namespace zel::platform::win32 {

namespace {

constexpr int kIconSize = 16;

// What a subclassed list keeps: the list view's own procedure and where its
// events go.
struct Subclass {
  WNDPROC list_procedure;
  HWND owner;
  UINT notify_message;
};

Subclass* subclass_of(HWND list) { return reinterpret_cast<Subclass*>(GetWindowLongPtrA(list, GWLP_USERDATA)); }

// Index of the selected line, or -1 when no line is selected; -1 as the start index makes the
// search begin at the first line.
LPARAM selected_line(HWND list) {
  return static_cast<LPARAM>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void report(const Subclass& s, ListEvent event, LPARAM detail) {
  SendMessageA(s.owner, s.notify_message, static_cast<WPARAM>(event), detail);
}

// Keys are reported before the list moves its selection; clicks after it
// has selected the line under the mouse.
LRESULT CALLBACK list_procedure(HWND list, UINT message, WPARAM wparam, LPARAM lparam) {
  Subclass* s = subclass_of(list);
  if (s == nullptr) return DefWindowProcA(list, message, wparam, lparam);
  const WNDPROC own = s->list_procedure;
  switch (message) {
    case WM_KEYDOWN:
      // Enter activates the selected line; any other key is reported as its virtual-key code and
      // then still handled by the list.
      if (wparam == VK_RETURN) {
        report(*s, ListEvent::kActivate, selected_line(list));
      } else {
        report(*s, ListEvent::kKey, static_cast<LPARAM>(wparam));
      }
      break;
    case WM_LBUTTONDBLCLK: {
      // The list view selects the line under the mouse first, so the report names the line that
      // was double-clicked.
      const LRESULT result = CallWindowProcA(own, list, message, wparam, lparam);
      report(*s, ListEvent::kActivate, selected_line(list));
      return result;
    }
    case WM_RBUTTONDOWN: {
      const LRESULT result = CallWindowProcA(own, list, message, wparam, lparam);
      // The list view's own right-click handling may run a nested loop in which the list is
      // destroyed and its record deleted; the event is reported only when the list still holds the
      // same record.
      if (subclass_of(list) == s) report(*s, ListEvent::kRightClick, selected_line(list));
      return result;
    }
    case WM_NCDESTROY:
      // Puts the list view's procedure back and clears the record before freeing it, so a later
      // message goes straight to the list view and none reads the freed record.
      SetWindowLongPtrA(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(own));
      SetWindowLongPtrA(list, GWLP_USERDATA, 0);
      delete s;
      break;
    default:
      break;
  }
  return CallWindowProcA(own, list, message, wparam, lparam);
}

}  // namespace

WindowId Win32ListWindows::create_list_window(WindowId owner, std::span<const int> icons,
                                              std::uint32_t notify_message) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  const HWND list = CreateWindowExA(WS_EX_TOOLWINDOW, WC_LISTVIEWA, "",
                                    WS_POPUP | WS_BORDER | LVS_LIST | LVS_SINGLESEL | LVS_SHOWSELALWAYS, 0, 0, 0,
                                    0, to_hwnd(owner), nullptr, instance_, nullptr);
  if (!list) return kNoWindow;
  // The list view destroys its image lists with itself.
  const HIMAGELIST images =
      ImageList_Create(kIconSize, kIconSize, ILC_COLOR32 | ILC_MASK, static_cast<int>(icons.size()), 0);
  for (const int resource : icons) {
    const auto icon = static_cast<HICON>(
        LoadImageA(instance_, MAKEINTRESOURCEA(resource), IMAGE_ICON, kIconSize, kIconSize, 0));
    ImageList_AddIcon(images, icon);
    // The image list keeps its own copy of the icon, so the loaded handle is released at once.
    if (icon) DestroyIcon(icon);
  }
  SendMessageA(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images));
  auto* s = new Subclass{reinterpret_cast<WNDPROC>(GetWindowLongPtrA(list, GWLP_WNDPROC)), to_hwnd(owner),
                         notify_message};
  SetWindowLongPtrA(list, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(s));
  SetWindowLongPtrA(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&list_procedure));
  return to_window_id(list);
}

void Win32ListWindows::set_list_lines(WindowId list, std::span<const ListLine> lines) {
  const HWND window = to_hwnd(list);
  SendMessageA(window, LVM_DELETEALLITEMS, 0, 0);
  int index = 0;
  for (const ListLine& line : lines) {
    // A writable copy, because LVITEMA takes a non-const text pointer.
    std::string text = line.text;
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = index++;
    item.pszText = text.data();
    item.iImage = line.image;
    SendMessageA(window, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  }
}

void Win32ListWindows::show_list_window(WindowId list, bool shown) {
  ShowWindow(to_hwnd(list), shown ? SW_SHOWNOACTIVATE : SW_HIDE);
  // Shown over the panel, also when the panel stays on top.
  if (shown) raise_over_owner(to_hwnd(list));
}

void Win32ListWindows::destroy_list_window(WindowId list) { DestroyWindow(to_hwnd(list)); }

}  // namespace zel::platform::win32
