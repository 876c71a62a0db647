#pragma once
// The first two pages of the install wizard.
//
// `CWelcomeDlg` (130) fills its greeting with the company and product names,
// lets only Next be pressed, and leaves Back and Next enabled for the pages
// after it. `CLicenseDlg` (131) shows the agreement from the string table and
// turns the sheet's Next and Cancel into "Yes" and "No" while it is in front.
// Cancel on either asks `CExitSetupDlg`.
#include <string>

#include "common/dialog/dialog_view.h"
#include "setup/platform/resource_strings.h"

namespace zel::setup {

class CWelcomeDlg final : public dialog::DialogController {
 public:
  explicit CWelcomeDlg(dialog::DialogHost& host) : host_(host) {}

  void on_init(dialog::DialogView& view) override;
  void on_set_active(dialog::DialogView& view) override;
  bool on_kill_active(dialog::DialogView& view) override;
  bool on_query_cancel(dialog::DialogView& view) override;

 private:
  dialog::DialogHost& host_;
};

// The agreement: strings 57345 to 57352 joined and filled with the company's
// full name, then its short name four times.
std::string licence_text(ResourceStrings& strings);

class CLicenseDlg final : public dialog::DialogController {
 public:
  CLicenseDlg(ResourceStrings& strings, dialog::DialogHost& host) : strings_(strings), host_(host) {}

  void on_init(dialog::DialogView& view) override;
  // Saves the sheet's Next and Cancel captions and shows "Yes" and "No".
  void on_set_active(dialog::DialogView& view) override;
  // Puts the saved captions back.
  bool on_kill_active(dialog::DialogView& view) override;
  bool on_query_cancel(dialog::DialogView& view) override;

 private:
  ResourceStrings& strings_;
  dialog::DialogHost& host_;
  std::string saved_next_;
  std::string saved_cancel_;
};

}  // namespace zel::setup
