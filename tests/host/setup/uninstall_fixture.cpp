/*
 * Builds, opens and runs a fresh UninstallRemoval against the recording view. The fixture owns it,
 * so the returned reference stays valid until the next uninstall(). put_text seeds one HKLM text
 * value.
 */
#include "tests/host/setup/uninstall_fixture.h"

namespace zel::setup::test {

UninstallRemoval& UninstallFixture::uninstall(std::string_view install_folder) {
  removal_ = std::make_unique<UninstallRemoval>(platform, read_machine_folders(platform.system),
                                                std::string(install_folder));
  removal_->open();
  removal_->run(view);
  return *removal_;
}

void UninstallFixture::put_text(std::string_view key, std::string_view name, std::string_view text) {
  machine.registry.put(RegRoot::kLocalMachine, key, name, RegValue::text(text));
}

}  // namespace zel::setup::test
