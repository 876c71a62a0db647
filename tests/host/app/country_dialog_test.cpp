// The country code dialog of the first start, inside the running program on
// the simulated desktop: what it shows, how it finds the operating system's
// country, and what OK writes before the start goes on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/dialog/sim_dialog_host.h"
#include "panel/app/zel_program.h"
#include "panel/tuning/country_list.h"
#include "panel/tuning/features/country_dialog.h"
#include "panel/tuning/tuner_queries.h"
#include "tests/common/sim_tuner_library.h"
#include "tests/host/skin_render/render_fixture.h"

namespace zel::app {
namespace {

namespace ids = tuning::country_dialog;
using dialog::sim::SimDialog;

// Returns the position of the first row of kCountries whose name equals `name`, or -1 when no row
// does; the tests use that position both as the list entry to choose and as the expected CodePos
// and DefCodePos value.
int index_of(std::string_view name) {
  for (std::int32_t i = 0; i < kCountryCount; ++i) {
    if (kCountries[static_cast<std::size_t>(i)].name == name) return i;
  }
  return -1;
}

// One machine where the panel starts for the first time: win.ini as Setup
// writes it, the tuner-data library, the pattern skin set 1 with every
// country's name, and an empty settings file.
struct FirstStart {
  // The body runs once every member exists, so the skin set, the library and the files go onto a
  // ready desktop. The skin file gives IDCRADIO1 the auto-detect text, and keys 1 to kCountryCount
  // the country names, each key one more than the country's index.
  FirstStart() {
    skin::test::put_skin_set(drawing, 1);
    zel::testing::install_tuner_library(process);
    std::string skin = "[Panel]\nPanelNow=1\nHavePanel=1\n[1PANEL_BTN]\nIDCRADIO1=Use the system's\n";
    for (std::int32_t i = 0; i < kCountryCount; ++i) {
      skin += std::to_string(i + 1) + "=" + std::string(kCountries[static_cast<std::size_t>(i)].name) + "\n";
    }
    desktop.file(skin::test::kSkinPath).load(skin);
    desktop.win_ini().load(
        "[AP]\n222APDirectory=C:\\ZEL\nZelPanelIniFile=ZelPFile.ini\nZelSettingIniFile=ZelSFile.ini\n");
  }
  // Members are built in declaration order: the process and the drawing both take the desktop, so
  // the desktop has to stay declared first.
  platform::sim::Desktop desktop;
  platform::sim::Process& process = desktop.add_process("panel");
  platform::sim::SimDrawing drawing{desktop};
  // Records every dialog run and plays the script given to expect_run inside it.
  dialog::sim::SimDialogHost dialogs;
};

class CountryDialogTest : public ::testing::Test {
 protected:
  // Starts the panel with win.ini [intl] iCountry = `os_code` (none when 0);
  // `user` acts in the dialog.
  void first_start(int os_code, dialog::sim::SimDialogHost::Script user) {
    // A fresh machine on every call, so each case of a loop starts from an empty settings file and
    // sees a single dialog run.
    machine = std::make_unique<FirstStart>();
    if (os_code != 0) machine->desktop.win_ini().write_text("intl", "iCountry", std::to_string(os_code));
    machine->dialogs.expect_run(std::move(user));
    ZelProgram program(machine->process.platform(), machine->drawing.drawing(), machine->dialogs);
    // An ASSERT failing here only leaves this helper; the calling test goes on to its later
    // checks.
    ASSERT_FALSE(program.start().has_value());
    ASSERT_EQ(machine->dialogs.runs().size(), 1u);
    // The one run has to be the dialog of template 312, and it has to end with OK, because the
    // script's clicks are its only way out.
    EXPECT_EQ(machine->dialogs.runs()[0].template_id, 312);
    EXPECT_EQ(machine->dialogs.runs()[0].result, dialog::kIdOk);
  }
  // Reads the settings file the panel wrote; "-" stands for a missing key, so an absent key never
  // compares equal to a code or a number.
  std::string key(const char* section, const char* name) {
    return machine->desktop.file(skin::test::kSettingsPath).read_text(section, name, "-", 100);
  }

