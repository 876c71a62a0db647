/*
 * Simulates the file system seam on a host folder by mapping each Windows path through paths_ to a
 * host path. File bytes live in real host files. Attributes, undeletable paths, scripted install
 * results and attempt counts live in maps keyed by path key or by lower-cased target name. An
 * optional free_space_ budget is charged by copies and writes and credited by deletes. Tests seed
 * state with put, make_folders, script_install_results and make_undeletable, then inspect it with
 * bytes, listing and install_attempts.
 */
#include "setup/platform/sim/sim_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "setup/platform/names.h"

namespace zel::setup::sim {
namespace fs = std::filesystem;
namespace {

// Only regular files are read, so a folder or a missing path gives nothing rather than an empty
// string.
std::optional<std::string> read_host_file(const std::string& host) {
  std::error_code ec;
  if (!fs::is_regular_file(host, ec)) return std::nullopt;
  std::ifstream in(host, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool write_host_file(const std::string& host, std::string_view bytes) {
  // Success is judged by the flush, so a file that cannot be opened or written reports false.
  std::ofstream out(host, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
}

std::string join(std::string_view folder, std::string_view name) {
  // Joins with a single backslash; install_file builds both its source and target paths this way.
  return std::string(folder) + "\\" + std::string(name);
}

}  // namespace

void SimFiles::put(std::string_view path, std::string_view bytes) {
  // value() throws when the path does not map to a host path; missing parent folders are made
  // first.
  const std::string host = paths_.host_path(path).value();
  fs::create_directories(fs::path(host).parent_path());
  write_host_file(host, bytes);
}

void SimFiles::make_folders(std::string_view path) { fs::create_directories(paths_.host_path(path).value()); }

bool SimFiles::exists(std::string_view path) const {
  const auto host = paths_.host_path(path);
  std::error_code ec;
  return host && fs::exists(*host, ec);
}

std::string SimFiles::bytes(std::string_view path) const {
  const auto host = paths_.host_path(path);
  const auto bytes = host ? read_host_file(*host) : std::nullopt;
  // An absent or unreadable file shows as the marker text instead of an empty string, so an empty
  // file and a missing one differ.
  return bytes ? *bytes : "<missing>";
}

std::uint32_t SimFiles::attributes(std::string_view path) const {
  const auto key = SimPaths::key(path);
  const auto it = key ? attributes_.find(*key) : attributes_.end();
  // Paths with no recorded attributes, including paths that do not map, report kNormal.
  return it == attributes_.end() ? file_attribute::kNormal : it->second;
}

std::string SimFiles::listing(std::string_view folder) const {
  std::vector<std::string> lines;
  std::error_code ec;
  const auto host = paths_.host_path(folder);
  if (!host) return {};
  // Folders are listed with a trailing backslash, and files with their size plus R when read-only;
  // the sort afterwards makes the order independent of the host's walk.
  for (const auto& entry : fs::recursive_directory_iterator(*host, ec)) {
    const std::string windows = paths_.windows_path(entry.path().string());
    if (entry.is_directory()) {
      lines.push_back(windows + "\\");
    } else {
      std::string line = windows + " " + std::to_string(entry.file_size());
      if (read_only(windows)) line += " R";
      lines.push_back(line);
    }
  }
  std::sort(lines.begin(), lines.end());
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

void SimFiles::script_install_results(std::string_view target_name, std::deque<FileInstallResult> results) {
  // Replaces any results already scripted for this name; the lower-cased key makes the match
  // ignore case.
  scripted_[lower_case(target_name)] = std::move(results);
}

void SimFiles::make_undeletable(std::string_view path) { undeletable_.insert(SimPaths::key(path).value()); }

int SimFiles::install_attempts(std::string_view target_name) const {
  const auto it = attempts_.find(lower_case(target_name));
  return it == attempts_.end() ? 0 : it->second;
}

bool SimFiles::read_only(std::string_view path) const {
  return (attributes(path) & file_attribute::kReadOnly) != 0;
}

SimFiles::CopyOutcome SimFiles::copy(std::string_view from, std::string_view to) {
  const auto source_host = paths_.host_path(from);
  const auto target_host = paths_.host_path(to);
  const auto source = source_host ? read_host_file(*source_host) : std::nullopt;
  if (!source) return CopyOutcome::kNoSource;
  std::error_code ec;
  // A target whose parent folder is missing, or which is itself a folder, fails the same way as an
  // unwritable folder.
  if (!target_host || !fs::is_directory(fs::path(*target_host).parent_path(), ec) ||
      fs::is_directory(*target_host, ec)) {
    return CopyOutcome::kNoFolder;
  }
  if (fs::exists(*target_host, ec) && read_only(to)) return CopyOutcome::kReadOnlyTarget;
  const std::uint64_t replaced = fs::is_regular_file(*target_host, ec) ? fs::file_size(*target_host, ec) : 0;
  // Only the growth is charged: a 500-byte source over a 200-byte target needs 300 bytes, and a
  // source over a larger target needs none.
  const std::uint64_t needed = source->size() > replaced ? source->size() - replaced : 0;
  if (free_space_ && needed > *free_space_) return CopyOutcome::kNoSpace;
  if (!write_host_file(*target_host, *source)) return CopyOutcome::kNoFolder;
  // The budget is charged only after the write has succeeded.
  if (free_space_) *free_space_ -= needed;
  // The copy takes the source's attributes, so a read-only source gives a read-only target.
  attributes_[SimPaths::key(to).value()] = attributes(from);
  return CopyOutcome::kDone;
}

FileInstallResult SimFiles::install_file(const FileInstall& request) {
  const std::string name = lower_case(request.target_name);
  // Every call is counted, whether or not its result is scripted.
  ++attempts_[name];
  // Scripted results are used front first; once a name's queue is empty, the real copy runs.
  if (auto it = scripted_.find(name); it != scripted_.end() && !it->second.empty()) {
    FileInstallResult result = it->second.front();
    it->second.pop_front();
    return result;
  }
  // Each copy outcome maps to one result bit, with no temporary name.
  switch (copy(join(request.source_folder, request.source_name), join(request.target_folder, request.target_name))) {
    case CopyOutcome::kDone: return {0, {}};
    case CopyOutcome::kNoSource: return {vif::kCannotReadSource, {}};
    case CopyOutcome::kNoFolder: return {vif::kCannotCreate, {}};
    case CopyOutcome::kReadOnlyTarget: return {vif::kWriteProtected, {}};
    case CopyOutcome::kNoSpace: return {vif::kOutOfSpace, {}};
  }
  // Reached only for an outcome value outside the enumerators.
  return {vif::kCannotCreate, {}};
}

bool SimFiles::copy_file(std::string_view from, std::string_view to) { return copy(from, to) == CopyOutcome::kDone; }

bool SimFiles::delete_file(std::string_view path) {
  const auto key = SimPaths::key(path);
  const auto host = paths_.host_path(path);
  std::error_code ec;
  // Folders, read-only files and paths marked undeletable are refused, leaving the file and its
  // attributes as they were.
  if (!key || !host || !fs::is_regular_file(*host, ec) || read_only(path) || undeletable_.count(*key) != 0) {
    return false;
  }
  const std::uint64_t size = fs::file_size(*host, ec);
  if (!fs::remove(*host, ec)) return false;
  // The freed size returns to the budget, and the attribute entry is dropped so a new file at this
  // path starts as kNormal.
  if (free_space_) *free_space_ += size;
  attributes_.erase(*key);
  return true;
}

bool SimFiles::set_attributes(std::string_view path, std::uint32_t attributes) {
  const auto key = SimPaths::key(path);
  std::error_code ec;
  // Only an existing file or folder can take attributes, and the value is stored as given.
  if (!key || !exists(path)) return false;
  attributes_[*key] = attributes;
  return true;
}

std::optional<std::string> SimFiles::read_file(std::string_view path) {
  const auto host = paths_.host_path(path);
  return host ? read_host_file(*host) : std::nullopt;
}

bool SimFiles::write_file(std::string_view path, std::string_view bytes) {
  const auto host = paths_.host_path(path);
  std::error_code ec;
  // Refuses the same cases as copy, and also an existing read-only file.
  if (!host || !fs::is_directory(fs::path(*host).parent_path(), ec) || fs::is_directory(*host, ec) ||
      (fs::exists(*host, ec) && read_only(path))) {
    return false;
  }
  const std::uint64_t replaced = fs::is_regular_file(*host, ec) ? fs::file_size(*host, ec) : 0;
  // Example: with 100 free and 30 existing, 120 bytes fit and leave 10 free, while 150 bytes write
  // only the first 130, leave none free and return false.
  if (free_space_ && bytes.size() > replaced + *free_space_) {
    // The disk takes what fits, as a write that runs out of space does.
    write_host_file(*host, bytes.substr(0, static_cast<std::size_t>(replaced + *free_space_)));
    *free_space_ = 0;
    return false;
  }
  if (!write_host_file(*host, bytes)) return false;
  if (free_space_) *free_space_ = *free_space_ + replaced - bytes.size();
  return true;
}

bool SimFiles::make_folder(std::string_view path) {
  const auto host = paths_.host_path(path);
  std::error_code ec;
  // Only one level is made: the parent must exist, and create_directory fails for a folder that
  // already exists.
  return host && fs::is_directory(fs::path(*host).parent_path(), ec) && fs::create_directory(*host, ec);
}

bool SimFiles::remove_folder(std::string_view path) {
  const auto host = paths_.host_path(path);
  std::error_code ec;
  // Only an empty folder is removed.
  return host && fs::is_directory(*host, ec) && fs::is_empty(*host, ec) && fs::remove(*host, ec);
}

bool SimFiles::change_directory(std::string_view path) {
  const auto host = paths_.host_path(path);
  std::error_code ec;
  if (!host || !fs::is_directory(*host, ec)) return false;
  // Records the Windows path as given, not the host path.
  current_directory_ = std::string(path);
  return true;
}

std::optional<std::uint64_t> SimFiles::file_length(std::string_view path) {
  const auto host = paths_.host_path(path);
  std::error_code ec;
  if (!host || !fs::is_regular_file(*host, ec)) return std::nullopt;
  // A folder gives nothing, as a file that cannot be opened does.
  return fs::file_size(*host, ec);
}

std::optional<std::uint32_t> SimFiles::read_attributes(std::string_view path) {
  const auto host = paths_.host_path(path);
  std::error_code ec;
  if (!host || !fs::exists(*host, ec)) return std::nullopt;
  // A folder reports only kDirectory; a file reports its recorded attributes or kNormal.
  if (fs::is_directory(*host, ec)) return file_attribute::kDirectory;
  return attributes(path);
}

}  // namespace zel::setup::sim
