#pragma once
// A copy of this test program started as one of the writers of a shared
// settings file.
#include <windows.h>

#include <string>

#include "tests/common/shared_writers.h"

namespace zel::test {

inline constexpr const char* kWriterSwitch = "--writer";

// Starts this program as `writer` on `path`; it begins once the manual-reset
// event `start_event` is set. Nothing when the start fails.
HANDLE start_writer_process(const std::string& path, const SharedWriter& writer, const std::string& start_event);

// The writer's part, in the copy started with kWriterSwitch: argv after it
// are the path, name, key count, 1 to delete, and the event name. Returns the
// exit code: the number of refused writes (at most 100), or 101 when the
// arguments or the event are wrong.
int run_writer_process(int argc, char** argv);

}  // namespace zel::test
