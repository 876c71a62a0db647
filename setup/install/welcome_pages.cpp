/*
 * Controllers for the wizard's welcome and licence pages, each driven by the dialog host through
 * on_init, on_set_active, on_kill_active and on_query_cancel. On both pages, Cancel goes to
 * confirm_exit_setup with the shared host and the page's window. The licence page keeps the
 * sheet's Next and Cancel captions in two fields between becoming active and being left, so those
 * two calls must come in that order.
 */
#include "setup/install/welcome_pages.h"

#include "setup/install/exit_setup.h"
#include "setup/install/product_names.h"
#include "setup/install/setup_strings.h"
#include "setup/resources/setup_resource_ids.h"

namespace zel::setup {

namespace sheet = dialog::sheet;

void CWelcomeDlg::on_init(dialog::DialogView& view) {
  // The greeting's placeholders are filled from the text already in the control, in the order
  // short name, product, short name, product.
  view.set_text(res::ctl::kWelcomeText, format_text(view.text(res::ctl::kWelcomeText),
                                                    {kCompanyShortName, kProductName, kCompanyShortName, kProductName}));
}

void CWelcomeDlg::on_set_active(dialog::DialogView& view) { view.set_wizard_buttons(sheet::kNextButton); }

bool CWelcomeDlg::on_kill_active(dialog::DialogView& view) {
  // Back is enabled as well before returning true, so the pages after this one open with both
  // buttons.
  view.set_wizard_buttons(sheet::kBackButton | sheet::kNextButton);
  return true;
}

bool CWelcomeDlg::on_query_cancel(dialog::DialogView& view) { return confirm_exit_setup(host_, view.window()); }

std::string licence_text(ResourceStrings& strings) {
  std::string agreement;
  // Both ends of the id range are included, and an id with no string adds nothing.
  for (std::uint32_t id = string_id::kLicenceFirst; id <= string_id::kLicenceLast; ++id) agreement += strings.load(id);
  return format_text(agreement, {kCompanyFullName, kCompanyCapitals, kCompanyCapitals, kCompanyCapitals,
                                 kCompanyCapitals});
}

void CLicenseDlg::on_init(dialog::DialogView& view) {
  view.set_text(res::ctl::kLicenceText, licence_text(strings_));
  view.set_text(res::ctl::kLicenceProduct, format_text(view.text(res::ctl::kLicenceProduct), {kProductName}));
}

void CLicenseDlg::on_set_active(dialog::DialogView& view) {
  // The captions are saved before they are overwritten so on_kill_active can restore them; without
  // this step it would restore empty captions.
  saved_next_ = view.sheet_button_text(sheet::kNext);
  saved_cancel_ = view.sheet_button_text(sheet::kCancel);
  view.set_sheet_button_text(sheet::kNext, strings_.load(string_id::kLicenceYes));
  view.set_sheet_button_text(sheet::kCancel, strings_.load(string_id::kLicenceNo));
}

bool CLicenseDlg::on_kill_active(dialog::DialogView& view) {
  view.set_sheet_button_text(sheet::kNext, saved_next_);
  view.set_sheet_button_text(sheet::kCancel, saved_cancel_);
  return true;
}

bool CLicenseDlg::on_query_cancel(dialog::DialogView& view) { return confirm_exit_setup(host_, view.window()); }

}  // namespace zel::setup
