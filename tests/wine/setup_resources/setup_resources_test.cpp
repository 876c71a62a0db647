// Setup's resources as the program carries them (this test links the same
// object library as Setup.exe): every template with the controls the program
// uses and every string, in each of the nine languages; the format texts with
// the places the program fills; the pictures; and the platform's loader
// picking the user's language.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>

#include "resource_reader.h"
#include "setup/install/setup_strings.h"
#include "setup/resources/setup_resource_ids.h"

namespace zel::setup::test {
namespace {

namespace ctl = res::ctl;

// Checks the resources linked into this test program in each language of kLanguages. read_dialog
// fetches every template in kTemplates and checks its caption, the resource it shows, any fixed
// size, and which controls are visible or hidden. read_string fetches each string and checks that
// it survives a round trip through that language's ANSI code page in under 1024 bytes. Format
// texts are checked by counting %s against every %, so no stray sequence remains. Other tests
// check bitmap and icon sizes and that the loader's default choice matches the set for
// GetUserDefaultUILanguage, skipping when that language is not in the table.
struct Language {
  LANGID id;
  const char* name;
  UINT ansi_code_page;  // the code page LoadStringA converts to on such a system
  const wchar_t* yes;   // string 57363, which also proves the file's encoding
};

const Language kLanguages[] = {
    {1028, "Chinese (traditional)", 950, L"是"}, {1031, "German", 1252, L"Ja"},
    {1033, "English", 1252, L"Yes"},            {1036, "French", 1252, L"Oui"},
    {1041, "Japanese", 932, L"はい"},            {1049, "Russian", 1251, L"Да"},
    {2052, "Chinese (simplified)", 936, L"是"},  {2058, "Spanish (Mexico)", 1252, L"Sí"},
    {2070, "Portuguese", 1252, L"Sim"},
};

constexpr LANGID kEnglish = 1033;
constexpr LANGID kJapanese = 1041;

struct TemplateCase {
  int id;
  bool has_caption;
  int picture;  // the resource shown in a static: side bitmap, icon, or -1
  std::vector<int> controls;
  std::vector<int> hidden;
  int width = 0, height = 0;  // dialog units, where the size is fixed
};

const TemplateCase kTemplates[] = {
    {res::kWelcomeDialog, true, res::kSideBitmap, {ctl::kSideBitmapFrame, ctl::kWelcomeText}, {}},
    {res::kLicenceDialog, true, res::kProgramIcon, {ctl::kLicenceText, ctl::kLicenceProduct}, {}},
    {res::kDestinationDialog, true, res::kSideBitmap,
     {ctl::kSideBitmapFrame, ctl::kDestinationIntro, ctl::kDestinationCancelHint, ctl::kDestinationShown,
      ctl::kBrowse},
     {}},
    {res::kCompleteDialog, true, res::kSideBitmap, {ctl::kSideBitmapFrame, ctl::kRestartNow, ctl::kRestartLater}, {}},
    {res::kCopyDialog, false, -1, {ctl::kCopyFromLabel, ctl::kCopyToLabel, ctl::kProgressFrame, IDCANCEL}, {},
     300, 80},
    {res::kExitSetupDialog, true, -1, {IDOK, IDCANCEL}, {}},
    {res::kFolderChooserTemplate, true, -1,
     {ctl::kChooserPath, ctl::kChooserFolderList, ctl::kChooserDrives, ctl::kChooserNetwork, IDOK, IDCANCEL},
     {ctl::kChooserFileName, ctl::kChooserFileList, ctl::kChooserTypeCombo, ctl::kChooserStaticFirst,
      ctl::kChooserStaticFirst + 1, ctl::kChooserStaticLast},
     170, 170},
    {res::kIconsDialog, false, res::kProgramIcon, {}, {}},
    {res::kUninstallDialog, true, res::kSideBitmap,
     {ctl::kSideBitmapFrame, ctl::kUninstallStatus, ctl::kProgressFrame}, {ctl::kUninstallCompleted}},
    {res::kUninstallCompleteDialog, true, res::kSideBitmap,
     {ctl::kSideBitmapFrame, ctl::kUninstallFinished, ctl::kUninstallRestartNow, ctl::kUninstallRestartLater}, {}},
};

std::size_t count_of(const std::wstring& text, const std::wstring& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::wstring::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

bool shows_resource(const DialogTemplate& dialog, int resource) {
  for (const TemplateControl& c : dialog.controls) {
    if (c.text_resource == resource) return true;
  }
  return false;
}

std::wstring control_text(const DialogTemplate& dialog, int id) {
  const TemplateControl* c = dialog.control(id);
  return c ? c->text : L"(missing)";
}

std::string narrow(const std::wstring& text, UINT code_page) {
  const int n = WideCharToMultiByte(code_page, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                    nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(code_page, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

std::wstring widen(const std::string& text, UINT code_page) {
  const int n = MultiByteToWideChar(code_page, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(code_page, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
  return out;
}

std::wstring licence(LANGID language) {
  std::wstring text;
  for (UINT id = string_id::kLicenceFirst; id <= string_id::kLicenceLast; ++id) {
    text += read_string(id, language).value_or(L"");
  }
  return text;
}

TEST(SetupTemplates, EveryLanguageHasEveryTemplateWithTheControlsTheProgramUses) {
  for (const Language& language : kLanguages) {
    for (const TemplateCase& t : kTemplates) {
      SCOPED_TRACE(std::string(language.name) + ", template " + std::to_string(t.id));
      const auto dialog = read_dialog(t.id, language.id);
      ASSERT_TRUE(dialog.has_value());
      EXPECT_EQ(t.has_caption, (dialog->style & WS_CAPTION) == WS_CAPTION);
      EXPECT_EQ(t.has_caption, !dialog->caption.empty());
      if (t.picture >= 0) {
        EXPECT_TRUE(shows_resource(*dialog, t.picture));
      }
      if (t.width > 0) {
        EXPECT_EQ(t.width, dialog->width);
        EXPECT_EQ(t.height, dialog->height);
      }
      for (int id : t.controls) {
        const TemplateControl* c = dialog->control(id);
        ASSERT_NE(c, nullptr) << "control " << id;
        EXPECT_TRUE(c->style & WS_VISIBLE) << "control " << id;
      }
      for (int id : t.hidden) {
        const TemplateControl* c = dialog->control(id);
        ASSERT_NE(c, nullptr) << "control " << id;
        EXPECT_FALSE(c->style & WS_VISIBLE) << "control " << id;
      }
    }
  }
}

TEST(SetupTemplates, FormatTextsHoldThePlacesTheProgramFills) {
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.name);
    const auto welcome = read_dialog(res::kWelcomeDialog, language.id);
    const auto destination = read_dialog(res::kDestinationDialog, language.id);
    ASSERT_TRUE(welcome && destination);
    const std::wstring greeting = control_text(*welcome, ctl::kWelcomeText);
    EXPECT_EQ(4u, count_of(greeting, L"%s"));
    EXPECT_EQ(4u, count_of(greeting, L"%"));
    for (int id : {ctl::kDestinationIntro, ctl::kDestinationCancelHint}) {
      const std::wstring text = control_text(*destination, id);
      EXPECT_EQ(1u, count_of(text, L"%s")) << "control " << id;
      EXPECT_EQ(1u, count_of(text, L"%")) << "control " << id;
    }
    // Only the Japanese destination page has the extra product line.
    const TemplateControl* product = destination->control(ctl::kJapaneseProduct);
    if (language.id == kJapanese) {
      ASSERT_NE(product, nullptr);
      EXPECT_EQ(1u, count_of(product->text, L"%s"));
    } else {
      EXPECT_EQ(product, nullptr);
    }
  }
}

TEST(SetupStrings, EveryLanguageHasEveryStringAndItFitsTheProgramsBuffer) {
  const UINT ids[] = {57345, 57346, 57347, 57348, 57349, 57350, 57351, 57352, string_id::kConfirmRemoval,
                      string_id::kConfirmRemovalCaption, string_id::kLicenceYes, string_id::kLicenceNo,
                      string_id::kSupplierOfOldDrivers, string_id::kNeedsDirectX, string_id::kNeedsDirectX9};
  for (const Language& language : kLanguages) {
    for (UINT id : ids) {
      SCOPED_TRACE(std::string(language.name) + ", string " + std::to_string(id));
      const auto text = read_string(id, language.id);
      ASSERT_TRUE(text.has_value());
      // Setup reads strings with LoadStringA into 1024 bytes, in the code
      // page of a system of that language.
      const std::string ansi = narrow(*text, language.ansi_code_page);
      EXPECT_LT(ansi.size(), 1024u);
      EXPECT_EQ(*text, widen(ansi, language.ansi_code_page)) << "not representable in the code page";
    }
  }
}

TEST(SetupStrings, PlacesAndNamesTheProgramReliesOn) {
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.name);
    // The agreement takes the company's full name first, then up to four
    // times its short name; any other % sequence would be printed as it is.
    const std::wstring agreement = licence(language.id);
    const std::size_t places = count_of(agreement, L"%s");
    EXPECT_GE(places, 1u);
    EXPECT_LE(places, 5u);
    EXPECT_EQ(places, count_of(agreement, L"%"));
    const std::wstring removal = read_string(string_id::kConfirmRemoval, language.id).value_or(L"");
    EXPECT_EQ(2u, count_of(removal, L"%s"));
    EXPECT_EQ(2u, count_of(removal, L"%"));
    // A name the uninstaller looks for in INF files, not a text to translate.
    EXPECT_EQ(L"Quelmix", read_string(string_id::kSupplierOfOldDrivers, language.id).value_or(L""));
    EXPECT_EQ(language.yes, read_string(string_id::kLicenceYes, language.id).value_or(L""));
  }
}

TEST(SetupStrings, EveryLanguageIsTranslated) {
  const auto english_welcome = read_dialog(res::kWelcomeDialog, kEnglish);
  ASSERT_TRUE(english_welcome);
  const std::wstring english_agreement = licence(kEnglish);
  for (const Language& language : kLanguages) {
    if (language.id == kEnglish) continue;
    SCOPED_TRACE(language.name);
    const auto welcome = read_dialog(res::kWelcomeDialog, language.id);
    ASSERT_TRUE(welcome);
    EXPECT_NE(english_welcome->caption, welcome->caption);
    EXPECT_NE(control_text(*english_welcome, ctl::kWelcomeText), control_text(*welcome, ctl::kWelcomeText));
    EXPECT_NE(english_agreement, licence(language.id));
  }
}

TEST(SetupPictures, SizesAndColoursTheProgramDrawsWith) {
  struct Case {
    int id;
    LONG width, height;
    WORD bits;
  };
  HINSTANCE module = GetModuleHandleA(nullptr);
  // 141 is stretched to 640 x 480 behind the title in 256 colours.
  for (const Case& c : {Case{res::kSideBitmap, 158, 318, 24}, Case{res::kBackgroundBitmap, 320, 240, 8}}) {
    SCOPED_TRACE("bitmap " + std::to_string(c.id));
    HANDLE bitmap = LoadImageA(module, MAKEINTRESOURCEA(c.id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    ASSERT_NE(bitmap, nullptr);
    DIBSECTION dib{};
    ASSERT_EQ(static_cast<int>(sizeof dib), GetObjectA(bitmap, sizeof dib, &dib));
    EXPECT_EQ(c.width, dib.dsBm.bmWidth);
    EXPECT_EQ(c.height, dib.dsBm.bmHeight);
    EXPECT_EQ(c.bits, dib.dsBmih.biBitCount);
    DeleteObject(bitmap);
  }
  for (int size : {32, 16}) {
    HANDLE icon = LoadImageA(module, MAKEINTRESOURCEA(res::kProgramIcon), IMAGE_ICON, size, size, 0);
    ASSERT_NE(icon, nullptr) << size;
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(static_cast<HICON>(icon), &info));
    BITMAP mask{};
    GetObjectA(info.hbmMask, sizeof mask, &mask);
    EXPECT_EQ(size, mask.bmWidth);
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
    DestroyIcon(static_cast<HICON>(icon));
  }
}

// The platform picks the set of the user's language: the string and the
// template the program gets without naming a language are those of that set.
// ZEL_EXPECTED_UI_LANGUAGE, when set, names the language the run must have.
TEST(SetupLoader, PicksTheSetOfTheUsersLanguage) {
  const LANGID user = GetUserDefaultUILanguage();
  const char* expected = std::getenv("ZEL_EXPECTED_UI_LANGUAGE");
  if (expected) {
    ASSERT_EQ(std::atoi(expected), user) << "the run does not have the user language it was started for";
  }
  const Language* match = nullptr;
  for (const Language& language : kLanguages) {
    if (language.id == user) match = &language;
  }
  if (!match) {
    ASSERT_FALSE(expected) << "Setup has no texts in language " << user;
    GTEST_SKIP() << "user language " << user << " is not one of Setup's";
  }

  char loaded[1024] = "";
  const int length = LoadStringA(GetModuleHandleA(nullptr), string_id::kLicenceYes, loaded, sizeof loaded);
  EXPECT_EQ(narrow(match->yes, CP_ACP), std::string(loaded, static_cast<std::size_t>(length)));

  HMODULE module = GetModuleHandleA(nullptr);
  for (const TemplateCase& t : kTemplates) {
    EXPECT_EQ(FindResourceExA(module, RT_DIALOG, MAKEINTRESOURCEA(t.id), user),
              FindResourceA(module, MAKEINTRESOURCEA(t.id), RT_DIALOG))
        << "template " << t.id;
  }
}

}  // namespace
}  // namespace zel::setup::test
