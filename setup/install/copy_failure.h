#pragma once
// What the copy step makes of one VerInstallFileA result: the attempt is
// done, or the user is asked with Abort, Retry and Ignore.
//
// The bits are looked at in this order, the first present deciding:
// file in use, out of disk space, access violation (done, never reported),
// sharing violation, out of memory, cannot read the source; then the failures
// that would otherwise pass as done although the file was not installed
// (write-protected target, target not creatable, any other error bit).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zel::setup {

// The message for the user, or nothing when the attempt counts as done.
// `target_path` and `source_path` are the folders joined with the names.
std::optional<std::string> copy_failure_message(std::uint32_t result_bits, std::string_view target_path,
                                                std::string_view source_path);

}  // namespace zel::setup
