/*
 * Seeds a simulated medium for copy tests: each install-table source gets its name repeated to
 * `bytes_per_file` bytes, each skin folder gets its bitmaps, and each skin folder is made under
 * the install folder in advance. copy() runs one CopyStep against the recording view and keeps the
 * byte count the step reports.
 */
#include "tests/host/setup/setup_fixture.h"

#include "setup/install/install_tables.h"
#include "setup/install/machine_folders.h"

namespace zel::setup::test {

SetupFixture::SetupFixture() {
  for (const FileEntry& row : kInstallFiles) put_source(row.source_name, bytes_per_file);
  for (std::string_view folder : kSkinFolders) {
    for (std::string_view name : kSkinBitmaps) {
      machine.files.put(std::string(kSource) + std::string(folder) + "\\" + std::string(name),
                        "new " + std::string(name));
    }
    machine.files.make_folders(std::string(kInstall) + std::string(folder));
  }
}

std::string SetupFixture::medium_bytes(std::string_view source_name) const {
  std::string bytes;
  while (bytes.size() < bytes_per_file) bytes += source_name;
  bytes.resize(bytes_per_file);
  return bytes;
}

void SetupFixture::put_source(std::string_view source_name, std::size_t size) {
  std::string bytes = medium_bytes(source_name);
  // A size above bytes_per_file pads the file with dots; a smaller size cuts it short.
  bytes.resize(size, '.');
  machine.files.put(path_in(kSource, source_name), bytes);
}

MachineFolders SetupFixture::folders() { return read_machine_folders(machine.system); }

CopyEnd SetupFixture::copy(std::span<const FileEntry> table) {
  CopyStep step(platform, folders(), std::string(kSource), std::string(kInstall), table);
  // Lets view callbacks reach the step during run(); the pointer is cleared again before copy()
  // returns.
  running = &step;
  const CopyEnd end = step.run(view);
  running = nullptr;
  copied = step.copied_bytes();
  return end;
}

}  // namespace zel::setup::test
