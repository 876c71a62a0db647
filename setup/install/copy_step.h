#pragma once
// The copy step: every row of a file table installed with the version-aware
// install call, progress against a fixed total, failures answered by the
// user with Abort, Retry or Ignore, then the skin refresh.
//
// The controller of the copy dialog: the dialog calls run() with its view
// (labels, bar, message pump) from its timer, and request_cancel() from its
// Cancel button. Cancel stops the copy after the file being copied,
// as Abort does: the skins are refreshed and the step ends with kCancelled.
//
// Per row, in order: rows whose group item is "DO NOT COPY" are skipped; a
// row for the install folder writes DevCap.ini [Path] Path = install folder;
// a "VEDEDAR.EN_" source becomes its language variant; the two labels show
// source and target; the source's length is measured once; the file is
// installed (again with "VEDEDAR.EN_" when a variant cannot be read); a
// failure is asked about, except for "zthidsvc.exe", whose failures pass
// silently; the length counts, also for an ignored failure; pending messages
// are dispatched.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "setup/install/install_rows.h"
#include "setup/install/machine_folders.h"
#include "setup/platform/setup_platform.h"

namespace zel::setup {

// The percent is counted against this, not the sizes of the table's files.
inline constexpr std::uint64_t kCopyProgressTotal = 2'200'000;
// The step lasts at least this long, so the dialog does not merely flash.
inline constexpr std::uint32_t kCopyMinimumMilliseconds = 100;

// The copy dialog as the copy step sees it.
class CopyView {
 public:
  virtual ~CopyView() = default;
  // The texts of the "from" and "to" labels as the template gives them.
  virtual std::string from_label() = 0;
  virtual std::string to_label() = 0;
  virtual void show_from(std::string_view text) = 0;
  virtual void show_to(std::string_view text) = 0;
  // Redraws the bar at this percent (0 to 100).
  virtual void show_percent(std::uint32_t percent) = 0;
  // Dispatches every message waiting in the queue.
  virtual void dispatch_pending() = 0;
};

enum class CopyEnd { kCompleted, kCancelled };

class CopyStep {
 public:
  CopyStep(SetupPlatform& platform, MachineFolders folders, std::string source_folder, std::string install_folder,
           std::span<const FileEntry> table);

  // Once: the rows are changed as they are copied.
  CopyEnd run(CopyView& view);
  void request_cancel() { cancel_requested_ = true; }

  std::uint64_t copied_bytes() const { return copied_bytes_; }
  std::uint32_t percent() const { return percent_; }
  // The install folder once a row for it was reached, else empty: what the
  // background window keeps for the integration steps.
  const std::string& stored_install_folder() const { return stored_install_folder_; }

 private:
  struct Row {
    FileEntry entry;
    std::string source_name;
  };
  enum class RowEnd { kDone, kAbort };
  // The label texts as the template gives them, read once.
  struct Labels {
    std::string from;
    std::string to;
  };

  RowEnd copy_row(Row& row, FileLanguage language, const Labels& labels, CopyView& view);
  FileInstallResult install(const Row& row, const std::string& target_folder);
  void count(std::uint64_t bytes);

  SetupPlatform& platform_;
  MachineFolders folders_;
  std::string source_folder_;
  std::string install_folder_;
  std::vector<Row> rows_;
  std::uint64_t copied_bytes_ = 0;
  std::uint32_t percent_ = 0;
  bool cancel_requested_ = false;
  std::string stored_install_folder_;
};

}  // namespace zel::setup
