/*
 * Computes the status total and advances the progress one step at a time.
 */
#include "setup/uninstall/status_steps.h"

#include <algorithm>

#include "setup/uninstall/uninstall_tables.h"

namespace zel::setup {

std::uint32_t uninstall_status_total(bool nt_layout) {
  const auto names = static_cast<std::uint32_t>(kDeviceNames.size());
  const auto rows = static_cast<std::uint32_t>(kUninstallRegistry.size() + kUninstallFiles.size());
  // With 27 names, 2 registry rows and 18 files this gives 162 + 6 + 20 = 188, or 184 without the
  // NT layout.
  return 6 * names + (nt_layout ? 6u : 2u) + rows;
}

void StatusSteps::step(std::string_view text) {
  view_.show_status(text);
  ++done_;
  percent_ = total_ == 0 ? 100u : std::min<std::uint32_t>(done_ * 100u / total_, 100u);
  view_.show_percent(percent_);
  view_.dispatch_pending();
}

}  // namespace zel::setup
