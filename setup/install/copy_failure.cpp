/*
 * Turns one version-aware install result into the text shown to the user, or into nothing when the
 * attempt counts as done. The checks run in a fixed priority, so only the first matching bit
 * decides the message.
 */
#include "setup/install/copy_failure.h"

#include "setup/platform/files.h"

namespace zel::setup {
namespace {

// The bits of a failed install that no earlier rule names.
constexpr std::uint32_t kOtherFailures = vif::kCannotDelete | vif::kCannotRename | vif::kCannotDeleteCurrent |
                                         vif::kBufferTooSmall | vif::kCannotLoadLz32 | vif::kCannotLoadCabinet;

}  // namespace

std::optional<std::string> copy_failure_message(std::uint32_t bits, std::string_view target_path,
                                                std::string_view source_path) {
  const std::string target(target_path);
  if (bits & vif::kFileInUse) return "File " + target + " in use.";
  if (bits & vif::kOutOfSpace) return "Out of disk space.";
  // Checked before the later bits, so a result with both an access violation and, say, write
  // protection ends silently.
  if (bits & vif::kAccessViolation) return std::nullopt;
  if (bits & vif::kSharingViolation) return "File " + target + " sharing violation.";
  if (bits & vif::kOutOfMemory) return "Out of memory.";
  if (bits & vif::kCannotReadSource) return "Cannot read source file " + std::string(source_path) + ".";
  if (bits & vif::kWriteProtected) return "File " + target + " is write protected.";
  if (bits & vif::kCannotCreate) return "Cannot create file " + target + ".";
  // Reached only when none of the named bits above are set. A result whose only bit is outside
  // this mask, such as the temporary-file bit alone, falls through to nothing.
  if (bits & kOtherFailures) return "Cannot install file " + target + ".";
  return std::nullopt;
}

}  // namespace zel::setup
