/*
 * Copies each row of a file table into its folder, updating the dialog's labels and bar after
 * every file and asking the user about each failure. run walks the rows in order; copy_row places
 * and installs one file; install calls the platform and deletes a leftover temporary copy; count
 * turns bytes into the percent. The rows, byte count, percent and stored install folder carry over
 * from row to row, so the step is meant to run once.
 */
#include "setup/install/copy_step.h"

#include <algorithm>

#include "setup/install/copy_failure.h"
#include "setup/install/language_variant.h"
#include "setup/install/product_names.h"
#include "setup/install/skin_refresh.h"
#include "setup/platform/names.h"

namespace zel::setup {
namespace {

// Its failures pass without a message.
constexpr std::string_view kSilentTarget = "zthidsvc.exe";

constexpr std::string_view kDevCapFile = "DevCap.ini";
constexpr std::string_view kDevCapSection = "Path";
constexpr std::string_view kDevCapKey = "Path";

}  // namespace

// The table is copied into owned rows, so a row's source name can be replaced by its language
// variant without touching the table.
CopyStep::CopyStep(SetupPlatform& platform, MachineFolders folders, std::string source_folder,
                   std::string install_folder, std::span<const FileEntry> table)
    : platform_(platform),
      folders_(std::move(folders)),
      source_folder_(std::move(source_folder)),
      install_folder_(std::move(install_folder)) {
  for (const FileEntry& entry : table) rows_.push_back({entry, std::string(entry.source_name)});
}

CopyEnd CopyStep::run(CopyView& view) {
  const std::uint32_t started = platform_.system.milliseconds();
  const FileLanguage language = user_exe_language(platform_.system, folders_);
  // Read before any row is shown, so each row prefixes the template's text rather than the text
  // the previous row left in the label.
  const Labels labels{view.from_label(), view.to_label()};
  bool aborted = false;
  for (Row& row : rows_) {
    if (row.entry.group_item == kDoNotCopy) continue;
    // The cancel flag is tested only after a row finishes. A Cancel clicked while copy_row pumps
    // messages therefore takes effect before the next file, never in the middle of one.
    if (copy_row(row, language, labels, view) == RowEnd::kAbort || cancel_requested_) {
      aborted = true;
      break;
    }
  }
  // Runs after completion and after a cancel alike, because the loop only breaks.
  refresh_skins(platform_.files, source_folder_, install_folder_);
  // A short wait, so nothing is gained by handing the thread back.
  while (platform_.system.milliseconds() - started < kCopyMinimumMilliseconds) {
  }
  return aborted ? CopyEnd::kCancelled : CopyEnd::kCompleted;
}

CopyStep::RowEnd CopyStep::copy_row(Row& row, FileLanguage language, const Labels& labels, CopyView& view) {
  const std::string target_folder = copy_folder(row.entry.folder, folders_, install_folder_);
  if (row.entry.folder == FolderCode::kInstall) {
    // Written on every install-folder row reached; each such row stores the same value.
    stored_install_folder_ = install_folder_;
    platform_.profiles.open_profile(kDevCapFile)->write_text(kDevCapSection, kDevCapKey, install_folder_);
  }
  // Tested on the table's name before it is replaced; the flag keeps the answer after
  // row.source_name has been overwritten.
  const bool variant = row.source_name == kVariantSource;
  if (variant) row.source_name = language_variant(language);

  view.show_from(labels.from + " " + source_folder_ + "\\" +
                 (row.entry.show_source_name ? row.source_name : std::string()));
  const std::string target_path = path_in(target_folder, row.entry.target_name);
  view.show_to(labels.to + " " + target_path);
  // A source that cannot be measured counts as 0 bytes, so the bar does not move for it.
  const std::uint64_t size = platform_.files.file_length(path_in(source_folder_, row.source_name)).value_or(0);

  for (;;) {
    FileInstallResult result = install(row, target_folder);
    // The retry needs the cannot-read bit to be the only bit set. The name check skips it when the
    // variant already was the generic source.
    if (variant && result.bits == vif::kCannotReadSource && row.source_name != kVariantSource) {
      row.source_name = kVariantSource;
      result = install(row, target_folder);
    }
    // This target leaves the loop after its first attempt, whatever the result.
    if (same_name(row.entry.target_name, kSilentTarget)) break;
    const auto message =
        copy_failure_message(result.bits, target_path, path_in(source_folder_, row.source_name));
    if (!message) break;
    const Answer answer = platform_.message_boxes.show(
        {*message, std::string(kSetupCaption), mb::kAbortRetryIgnore | mb::kIconWarning});
    if (answer == Answer::kAbort) return RowEnd::kAbort;
    // Ignore, or any answer other than Abort and Retry, leaves the loop; the file's bytes still
    // count below.
    if (answer != Answer::kRetry) break;
  }
  count(size);
  view.show_percent(percent_);
  view.dispatch_pending();
  return RowEnd::kDone;
}

FileInstallResult CopyStep::install(const Row& row, const std::string& target_folder) {
  FileInstallResult result = platform_.files.install_file(
      {row.source_name, std::string(row.entry.target_name), source_folder_, target_folder});
  // A forced install that still failed can leave its temporary copy in the
  // target folder; it is of no use to anyone.
  if ((result.bits & vif::kTempFile) && (result.bits & ~vif::kTempFile) && !result.temp_name.empty()) {
    platform_.files.delete_file(path_in(target_folder, result.temp_name));
  }
  return result;
}

void CopyStep::count(std::uint64_t bytes) {
  copied_bytes_ += bytes;
  // In 64 bits: the 32-bit product of bytes and 100 wraps past 42 MB.
  percent_ = static_cast<std::uint32_t>(std::min<std::uint64_t>(copied_bytes_ * 100 / kCopyProgressTotal, 100));
}

}  // namespace zel::setup
