// The simulated dialog host: what a controller sets is what the test reads,
// the test's clicks reach the controller, and every run is recorded.
#include <gtest/gtest.h>

#include "common/dialog/sim_dialog_host.h"

namespace zel::dialog::sim {
namespace {

// A page with a check box, a list and a slider that stores them on apply.
struct Page final : DialogController {
  void on_init(DialogView& view) override {
    view.set_text(10, "Loud");
    view.set_checked(10, loud);
    for (const char* item : {"one", "two", "three"}) view.add_item(11, item);
    view.select_item(11, 1);
    view.set_slider_range(12, 0, 50);
    view.set_slider_position(12, 80);
  }
  void on_command(DialogView& view, ControlId control, int notification) override {
    seen.push_back(control * 1000 + notification);
    DialogController::on_command(view, control, notification);
  }
  void on_slider(DialogView& view, ControlId control) override { slider = view.slider_position(control); }
  bool on_apply(DialogView& view) override {
    loud = view.checked(10);
    return allow_apply;
  }
  bool loud = false;
  bool allow_apply = true;
  int slider = -1;
  std::vector<int> seen;
};

TEST(SimDialogHost, ControlsReadAndClickedAndTheRunRecorded) {
  SimDialogHost host;
  Page page;
  host.expect_run([](SimDialog& d) {
    EXPECT_EQ(d.control(10).text, "Loud");
    EXPECT_EQ(d.control(11).items, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(d.control(11).selection, 1);
    EXPECT_EQ(d.control(12).slider, 50) << "kept in range";
    d.click(10);
    d.choose_item(11, 2);
    d.move_slider(12, 7);
    d.click(kIdOk);
  });
  EXPECT_EQ(host.run_modal(200, page, 0), kIdOk);
  EXPECT_EQ(page.slider, 7);
  EXPECT_EQ(page.seen, (std::vector<int>{10000, 11001, kIdOk * 1000}));
  ASSERT_EQ(host.runs().size(), 1u);
  EXPECT_EQ(host.runs()[0].template_id, 200);
  EXPECT_EQ(host.runs()[0].controls.at(11).selection, 2);
  EXPECT_FALSE(host.runs()[0].unexpected);

  // A run nobody scripted ends with Cancel and says so.
  EXPECT_EQ(host.run_modal(201, page, 0), kIdCancel);
  EXPECT_TRUE(host.runs()[1].unexpected);
}

TEST(SimDialogHost, SheetOkAppliesEveryPageAndARefusedApplyCancels) {
  SimDialogHost host;
  Page first;
  Page second;
  const DialogPage pages[] = {{300, &first}, {301, &second}};
  host.expect_run([](SimDialog& d) {
    d.set_checked(10, true);
    d.end(kIdOk);
  });
  EXPECT_EQ(host.run_sheet("Settings", pages, 0, 0), kIdOk);
  EXPECT_TRUE(first.loud);
  EXPECT_FALSE(second.loud);
  EXPECT_EQ(host.runs().back().caption, "Settings");

  second.allow_apply = false;
  host.expect_run([](SimDialog& d) { d.end(kIdOk); });
  EXPECT_EQ(host.run_sheet("Settings", pages, 1, 0), kIdCancel);
  EXPECT_EQ(host.runs().back().template_id, 301);
}

}  // namespace
}  // namespace zel::dialog::sim
