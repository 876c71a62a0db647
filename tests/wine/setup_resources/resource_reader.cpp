/*
 * Parses resources of the running program. find locates a resource by type, number and language
 * and hands back its bytes. Cursor walks those bytes word by word, and read_dialog uses it to take
 * the style, size, caption and controls out of an extended dialog template. read_string picks one
 * entry out of a string-table block. A missing resource or an unexpected template form comes back
 * as nullopt.
 */
#include "resource_reader.h"

#include <cstring>

namespace zel::setup::test {
namespace {

// Points into the loaded module's memory; nothing is copied.
struct Bytes {
  const BYTE* begin = nullptr;
  DWORD size = 0;
};

// GetModuleHandleW(nullptr) names the program itself, so only resources linked into this test
// program are found.
std::optional<Bytes> find(LPCWSTR type, int id, LANGID language) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceExW(module, type, MAKEINTRESOURCEW(id), language);
  if (!found) return std::nullopt;
  HGLOBAL loaded = LoadResource(module, found);
  if (!loaded) return std::nullopt;
  return Bytes{static_cast<const BYTE*>(LockResource(loaded)), SizeofResource(module, found)};
}

// A cursor over a template; reads past the end give zeros.
class Cursor {
 public:
  explicit Cursor(Bytes bytes) : bytes_(bytes) {}

  WORD word() { return static_cast<WORD>(next() | next() << 8); }
  DWORD dword() { return word() | static_cast<DWORD>(word()) << 16; }
  BYTE byte() { return next(); }
  // Rounds the offset up to a multiple of to; with at_ 5 and to 4, (5 + 3) / 4 * 4 gives 8.
  void align(std::size_t to) { at_ = (at_ + to - 1) / to * to; }

  // sz_Or_Ord: 0 nothing, 0xFFFF and a number, or a NUL-terminated text.
  void text_or_number(std::wstring& text, int& number) {
    const WORD first = word();
    if (first == 0xFFFF) {
      number = word();
      return;
    }
    // Stops at the NUL or at the end of the bytes, so a text that runs past the end cannot loop.
    for (WORD c = first; c != 0 && at_ < bytes_.size; c = word()) text += static_cast<wchar_t>(c);
  }
  std::wstring text() {
    std::wstring t;
    int unused = -1;
    text_or_number(t, unused);
    return t;
  }

 private:
  // Past the end it returns 0 but still moves at_ forward, so later offsets and alignment stay
  // consistent.
  BYTE next() { return at_ < bytes_.size ? bytes_.begin[at_++] : (at_++, 0); }

  Bytes bytes_;
  std::size_t at_ = 0;
};

}  // namespace

const TemplateControl* DialogTemplate::control(int id) const {
  for (const TemplateControl& c : controls) {
    if (c.id == id) return &c;
  }
  return nullptr;
}

std::optional<DialogTemplate> read_dialog(int id, LANGID language) {
  const auto bytes = find(reinterpret_cast<LPCWSTR>(RT_DIALOG), id, language);
  if (!bytes) return std::nullopt;
  Cursor in(*bytes);
  DialogTemplate dialog;
  // The first word must be version 1 and the second 0xFFFF; the || stops after the first mismatch.
  if (in.word() != 1 || in.word() != 0xFFFF) return std::nullopt;  // only DLGTEMPLATEEX
  in.dword();                                                      // help id
  in.dword();                                                      // extended style
  dialog.style = in.dword();
  const WORD count = in.word();
  // x and y, which are not kept.
  in.word(), in.word();
  dialog.width = static_cast<short>(in.word());
  dialog.height = static_cast<short>(in.word());
  in.text();  // menu
  in.text();  // class
  dialog.caption = in.text();
  if (dialog.style & DS_SETFONT) {
    // Point size, weight, italic and character set, then the typeface name.
    in.word(), in.word(), in.byte(), in.byte();
    in.text();
  }
  for (WORD i = 0; i < count; ++i) {
    // Each control item starts on a four-byte boundary.
    in.align(4);
    TemplateControl control;
    in.dword(), in.dword();  // help id, extended style
    control.style = in.dword();
    in.word(), in.word(), in.word(), in.word();
    // Read as a signed 32-bit value, so an id of -1 stays -1.
    control.id = static_cast<int>(static_cast<LONG>(in.dword()));
    std::wstring class_name;
    int class_number = -1;
    // Class name or class number, read only to move past it.
    in.text_or_number(class_name, class_number);
    in.text_or_number(control.text, control.text_resource);
    // A count of extra creation bytes, which are then skipped.
    const WORD extra = in.word();
    for (WORD b = 0; b < extra; ++b) in.byte();
    dialog.controls.push_back(control);
  }
  return dialog;
}

std::optional<std::wstring> read_string(UINT id, LANGID language) {
  // Strings are stored sixteen to a block, block id / 16 + 1, each as a
  // length and that many UTF-16 units.
  const auto block = find(reinterpret_cast<LPCWSTR>(RT_STRING), static_cast<int>(id / 16 + 1), language);
  if (!block) return std::nullopt;
  const BYTE* p = block->begin;
  const BYTE* end = p + block->size;
  // entry counts positions within the block; a block with fewer entries than id % 16 ends the loop
  // and returns nullopt.
  for (UINT entry = 0; p + 2 <= end; ++entry) {
    WORD length;
    std::memcpy(&length, p, 2);
    p += 2;
    if (p + 2 * length > end) return std::nullopt;
    // For id 57363 the block is 57363 / 16 + 1 = 3586 and the entry is 57363 % 16 = 3.
    if (entry == id % 16) {
      if (length == 0) return std::nullopt;  // no string with this id
      std::wstring text(length, L'\0');
      std::memcpy(text.data(), p, 2 * length);
      return text;
    }
    p += 2 * length;
  }
  return std::nullopt;
}

}  // namespace zel::setup::test
