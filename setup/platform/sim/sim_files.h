#pragma once
// Files of the simulated machine: real files under a host folder (SimPaths),
// with the Windows attributes, the free space of the disk and injected
// failures kept beside them.
//
// The rules the platform applies and this keeps: a read-only file can be
// neither replaced nor deleted; a copy needs its target folder; a copy takes
// the source's attributes. install_file copies the bytes as they are (it
// expands no compressed file) and answers as VerInstallFileA with
// VIFF_FORCEINSTALL does: a missing source, a missing target folder, a
// read-only target, too little free space.
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "setup/platform/files.h"
#include "setup/platform/sim/sim_paths.h"

namespace zel::setup::sim {

class SimFiles final : public FileSystem {
 public:
  explicit SimFiles(const SimPaths& paths) : paths_(paths) {}

  // Test set-up and inspection, by Windows path. put() and make_folders()
  // make missing folders.
  void put(std::string_view path, std::string_view bytes);
  void make_folders(std::string_view path);
  // The folder the last successful change_directory() went to.
  const std::string& current_directory() const { return current_directory_; }
  bool exists(std::string_view path) const;
  // The file's bytes, or "<missing>".
  std::string bytes(std::string_view path) const;
  std::uint32_t attributes(std::string_view path) const;
  // Every file and folder below `folder`, one line each in name order:
  // "C:\x\y.exe 12" for a file (with " R" when read-only), "C:\x\" for a folder.
  std::string listing(std::string_view folder) const;

  // Faults. The disk holds at most this many more bytes (unset: no limit).
  void set_free_space(std::optional<std::uint64_t> bytes) { free_space_ = bytes; }
  // The next install_file calls for this target name return these results,
  // one call each, without touching the disk.
  void script_install_results(std::string_view target_name, std::deque<FileInstallResult> results);
  // Deletes of this file fail whatever its attributes.
  void make_undeletable(std::string_view path);
  // How often install_file was called for this target name.
  int install_attempts(std::string_view target_name) const;

  FileInstallResult install_file(const FileInstall& request) override;
  bool copy_file(std::string_view from, std::string_view to) override;
  bool delete_file(std::string_view path) override;
  bool set_attributes(std::string_view path, std::uint32_t attributes) override;
  std::optional<std::uint64_t> file_length(std::string_view path) override;
  std::optional<std::string> read_file(std::string_view path) override;
  bool write_file(std::string_view path, std::string_view bytes) override;
  bool make_folder(std::string_view path) override;
  bool remove_folder(std::string_view path) override;
  bool change_directory(std::string_view path) override;
  std::optional<std::uint32_t> read_attributes(std::string_view path) override;

 private:
  enum class CopyOutcome { kDone, kNoSource, kNoFolder, kReadOnlyTarget, kNoSpace };
  CopyOutcome copy(std::string_view from, std::string_view to);
  bool read_only(std::string_view path) const;

  const SimPaths& paths_;
  std::map<std::string, std::uint32_t> attributes_;  // by SimPaths::key
  std::optional<std::uint64_t> free_space_;
  std::map<std::string, std::deque<FileInstallResult>> scripted_;  // by lower-case target name
  std::map<std::string, int> attempts_;
  std::set<std::string> undeletable_;
  std::string current_directory_;
};

}  // namespace zel::setup::sim
