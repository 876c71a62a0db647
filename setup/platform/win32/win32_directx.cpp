/*
 * Runs the DirectX probe one step at a time, each step storing in Made the library, function or
 * interface it obtained so that later steps build on it: DirectDraw's library and creator lead to
 * IDirectDraw, then IDirectDraw2, its cooperative level and a primary surface queried for versions
 * 3 and 4. Steps assume the ones they depend on succeeded, since they call through those pointers.
 * release undoes everything in reverse and can be called again.
 */
#include "setup/platform/win32/win32_directx.h"

#include <windows.h>
#include <objbase.h>
#include <ddraw.h>
#include <dmusici.h>

namespace zel::setup::win32 {
namespace {

using DirectDrawCreateFunction = HRESULT(WINAPI*)(GUID*, IDirectDraw**, IUnknown*);
using DirectDrawCreateExFunction = HRESULT(WINAPI*)(GUID*, void**, REFIID, IUnknown*);

// Through void (*)(), the type any function pointer converts to and back.
template <class Function>
Function find_function(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// Releases and nulls the pointer so a second release call does nothing.
template <class Interface>
void release_interface(Interface*& p) {
  if (p) p->Release();
  p = nullptr;
}

void free_library(HMODULE& module) {
  if (module) FreeLibrary(module);
  module = nullptr;
}

}  // namespace

// Everything the steps have made, all null or false until their step runs.
struct Win32DirectX::Made {
  HMODULE direct_draw = nullptr;
  HMODULE direct_input = nullptr;
  HMODULE direct_3d8 = nullptr;
  DirectDrawCreateFunction direct_draw_create = nullptr;
  IDirectDraw* draw = nullptr;
  IDirectDraw2* draw2 = nullptr;
  IDirectDrawSurface* primary = nullptr;
  IDirectDrawSurface3* surface3 = nullptr;
  IDirectDrawSurface4* surface4 = nullptr;
  IDirectMusic* music = nullptr;
  IDirectDraw7* draw7 = nullptr;
  // Set only when CoInitialize succeeded, so release pairs it with one CoUninitialize.
  bool com = false;
};

Win32DirectX::Win32DirectX() : made_(std::make_unique<Made>()) {}

Win32DirectX::~Win32DirectX() { release(); }

bool Win32DirectX::step(DirectXStep step) {
  Made& m = *made_;
  switch (step) {
    case DirectXStep::kLoadDirectDraw:
      m.direct_draw = LoadLibraryA("DDRAW.DLL");
      return m.direct_draw != nullptr;
    case DirectXStep::kFindDirectDrawCreate:
      m.direct_draw_create = find_function<DirectDrawCreateFunction>(m.direct_draw, "DirectDrawCreate");
      return m.direct_draw_create != nullptr;
    case DirectXStep::kCreateDirectDraw:
      // Needs kFindDirectDrawCreate to have succeeded first, since the pointer is called as it
      // stands.
      return SUCCEEDED(m.direct_draw_create(nullptr, &m.draw, nullptr));
    case DirectXStep::kQueryDirectDraw2:
      return SUCCEEDED(m.draw->QueryInterface(IID_IDirectDraw2, reinterpret_cast<void**>(&m.draw2)));
    case DirectXStep::kLoadDirectInput:
      m.direct_input = LoadLibraryA("DINPUT.DLL");
      return m.direct_input != nullptr;
    case DirectXStep::kFindDirectInputCreate:
      // Only checks that the export exists; the function is not called.
      return GetProcAddress(m.direct_input, "DirectInputCreateA") != nullptr;
    case DirectXStep::kSetCooperativeLevel:
      return SUCCEEDED(m.draw2->SetCooperativeLevel(nullptr, DDSCL_NORMAL));
    case DirectXStep::kCreatePrimarySurface: {
      DDSURFACEDESC description{};
      description.dwSize = sizeof description;
      description.dwFlags = DDSD_CAPS;
      description.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
      return SUCCEEDED(m.draw2->CreateSurface(&description, &m.primary, nullptr));
    }
    case DirectXStep::kQuerySurface3:
      return SUCCEEDED(m.primary->QueryInterface(IID_IDirectDrawSurface3, reinterpret_cast<void**>(&m.surface3)));
    case DirectXStep::kQuerySurface4:
      return SUCCEEDED(m.primary->QueryInterface(IID_IDirectDrawSurface4, reinterpret_cast<void**>(&m.surface4)));
    case DirectXStep::kCreateDirectMusic:
      // COM must be initialised on this thread before CoCreateInstance; the result is kept for
      // release.
      m.com = SUCCEEDED(CoInitialize(nullptr));
      return SUCCEEDED(CoCreateInstance(CLSID_DirectMusic, nullptr, CLSCTX_INPROC_SERVER, IID_IDirectMusic,
                                        reinterpret_cast<void**>(&m.music)));
    case DirectXStep::kCreateDirectDraw7: {
      // Looked up here, so a DirectDraw without this export makes only this step fail, not the
      // earlier ones.
      const auto create_ex = find_function<DirectDrawCreateExFunction>(m.direct_draw, "DirectDrawCreateEx");
      return create_ex && SUCCEEDED(create_ex(nullptr, reinterpret_cast<void**>(&m.draw7), IID_IDirectDraw7, nullptr));
    }
    case DirectXStep::kLoadDirect3D8:
      m.direct_3d8 = LoadLibraryA("D3D8.DLL");
      return m.direct_3d8 != nullptr;
  }
  // Reached only for a value outside the enumerators.
  return false;
}

void Win32DirectX::release() {
  Made& m = *made_;
  // Interfaces go before the libraries whose code implements them, and the surfaces and music
  // before the DirectDraw objects.
  release_interface(m.draw7);
  release_interface(m.music);
  release_interface(m.surface4);
  release_interface(m.surface3);
  release_interface(m.primary);
  release_interface(m.draw2);
  release_interface(m.draw);
  m.direct_draw_create = nullptr;
  free_library(m.direct_3d8);
  free_library(m.direct_input);
  free_library(m.direct_draw);
  if (m.com) CoUninitialize();
  m.com = false;
}

}  // namespace zel::setup::win32
