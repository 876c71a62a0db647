#pragma once
// How the native file layer gets along with other programs on the same file:
// the lock that keeps other writers out, and the pause between retries.
#include <memory>
#include <string>

#include "common/ini/file_layer.h"

namespace zel::ini {

// On Windows, a named mutex per file (see writer_mutex_name). On POSIX, where
// only tests and build tools use the store, an flock on the file's folder: it
// also holds off writers of other files in that folder, which costs nothing
// there and leaves no lock file beside the settings.
std::unique_ptr<WriterLock> make_native_writer_lock();

void native_pause(int milliseconds);

#ifdef _WIN32
// `path` in UTF-16 as the ANSI file functions read it; empty for an empty or
// unconvertible path.
std::wstring wide_file_name(const std::string& path);

// The mutex name for the writers of the file at `path`: the same for every
// spelling of one file (relative or full, "/" or "\", ".." parts, any case,
// short or long folder names), different for different files. Empty when
// the path cannot be made full.
std::string writer_mutex_name(const std::string& path);
#endif

}  // namespace zel::ini
