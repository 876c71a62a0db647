// The writer lock on Windows: a named mutex per file, its name made from the
// file's full, long, upper-cased path, so that every program that spells the
// path differently still meets the same mutex.
#ifdef _WIN32

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "common/ini/native_coordination.h"
#include "common/ini/wait_bounds.h"

namespace zel::ini {
namespace {

std::wstring full_path_of(const std::string& path) {
  const std::wstring wide = wide_file_name(path);
  if (wide.empty()) return {};
  const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (size == 0) return {};
  std::wstring full(size, L'\0');
  const DWORD length = GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return {};
  full.resize(length);
  return full;
}

// The folder in its long form where it exists (the file itself may not yet),
// then upper-cased as the file system compares names.
std::wstring folded(std::wstring full) {
  const std::size_t slash = full.rfind(L'\\');
  if (slash != std::wstring::npos && slash > 0) {
    const std::wstring folder = full.substr(0, slash);
    const DWORD size = GetLongPathNameW(folder.c_str(), nullptr, 0);
    if (size != 0) {
      std::wstring long_folder(size, L'\0');
      const DWORD length = GetLongPathNameW(folder.c_str(), long_folder.data(), size);
      if (length != 0 && length < size) {
        long_folder.resize(length);
        full = long_folder + full.substr(slash);
      }
    }
  }
  CharUpperBuffW(full.data(), static_cast<DWORD>(full.size()));
  return full;
}

// Mutex names stop short of MAX_PATH and take no "\" after the namespace, so
// the path goes in as a 64-bit FNV-1a hash of its UTF-16 units; two files
// sharing one only make their writers wait for each other.
std::string mutex_name_of(const std::wstring& folded_path) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const wchar_t unit : folded_path) {
    for (const unsigned byte : {static_cast<unsigned>(unit) & 0xffu, (static_cast<unsigned>(unit) >> 8) & 0xffu}) {
      hash = (hash ^ byte) * 0x100000001b3u;
    }
  }
  char name[64];
  std::snprintf(name, sizeof name, "Local\\ZelIniWriters-%016llx", static_cast<unsigned long long>(hash));
  return name;
}

class MutexWriterLock final : public WriterLock {
 public:
  ~MutexWriterLock() override {
    unlock();
    if (mutex_ != nullptr) CloseHandle(mutex_);
  }

  bool lock(const std::string& path) override {
    unlock();
    // The full path needs no file system call; the long form does, so the
    // mutex is kept while the full path stays the same.
    const std::wstring full = full_path_of(path);
    if (full.empty()) return false;
    if (mutex_ == nullptr || full != full_path_) {
      if (mutex_ != nullptr) CloseHandle(mutex_);
      mutex_ = CreateMutexA(nullptr, FALSE, mutex_name_of(folded(full)).c_str());
      full_path_ = mutex_ != nullptr ? full : std::wstring();
      if (mutex_ == nullptr) return false;
    }
    const DWORD waited = WaitForSingleObject(mutex_, kWriterLockWaitMs);
    // A writer that ended while holding the mutex left the file whole: its
    // replace is one step, done or not.
    held_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
    return held_;
  }

  void unlock() override {
    if (held_) ReleaseMutex(mutex_);
    held_ = false;
  }

 private:
  HANDLE mutex_ = nullptr;
  std::wstring full_path_;
  bool held_ = false;
};

}  // namespace

std::string writer_mutex_name(const std::string& path) {
  const std::wstring full = full_path_of(path);
  return full.empty() ? std::string() : mutex_name_of(folded(full));
}

std::unique_ptr<WriterLock> make_native_writer_lock() { return std::make_unique<MutexWriterLock>(); }

void native_pause(int milliseconds) { Sleep(static_cast<DWORD>(milliseconds)); }

}  // namespace zel::ini

#endif  // _WIN32
