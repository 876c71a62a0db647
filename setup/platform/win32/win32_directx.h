#pragma once
// The DirectX probe's steps with DirectDraw, DirectInput, DirectMusic and
// Direct3D 8, each step keeping what it made for the next.
#include <memory>

#include "setup/platform/directx.h"

namespace zel::setup::win32 {

class Win32DirectX final : public DirectXComponents {
 public:
  Win32DirectX();
  ~Win32DirectX() override;
  bool step(DirectXStep step) override;
  void release() override;

 private:
  struct Made;
  std::unique_ptr<Made> made_;
};

}  // namespace zel::setup::win32
