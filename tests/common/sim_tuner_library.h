#pragma once
// The tuner-data library in a simulated process's system folder, answering
// from the built-in tables, as Setup installs ZtTV.dll.
#include "panel/platform/sim/desktop.h"
#include "panel/tuning/tuner_exports.h"

namespace zel::testing {

inline constexpr const char* kTunerLibraryPath = "C:\\windows\\system32\\ZtTV.dll";

// `exports` of 2 gives it both entry points, 1 only ZtGetFreqInfo, 0 none.
inline void install_tuner_library(platform::sim::Process& process, int exports = 2) {
  platform::sim::SimLibraryLoader::Exports table;
  if (exports >= 1) table["ZtGetFreqInfo"] = reinterpret_cast<platform::ExportAddress>(&ZtGetFreqInfo);
  if (exports >= 2) table["ZtGetContryInfo"] = reinterpret_cast<platform::ExportAddress>(&ZtGetContryInfo);
  process.libraries().add_library(kTunerLibraryPath, std::move(table));
}

}  // namespace zel::testing
