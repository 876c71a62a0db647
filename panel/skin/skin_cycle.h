#pragma once
// The display feature: the skin command 40045 and WM_PAINT of the panel
// window. Construction registers them.
//
// The skin command goes to the next skin set (after the last, the first):
// with the clock stopped, its layout, window, outline and bitmaps through the
// Display role, a full redraw, then 55557 to the TV window. Nothing when the
// file has fewer than two sets.
#include "panel/core/panel.h"

namespace zel::skin {

class SkinCycle {
 public:
  explicit SkinCycle(core::Panel& panel);
  SkinCycle(const SkinCycle&) = delete;
  SkinCycle& operator=(const SkinCycle&) = delete;

  void cycle_skin();

 private:
  core::Panel& panel_;
};

}  // namespace zel::skin
