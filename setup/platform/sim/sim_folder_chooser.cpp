/*
 * Runs one opening of the simulated chooser: the hook fills a simulated dialog, the opening is
 * recorded, then scripted presses are taken from the shared queue until the hook accepts an OK or
 * a Cancel is reached.
 */
#include "setup/platform/sim/sim_folder_chooser.h"

#include <stdexcept>

#include "common/dialog/sim_dialog_host.h"
#include "setup/resources/setup_resource_ids.h"

namespace zel::setup::sim {
namespace {

// The chooser's own dialog has no controller of ours: the hook is all.
struct PlatformDialog final : dialog::DialogController {
  void on_init(dialog::DialogView&) override {}
};

}  // namespace

bool SimFolderChooser::choose(std::uintptr_t, std::string_view initial_folder, FolderChooserHook& hook) {
  PlatformDialog platform;
  dialog::sim::SimDialog chooser(res::kFolderChooserTemplate, platform);
  hook.on_open(chooser);
  openings_.push_back({std::string(initial_folder), chooser.text(res::ctl::kChooserPath),
                       chooser.text(res::ctl::kChooserFileName)});
  Opening& opening = openings_.back();
  for (;;) {
    if (presses_.empty()) throw std::logic_error("the folder chooser opened with no press scripted");
    const std::optional<std::string> press = std::move(presses_.front());
    presses_.pop_front();
    if (!press) return false;
    chooser.set_text(res::ctl::kChooserPath, *press);
    ++opening.oks;
    // A refused OK leaves the chooser open and takes the next press; oks counts every OK, accepted
    // or not.
    if (hook.on_ok(chooser)) {
      opening.completed = true;
      return true;
    }
  }
}

}  // namespace zel::setup::sim
