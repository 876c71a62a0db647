/*
 * Each run builds its page controllers on the stack and hands them, with their resource ids, to
 * the dialog host. The sheet is captioned with the product name and owned by owner_. The wizard's
 * result comes from the destination page, and only after the host returns OK.
 */
#include "setup/install/wizard_sheets.h"

#include "setup/install/complete_page.h"
#include "setup/install/destination_page.h"
#include "setup/install/product_names.h"
#include "setup/install/welcome_pages.h"
#include "setup/resources/setup_resource_ids.h"

namespace zel::setup {

std::optional<std::string> WizardSheets::run_wizard() {
  CWelcomeDlg welcome(host_);
  CLicenseDlg licence(platform_.strings, host_);
  CDestinationDlg destination(
      {platform_.system, platform_.files, platform_.message_boxes, chooser_, host_, folders_});
  const dialog::DialogPage pages[] = {
      {res::kWelcomeDialog, &welcome}, {res::kLicenceDialog, &licence}, {res::kDestinationDialog, &destination}};
  // Both conditions are needed: the sheet must close with OK and the destination page must report
  // acceptance.
  if (host_.run_wizard(kProductName, pages, owner_) != dialog::kIdOk || !destination.accepted()) return std::nullopt;
  return destination.destination();
}

void WizardSheets::run_completion() {
  CCompleteDlg complete(platform_.power);
  const dialog::DialogPage pages[] = {{res::kCompleteDialog, &complete}};
  host_.run_wizard(kProductName, pages, owner_);
}

}  // namespace zel::setup
