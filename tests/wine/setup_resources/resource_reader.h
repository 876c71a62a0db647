#pragma once
// Reads Setup's resources the way the platform stores them, one language at a
// time: a dialog template (DLGTEMPLATEEX) with its controls, and a string of
// the string table.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace zel::setup::test {

struct TemplateControl {
  int id = 0;
  DWORD style = 0;
  std::wstring text;       // empty when the text is a resource number
  int text_resource = -1;  // the number (icon or bitmap), or -1
};

struct DialogTemplate {
  DWORD style = 0;
  int width = 0, height = 0;  // dialog units
  std::wstring caption;
  std::vector<TemplateControl> controls;

  const TemplateControl* control(int id) const;
};

// The template of this language in the running program, if it has one.
std::optional<DialogTemplate> read_dialog(int id, LANGID language);
// The string of this language, if the table has it (it may be empty).
std::optional<std::wstring> read_string(UINT id, LANGID language);

}  // namespace zel::setup::test
