// The lines of a list view in another process. Its item and rectangle
// queries take pointers, which the list view reads and writes in its own
// address space: the structures live in memory allocated there. The robot
// and the program must be built for the same architecture (they come from
// one bin folder).
// windows.h (through robot.h) before commctrl.h.
// clang-format off
#include "tools/robot/robot.h"
#include <commctrl.h>
// clang-format on

#include <cstdio>

namespace robot {
namespace {

constexpr int kTextMax = 260;

// What one query needs in the list's process: the item, its text buffer and
// a rectangle.
struct Remote {
  LVITEMA item;
  char text[kTextMax];
  RECT rect;
};

// Memory of another process, freed with the object.
class RemoteBlock {
 public:
  RemoteBlock(HANDLE process, SIZE_T size)
      : process_(process),
        address_(VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)) {}
  ~RemoteBlock() {
    if (address_ != nullptr) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
  }
  RemoteBlock(const RemoteBlock&) = delete;
  RemoteBlock& operator=(const RemoteBlock&) = delete;

  Remote* get() const { return static_cast<Remote*>(address_); }
  bool write(const Remote& local) const {
    return WriteProcessMemory(process_, address_, &local, sizeof local, nullptr) != FALSE;
  }
  bool read(Remote& local) const {
    return ReadProcessMemory(process_, address_, &local, sizeof local, nullptr) != FALSE;
  }

 private:
  HANDLE process_;
  void* address_;
};

}  // namespace

int list_items(const Invocation& call) {
  const HWND list = require_window(call.args[0], call.args[1]);
  if (list == nullptr) return kFailure;
  DWORD process_id = 0;
  GetWindowThreadProcessId(list, &process_id);
  const HANDLE process =
      OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, process_id);
  if (process == nullptr) return fail("cannot open the list's process");
  int code = kOk;
  {
    const RemoteBlock block(process, sizeof(Remote));
    if (block.get() == nullptr) {
      code = fail("cannot allocate memory in the list's process");
    } else {
      const int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
      for (int i = 0; i < count && code == kOk; ++i) {
        Remote local{};
        local.item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_STATE;
        local.item.iItem = i;
        local.item.stateMask = LVIS_SELECTED;
        local.item.pszText = block.get()->text;
        local.item.cchTextMax = kTextMax;
        local.rect.left = LVIR_LABEL;
        if (!block.write(local) ||
            SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&block.get()->item)) == FALSE ||
            SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(i),
                         reinterpret_cast<LPARAM>(&block.get()->rect)) == FALSE ||
            !block.read(local)) {
          code = fail("cannot read item " + std::to_string(i));
          break;
        }
        // The list may point pszText at text of its own instead of filling
        // the buffer.
        if (local.item.pszText != block.get()->text && local.item.pszText != nullptr) {
          ReadProcessMemory(process, local.item.pszText, local.text, sizeof local.text, nullptr);
        }
        local.text[kTextMax - 1] = '\0';
        const RECT& r = local.rect;
        std::printf("%d image=%d selected=%d x=%ld y=%ld text=%s\n", i, local.item.iImage,
                    (local.item.state & LVIS_SELECTED) != 0 ? 1 : 0, (r.left + r.right) / 2,
                    (r.top + r.bottom) / 2, local.text);
      }
    }
  }
  CloseHandle(process);
  return code;
}

}  // namespace robot
