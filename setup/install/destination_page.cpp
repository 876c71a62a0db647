/*
 * The destination wizard page and its folder chooser hook. The page keeps the destination and
 * hands a copy of it to a fresh hook on each Browse. It takes the hook's path back only when the
 * chooser completes; the hook checks each OK with check_chosen_folder. Next makes the folders and
 * ends the wizard; Cancel asks for confirmation, then removes the destination.
 */
#include "setup/install/destination_page.h"

#include "setup/install/destination.h"
#include "setup/install/exit_setup.h"
#include "setup/install/product_names.h"
#include "setup/install/setup_strings.h"
#include "setup/resources/setup_resource_ids.h"

namespace zel::setup {
namespace {

// The primary language number of Japanese, whose template alone has 1028.
constexpr std::uint32_t kJapanese = 17;
// The path buffer holds 260 characters with the terminating zero.
constexpr std::size_t kPathLength = 259;
// The chooser's hidden file-name field must hold a name for its OK.
constexpr std::string_view kPlaceholderFileName = "Tmp";

void fill_product(dialog::DialogView& view, dialog::ControlId control) {
  // The control's template text is a format string whose only argument is the product name.
  view.set_text(control, format_text(view.text(control), {kProductName}));
}

}  // namespace

void DestinationChooserHook::on_open(dialog::DialogView& chooser) {
  chooser.set_text(res::ctl::kChooserPath, path_);
  chooser.set_text(res::ctl::kChooserFileName, kPlaceholderFileName);
}

bool DestinationChooserHook::on_ok(dialog::DialogView& chooser) {
  // Cut to the buffer's length before the check, so the stored path never exceeds what the
  // chooser's field holds.
  path_ = chooser.text(res::ctl::kChooserPath).substr(0, kPathLength);
  return check_chosen_folder(files_, boxes_, path_) == FolderCheck::kAccept;
}

CDestinationDlg::CDestinationDlg(DestinationServices services)
    : services_(std::move(services)), destination_(initial_destination(services_.system)) {}

void CDestinationDlg::on_init(dialog::DialogView& view) {
  // Only that language's template has this control, so the fill is skipped for every other
  // language.
  if (user_exe_language(services_.system, services_.folders).primary == kJapanese) {
    fill_product(view, res::ctl::kJapaneseProduct);
  }
  fill_product(view, res::ctl::kDestinationIntro);
  fill_product(view, res::ctl::kDestinationCancelHint);
  view.set_text(res::ctl::kDestinationShown, destination_);
}

void CDestinationDlg::on_command(dialog::DialogView& view, dialog::ControlId control, int notification) {
  if (control != res::ctl::kBrowse || notification != dialog::notify::kClicked) return;
  DestinationChooserHook hook(services_.files, services_.boxes, destination_);
  // A cancelled chooser discards the hook's path, so the previous destination stays shown.
  if (!services_.chooser.choose(view.window(), destination_, hook)) return;
  destination_ = hook.path();
  view.set_text(res::ctl::kDestinationShown, destination_);
}

dialog::WizardMove CDestinationDlg::on_wizard_next(dialog::DialogView&) {
  make_destination_folders(services_.files, destination_);
  // Set only here, so it stays false when the wizard ends any other way.
  accepted_ = true;
  return dialog::WizardMove::kEndOk;
}

bool CDestinationDlg::on_query_cancel(dialog::DialogView& view) {
  if (!confirm_exit_setup(services_.host, view.window())) return false;
  // Removed only after the user confirms leaving; choosing Resume keeps the page and the folder.
  services_.files.remove_folder(destination_);
  return true;
}

}  // namespace zel::setup