  std::unique_ptr<FirstStart> machine;
};

TEST_F(CountryDialogTest, OpensTopmostWithTheSkinsTextsAndTheOperatingSystemsCountry) {
  const struct {
    int os_code;  // 0: no iCountry, which reads as 1
    int index;
    const char* why;
  } kCases[] = {{0, 228, "iCountry defaults to 1"},
                {1, 228, "1 is the United States, not Anguilla"},
                {7, 180, "7 is Russia, not Kazakhstan"},
                {44, index_of("United Kingdom"), "found by the walk"},
                {999, kCountryCount + 1, "no match: one past the count, a blank entry"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    first_start(c.os_code, [&](SimDialog& box) {
      // The box's top-left point is the middle of 1024 x 768, moved left by 260 and up by 65.
      EXPECT_EQ(box.topmost_at(), (dialog::sim::ScreenPoint{1024 / 2 - 260, 768 / 2 - 65}));
      EXPECT_EQ(box.control(ids::kAutoDetect).text, "Use the system's");
      EXPECT_EQ(box.control(ids::kSelect).text, "Select Country Code:");
      EXPECT_EQ(box.control(ids::kGroup).text, "Country Code");
      EXPECT_EQ(box.control(ids::kCodeLabel).text, "Code:");
      EXPECT_EQ(box.control(dialog::kIdOk).text, "OK");
      // Auto-detect starts checked, so the list stays disabled until Select is clicked.
      EXPECT_TRUE(box.control(ids::kAutoDetect).checked);
      EXPECT_FALSE(box.control(ids::kList).enabled);
      // The list holds 244 entries: the countries first and blank ones after them. The case with
      // code 999 expects kCountryCount + 1, which falls among the blanks.
      ASSERT_EQ(box.control(ids::kList).items.size(), 244u);
      EXPECT_EQ(box.control(ids::kList).items[0], kCountries[0].name);
      EXPECT_EQ(box.control(ids::kList).items[243], "") << "entries past the countries are blank";
      EXPECT_EQ(box.control(ids::kList).selection, c.index);
      // With no iCountry at all, the code box shows 1.
      EXPECT_EQ(box.control(ids::kCode).text, std::to_string(c.os_code == 0 ? 1 : c.os_code));
      // DefCodePos already holds the selection before any button is pressed.
      EXPECT_EQ(key("HOVRA", "DefCodePos"), std::to_string(c.index)) << "written on opening";
      // Cancel is ignored, so this run can only end through OK, which gives the kIdOk result
      // first_start expects.
      box.click(dialog::kIdCancel);
      EXPECT_FALSE(box.ended()) << "no way out but OK";
      box.click(dialog::kIdOk);
    });
  }
}

// Choosing a country from the list and pressing OK writes every key that
// depends on the country; the start then seeds FM and rebuilds the lists with
// them.
TEST_F(CountryDialogTest, OkWritesEveryCountryKeyAndTheStartGoesOn) {
  const struct {
    const char* country;
    const char* code;
    const char* max_freq;
    const char* min_freq;
    const char* range;
    const char* analog;
    const char* fm;
  } kCases[] = {{"Japan", "81", "801250000", "55250000", "5000000", "NTSC", "760"},
                {"Brazil", "55", "801250000", "55250000", "5000000", "PAL", "875"},
                {"Germany", "49", "863250000", "45000000", "3000000", "PAL", "875"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.country);
    const int index = index_of(c.country);
    // Every case opens with the system code 44 and then picks another country, so the keys show
    // which values come from the choice and which from the system.
    first_start(44, [&](SimDialog& box) {
      box.click(ids::kSelect);
      EXPECT_TRUE(box.control(ids::kList).enabled);
      box.choose_item(ids::kList, index);
      EXPECT_EQ(box.control(ids::kCode).text, c.code);
      box.click(dialog::kIdOk);
    });
    // The standard and the band limits come from the same tuning tables the panel reads, so only
    // the other keys are compared with literal values.
    const std::int32_t standard = country_info(index)->standard;
    const BandLimits air = *band_limits(index, Band::kAir);
    const BandLimits cable = *band_limits(index, Band::kCable);
    EXPECT_EQ(key("HOVRA", "CountryCode"), c.code);
    // DEFAULTCOUNTRY keeps the system's code, not the chosen country's.
    EXPECT_EQ(key("HOVRA", "DEFAULTCOUNTRY"), "44");
    EXPECT_EQ(key("HOVRA", "CodePos"), std::to_string(index));
    EXPECT_EQ(key("HOVRA", "DEFAULTNAME"), c.country);
    EXPECT_EQ(key("HOVRA", "MaxFreq"), c.max_freq);
    EXPECT_EQ(key("HOVRA", "MinFreq"), c.min_freq);
    EXPECT_EQ(key("HOVRA", "Range"), c.range);
    EXPECT_EQ(key("vorne", "AnalogStandard"), c.analog);
    EXPECT_EQ(key("VideoStandard", "VideoStandard"), std::to_string(standard));
    EXPECT_EQ(key("AudioFormat", "AudioFormat"), "2");
    EXPECT_EQ(key("HOVRA", "Maxair"), std::to_string(air.last));
    EXPECT_EQ(key("HOVRA", "Minair"), std::to_string(air.first));
    EXPECT_EQ(key("HOVRA", "Max"), std::to_string(cable.last));
    EXPECT_EQ(key("HOVRA", "Min"), std::to_string(cable.first));
    EXPECT_EQ(key("TVTuner", "FMChannel"), c.fm);
    // The lists are rebuilt from the limits just written: the air list holds its first channel and
    // the cable list its last.
    EXPECT_EQ(key("CHANNELLISTAIR", std::to_string(air.first).c_str()), "TRUE") << "the air list rebuilt";
    EXPECT_EQ(key("CHANNELLIST", std::to_string(cable.last).c_str()), "TRUE") << "the cable list rebuilt";
  }
  // One literal value from the tables, since the loop only compares VideoStandard with the table
  // itself.
  EXPECT_EQ(std::to_string(country_info(index_of("Japan"))->standard), "2");
}

TEST_F(CountryDialogTest, AutoDetectGoesBackToTheSystemsCountryAndBlankEntriesKeepTheCode) {
  first_start(44, [&](SimDialog& box) {
    box.click(ids::kSelect);
    // Japan sets the code box to 81, and choosing the blank entry next does not change it.
    box.choose_item(ids::kList, index_of("Japan"));
    box.choose_item(ids::kList, kCountryCount + 1);
    EXPECT_EQ(box.control(ids::kCode).text, "81") << "a blank entry has no code to show";
    // Clicking auto-detect again selects the entry that matches the system's 44 and disables the
    // list.
    box.click(ids::kAutoDetect);
    EXPECT_EQ(box.control(ids::kList).selection, index_of("United Kingdom"));
    EXPECT_EQ(box.control(ids::kCode).text, "44");
    EXPECT_FALSE(box.control(ids::kList).enabled);
    box.click(dialog::kIdOk);
  });
  // OK then writes the system's country, not the Japan chosen earlier.
  EXPECT_EQ(key("HOVRA", "CountryCode"), "44");
  EXPECT_EQ(key("HOVRA", "DEFAULTNAME"), "United Kingdom");
}

TEST_F(CountryDialogTest, AStartWithACountryChosenDoesNotAsk) {
  // No expect_run is set here, so any run would show the dialog opened although the settings file
  // already holds a CountryCode.
  FirstStart again;
  again.desktop.file(skin::test::kSettingsPath).load("[HOVRA]\nCountryCode=49\n");
  ZelProgram program(again.process.platform(), again.drawing.drawing(), again.dialogs);
  ASSERT_FALSE(program.start().has_value());
  EXPECT_TRUE(again.dialogs.runs().empty());
}

}  // namespace
}  // namespace zel::app
