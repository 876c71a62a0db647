/*
 * Wraps the real file operations with switches for tests. read() and each replace step check the
 * injected Fault before delegating to the native code, and Lock does the same around the native
 * writer lock. replace() drives replace_atomically over the layer's own Steps, so an injected
 * failure stops the real algorithm at that step. Reads, replaces, locks and unlocks are logged in
 * events_ in the order they are made.
 */
#include "common/ini/fault_file_layer.h"

#include "common/ini/file_read.h"
#include "common/ini/native_coordination.h"

namespace zel::ini {

// The real lock, which records its steps in the layer's events.
class FaultFileLayer::Lock final : public WriterLock {
 public:
  explicit Lock(FaultFileLayer& layer) : layer_(layer), real_(make_native_writer_lock()) {}

  bool lock(const std::string& path) override {
    layer_.events_.push_back("lock");
    // The event is logged before the fault check, so a refused lock still shows as "lock"; with
    // the fault set, the real lock is never tried.
    return layer_.steps_.fault != Fault::writer_lock && real_->lock(path);
  }
  void unlock() override {
    layer_.events_.push_back("unlock");
    real_->unlock();
  }

 private:
  FaultFileLayer& layer_;
  std::unique_ptr<WriterLock> real_;
};

FileRead FaultFileLayer::read(const std::string& path, std::size_t max_bytes, bool for_update) {
  ++reads_;
  events_.push_back("read");
  if (steps_.fault == Fault::read) return FileRead{ReadStatus::failed, {}};
  if (steps_.fault == Fault::busy) return FileRead{ReadStatus::busy, {}};
  if (steps_.fault == Fault::busy_once) {
    // Cleared here so that only this read is busy and the next one reads the file.
    steps_.fault = Fault::none;
    return FileRead{ReadStatus::busy, {}};
  }
  return read_native_file(path, max_bytes, for_update);
}

std::unique_ptr<WriterLock> FaultFileLayer::make_writer_lock() { return std::make_unique<Lock>(*this); }

bool FaultFileLayer::replace(const std::string& path, std::string_view bytes) {
  ++replaces_;
  events_.push_back("replace");
  // Reset for each replace, so the write and short_write faults hit the first write of every
  // replace.
  steps_.writes = 0;
  const bool ok = replace_atomically(steps_, path, bytes);
  if (ok) ++replaced_;
  return ok;
}

std::optional<FileStamp> FaultFileLayer::stamp(const std::string& path) { return stamp_native_file(path); }

std::int64_t FaultFileLayer::now() { return native_clock_now() + clock_shift_; }

bool FaultFileLayer::Steps::create_temp_beside(const std::string& target, Temp& temp) {
  if (fault == Fault::create_temp) return false;
  return real_.create_temp_beside(target, temp);
}

std::size_t FaultFileLayer::Steps::write_some(Temp& temp, std::string_view bytes) {
  const int n = writes++;
  // n counts the writes of this replace, 0 being the first.
  if (fault == Fault::write && n == 0) return 0;
  if (fault == Fault::short_write) {
    if (n > 0) return 0;
    // E.g. with 10 bytes, the first write stores 5 and the next call returns 0; a 1-byte write
    // halves to 0 and fails at once.
    bytes = bytes.substr(0, bytes.size() / 2);
    if (bytes.empty()) return 0;
  }
  // E.g. with a limit of 4, a write of 10 bytes stores 4 and leaves 6 for later calls.
  if (write_limit != 0 && bytes.size() > write_limit) bytes = bytes.substr(0, write_limit);
  return real_.write_some(temp, bytes);
}

bool FaultFileLayer::Steps::flush(Temp& temp) {
  if (fault == Fault::flush) return false;
  return real_.flush(temp);
}

bool FaultFileLayer::Steps::close(Temp& temp) {
  if (fault == Fault::close) {
    // The handle is still open: discard() must close it.
    return false;
  }
  return real_.close(temp);
}

bool FaultFileLayer::Steps::rename_over(const Temp& temp, const std::string& target) {
  if (fault == Fault::rename) return false;
  return real_.rename_over(temp, target);
}

// Never faulted, so cleanup after any injected failure is the real one.
void FaultFileLayer::Steps::discard(Temp& temp) { real_.discard(temp); }

}  // namespace zel::ini
