#pragma once
// The DirectX components Setup probes at start, one step at a time.
//
// Contract: step() runs one step of the probe and tells whether it
// succeeded; each step uses what the earlier ones made (the DirectDraw
// object, the primary surface, ...), so steps run in their order and stop at
// the first failure. release() gives back everything the steps made; it is
// safe to call after any step.
#include <cstdint>

namespace zel::setup {

enum class DirectXStep : std::uint8_t {
  kLoadDirectDraw,          // LoadLibraryA("DDRAW.DLL")
  kFindDirectDrawCreate,    // GetProcAddress "DirectDrawCreate"
  kCreateDirectDraw,        // DirectDrawCreate(default device)
  kQueryDirectDraw2,        // IDirectDraw2
  kLoadDirectInput,         // LoadLibraryA("DINPUT.DLL")
  kFindDirectInputCreate,   // GetProcAddress "DirectInputCreateA"
  kSetCooperativeLevel,     // no window, DDSCL_NORMAL
  kCreatePrimarySurface,    // DDSD_CAPS, DDSCAPS_PRIMARYSURFACE
  kQuerySurface3,           // IDirectDrawSurface3 on the primary surface
  kQuerySurface4,           // IDirectDrawSurface4 on it
  kCreateDirectMusic,       // CoInitialize; CoCreateInstance of DirectMusic
  kCreateDirectDraw7,       // GetProcAddress "DirectDrawCreateEx", IDirectDraw7
  kLoadDirect3D8,           // LoadLibraryA("D3D8.DLL")
};

class DirectXComponents {
 public:
  virtual ~DirectXComponents() = default;
  virtual bool step(DirectXStep step) = 0;
  virtual void release() = 0;
};

}  // namespace zel::setup
