#pragma once
// The DirectX checks at the start of an install: the probe, whose code is
// below 0x800 when a component is missing, and the DirectX 9 check.
#include <cstdint>

#include "setup/platform/directx.h"
#include "setup/platform/registry.h"
#include "setup/platform/system_info.h"

namespace zel::setup {

// Every step succeeded.
inline constexpr std::uint32_t kDirectXComplete = 0x800;

// Runs the steps in order; the first that fails gives the code (and, for
// most steps, writes a line to the debugger). Releases what the steps made.
std::uint32_t probe_directx(DirectXComponents& directx, SystemInfo& system);

// Whether the first subkey of HKEY_CLASSES_ROOT\BDATuner.ChannelTuneRequest.1
// begins with "CLSID".
bool directx9_present(Registry& registry);

}  // namespace zel::setup
