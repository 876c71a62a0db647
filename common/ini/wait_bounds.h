#pragma once
// How long the settings store waits for another program, in one place. The
// panel and the TV program share the settings file; each waits for the other
// only as long as one of its writes can take, then gives up rather than hang.
namespace zel::ini {

// An open or rename that meets the file held or being replaced by another
// program (a sharing violation, access denied while a replace is pending) is
// tried again after this pause...
inline constexpr int kBusyRetryPauseMs = 10;
// ...at most this many times: 300 ms in all. Another program holds the file
// for one read or one replace of a few kilobytes, a few milliseconds even with
// the flush to the disk; a file still held after that is held for good (no
// access, another program keeping it open), and reads give their defaults.
inline constexpr int kBusyRetries = 30;

// The longest a write waits for the other writers of the same file. One
// writer holds the lock for one read and one replace, each of which may wait
// out the busy retries above: 600 ms at the very worst. Longer means the
// holder hangs; the write is then refused, and the file stays as it was.
inline constexpr int kWriterLockWaitMs = 2000;
// Where waiting for the lock means polling (POSIX), the pause between tries:
// short against a write's few milliseconds.
inline constexpr int kWriterLockPollMs = 2;

// Names tried for the temporary file of a replace before giving up; a name is
// taken only by a leftover of a process with the same id.
inline constexpr int kTempNameAttempts = 100;

}  // namespace zel::ini
