#pragma once
// The resource numbers of Setup.exe: dialog templates, their controls,
// bitmaps and the icon. Templates and strings exist in nine languages; the
// platform's resource loader picks the set of the user's language. The string
// table's ids are in setup/install/setup_strings.h.

namespace zel::setup::res {

// Dialog templates.
inline constexpr int kWelcomeDialog = 130;
inline constexpr int kLicenceDialog = 131;
inline constexpr int kDestinationDialog = 132;
inline constexpr int kCompleteDialog = 134;
inline constexpr int kCopyDialog = 135;
inline constexpr int kExitSetupDialog = 136;
inline constexpr int kFolderChooserTemplate = 137;
inline constexpr int kIconsDialog = 139;
inline constexpr int kUninstallDialog = 142;
inline constexpr int kUninstallCompleteDialog = 145;

// Bitmaps and icons.
inline constexpr int kProgramIcon = 128;
inline constexpr int kSideBitmap = 140;        // 158 x 318, left of pages 130, 132, 134, 142, 145
inline constexpr int kBackgroundBitmap = 141;  // 320 x 240, 256 colours, stretched to 640 x 480

// Controls of the pages and dialogs.
namespace ctl {
inline constexpr int kLicenceText = 1000;      // read-only multi-line edit, vertical scroll bar
inline constexpr int kBrowse = 1001;
inline constexpr int kDestinationShown = 1002;
inline constexpr int kCopyFromLabel = 1005;     // "Copying Files From:"
inline constexpr int kCopyToLabel = 1006;       // "To:"
inline constexpr int kProgressFrame = 1007;     // sunken frame holding the bar (copy and uninstall)
inline constexpr int kRestartNow = 1008;        // completion page
inline constexpr int kRestartLater = 1009;
inline constexpr int kSideBitmapFrame = 1010;   // etched frame around bitmap 140
inline constexpr int kUninstallCompleted = 1014;  // "Uninstall completed.", hidden until the end
inline constexpr int kUninstallRestartNow = 1015;
inline constexpr int kUninstallRestartLater = 1016;
inline constexpr int kDestinationIntro = 1017;   // "Setup will install %s  in the following directory."
inline constexpr int kDestinationCancelHint = 1018;
inline constexpr int kLicenceProduct = 1019;
inline constexpr int kWelcomeText = 1020;
inline constexpr int kUninstallFinished = 1021;
inline constexpr int kJapaneseProduct = 1028;    // only in the Japanese destination template
inline constexpr int kUninstallStatus = 1030;

// The old-style folder chooser (template 137): the controls the platform's
// save-file dialog knows by these numbers.
inline constexpr int kChooserNetwork = 1037;
inline constexpr int kChooserPath = 1088;        // "Path:" edit
inline constexpr int kChooserStaticFirst = 1089;  // 1089 to 1091, hidden
inline constexpr int kChooserStaticLast = 1091;
inline constexpr int kChooserFileList = 1120;     // hidden
inline constexpr int kChooserFolderList = 1121;
inline constexpr int kChooserTypeCombo = 1136;    // hidden
inline constexpr int kChooserDrives = 1137;
inline constexpr int kChooserFileName = 1152;     // hidden
}  // namespace ctl

// The wizard sheet's own buttons and the wizard-button bits are
// zel::dialog::sheet (common/dialog/dialog_view.h).

}  // namespace zel::setup::res
