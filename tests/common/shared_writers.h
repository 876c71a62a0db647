#pragma once
// Two programs writing one settings file at once, for the host and Wine
// tests: each writer puts keys of its own name into sections both use; a
// deleting writer also removes its even-numbered keys as it goes and, at the
// end, a section of its own. Afterwards every key a writer left must hold its
// value, and every key it removed must be gone.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ini/ini_index.h"
#include "common/ini/profile_store.h"

namespace zel::test {

struct SharedWriter {
  std::string name;  // "A", "B": tells the writers' keys apart
  int keys = 0;
  bool deletes = false;
};

// Both writers' keys go into the same few sections, so their edits meet.
inline std::string shared_section(int i) { return "Share" + std::to_string(i % 8); }
inline std::string shared_key(const SharedWriter& w, int i) { return w.name + std::to_string(i); }
inline std::string shared_value(const SharedWriter& w, int i) { return "v" + w.name + "-" + std::to_string(i); }
inline std::string own_section(const SharedWriter& w) { return "Only " + w.name; }

// Makes the writer's writes through `store`; returns how many were refused.
inline int run_shared_writer(ProfileStore& store, const SharedWriter& w) {
  int refused = 0;
  const auto expect = [&refused](bool ok) { refused += ok ? 0 : 1; };
  if (w.deletes) expect(store.write_text(own_section(w), "k", "1"));
  for (int i = 0; i < w.keys; ++i) {
    expect(store.write_text(shared_section(i), shared_key(w, i), shared_value(w, i)));
    if (w.deletes && i % 2 == 1) expect(store.delete_key(shared_section(i - 1), shared_key(w, i - 1)));
  }
  if (w.deletes) expect(store.delete_section(own_section(w)));
  return refused;
}

// "[section] key", appended piece by piece (GCC 12 warns wrongly about
// "[" + std::string).
inline std::string entry_name(const std::string& section, const std::string& key) {
  std::string name = "[";
  name += section;
  name += "] ";
  name += key;
  return name;
}

// What is wrong in `file_bytes` after the writer ran: one line per key, at
// most `max_lines` lines and a count of the rest.
inline std::vector<std::string> shared_writer_faults(std::string file_bytes, const SharedWriter& w,
                                                     std::size_t max_lines = 10) {
  const ini::IniIndex file(std::move(file_bytes));
  std::vector<std::string> faults;
  std::size_t more = 0;
  const auto fault = [&](std::string line) {
    if (faults.size() < max_lines) {
      faults.push_back(std::move(line));
    } else {
      ++more;
    }
  };
  for (int i = 0; i < w.keys; ++i) {
    const std::string where = entry_name(shared_section(i), shared_key(w, i));
    const std::optional<std::string_view> value = file.lookup(shared_section(i), shared_key(w, i));
    const bool removed = w.deletes && i % 2 == 0 && i + 1 < w.keys;
    if (removed && value) fault(where + " still there");
    if (!removed && value != std::optional<std::string_view>(shared_value(w, i))) {
      fault(where + " = " + (value ? std::string(*value) : "<missing>"));
    }
  }
  if (w.deletes && file.lookup(own_section(w), "k")) fault(entry_name(own_section(w), "k") + " still there");
  if (more != 0) faults.push_back("... and " + std::to_string(more) + " more");
  return faults;
}

}  // namespace zel::test
