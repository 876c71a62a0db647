#pragma once
// The file operations under the settings store: read a whole file, replace a
// whole file, tell without opening a file whether it may have changed, and
// keep the other writers of a file out while one reads, edits and replaces
// it. Nothing is cached; each call goes to the file system.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zel::ini {

enum class ReadStatus {
  ok,
  missing,    // no such file, but its folder exists
  failed,     // any other failure: a folder, no access, a missing folder, ...
  too_large,  // longer than the caller's limit; not read
  busy,       // held or being replaced by another program just now (Windows'
              // sharing violation, access denied while a delete is pending):
              // worth trying again shortly
};

struct FileRead {
  ReadStatus status = ReadStatus::missing;
  std::string bytes;
};

// What the file system tells about a file without opening it. Times are in
// nanoseconds since 1970 on the clock of FileLayer::now().
struct FileStamp {
  std::uint64_t size = 0;
  // Set by every write of the content.
  std::int64_t write_time = 0;
  // Set by every change of content or metadata, renames and time changes
  // included; 0 where the file system keeps no such time.
  std::int64_t change_time = 0;
  // Whatever else tells one file from another under the same name: the
  // device and file number (POSIX), the creation time and attributes
  // (Windows).
  std::array<std::uint64_t, 2> identity{};

  bool operator==(const FileStamp&) const = default;
  std::int64_t newest_time() const { return std::max(write_time, change_time); }
};

// Keeps the other writers of one file out, in this process and in others,
// from lock() to unlock(). A store holds it across its read, edit and replace
// of the file, so that no writer's read-modify-write undoes another's change.
// Readers take no part: a replace is a single step for them.
class WriterLock {
 public:
  virtual ~WriterLock() = default;
  // Waits at most kWriterLockWaitMs (wait_bounds.h) until no other writer of
  // `path` holds the lock, then holds it. False when the wait runs out or no
  // lock can be made for that path (its folder is missing, ...); the caller
  // must then not write.
  virtual bool lock(const std::string& path) = 0;
  // Lets the next writer in; only after a lock() that returned true.
  virtual void unlock() = 0;
};

class FileLayer {
 public:
  virtual ~FileLayer() = default;

  // The stamp of the regular file at `path`, or nothing: no such file, not a
  // regular file, or no cheap way to tell. Any change of the file after this
  // call that the file system stamps at a later time than write_time and
  // change_time give here makes a later stamp differ from this one.
  virtual std::optional<FileStamp> stamp(const std::string& path) {
    (void)path;
    return std::nullopt;
  }

  // The time now, on the clock the file system stamps changes with.
  virtual std::int64_t now() { return 0; }

  // Reads the whole file if it holds at most `max_bytes`. With `for_update`
  // the file is opened for writing as well, so a file this process may not
  // write reads as failed.
  virtual FileRead read(const std::string& path, std::size_t max_bytes, bool for_update) = 0;

  // Replaces the file's content in one step: the new content goes to a
  // temporary file in the same folder, is flushed to the disk and renamed over
  // the file. Returns false when any step fails; the file then still holds its
  // previous content, byte for byte, and no temporary file is left behind.
  virtual bool replace(const std::string& path, std::string_view bytes) = 0;

  // A lock for the writers of a file, for one thread at a time. This default
  // keeps nobody out: for layers whose files no other process sees.
  virtual std::unique_ptr<WriterLock> make_writer_lock();

  // Waits before an operation that met a busy file is tried again.
  virtual void pause(int milliseconds) { (void)milliseconds; }
};

// read() until the file is no longer busy, pausing kBusyRetryPauseMs between
// tries, at most kBusyRetries times more (wait_bounds.h); a file still busy
// then reads as failed.
FileRead read_when_free(FileLayer& files, const std::string& path, std::size_t max_bytes, bool for_update);

// The real file system (POSIX or Win32).
FileLayer& native_file_layer();

}  // namespace zel::ini
