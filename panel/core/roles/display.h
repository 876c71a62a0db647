#pragma once
// The panel's display as the rest of the panel asks for it: the skin layout
// and the window outline, the skin bitmaps of a wing state, the tooltips, the
// readouts and captions, the button looks and cursors, and the paint.
// Implemented by panel/skin; calls arrive on the panel's thread in the order
// the callers make them.
#include <cstdint>
#include <optional>

#include "common/value_types.h"
#include "panel/core/commands.h"

namespace zel::core {

// Wing states of the panel window.
namespace wing {
inline constexpr int kClosed = 1;
inline constexpr int kDown = 2;
inline constexpr int kSide = 3;
inline constexpr int kAll = 4;
}  // namespace wing

// The plates of the readout area and the source lamps.
namespace plate {
inline constexpr int kTv = 1;
inline constexpr int kFm = 2;
inline constexpr int kVideo = 3;
}  // namespace plate
namespace lamp {
inline constexpr int kAir = 1;
inline constexpr int kCable = 2;
inline constexpr int kAvIn = 3;
inline constexpr int kSVideo = 4;
inline constexpr int kFm = 5;
}  // namespace lamp

// Button looks.
namespace look {
inline constexpr int kNormal = 0;
inline constexpr int kPressed = 1;
inline constexpr int kHover = 2;
}  // namespace look

// The program's cursors.
enum class CursorRole { kNormal, kHeld, kDragged };

// The size of the panel window in its closed state when the skin file names none.
inline constexpr platform::Size kDefaultPanelSize{547, 176};

// A client point against the volume bar: whether it lies strictly inside the
// bar's rectangle (content offset added to x), and the volume it stands for
// there (none for a bar direction the skin does not define).
struct VolumeBarHit {
  bool inside = false;
  std::optional<int> volume;
};

// A button index that is no button.
inline constexpr int kNoButton = 255;

class Display {
 public:
  virtual ~Display() = default;

  // ---- layout and outline. `open` 1 places the down-wing buttons for the open
  // down wing, 0 closed.
  virtual void load_skin_layout() = 0;
  // PANEL_W x PANEL_H of the current skin set.
  virtual platform::Size panel_size() = 0;
  virtual void apply_down_wing_layout(int open) = 0;
  virtual void apply_window_outline(int wing_state, int skin_set) = 0;
  // Fits the window to a wing state with the current layout: its content
  // offset and window size. False for a state the layout has no size for.
  virtual bool fit_window_to_wing_state(int wing_state) = 0;

  // ---- bitmaps and cursors. The set number comes from the skin file.
  virtual void load_skin_bitmaps(int wing_state, int skin_set) = 0;
  virtual void release_skin_bitmaps() = 0;

  // ---- tooltips: has_tooltips says whether a tooltip control exists.
  virtual void build_tooltips() = 0;
  virtual bool has_tooltips() = 0;
  virtual void destroy_tooltips() = 0;

  // ---- readouts and captions
  virtual void show_source_lamp(int lamp) = 0;
  virtual void show_plate(int plate) = 0;
  virtual void show_channel_number(int channel) = 0;
  virtual void show_fm_frequency(int code, int first_digit) = 0;
  // The bar for the state's volume.
  virtual void show_volume() = 0;
  virtual void show_mute_images(bool muted) = 0;
  virtual void show_capture_time(std::int32_t seconds) = 0;
  virtual void show_file_size(std::int32_t size) = 0;
  virtual void set_knob_from_time(std::int32_t position) = 0;
  virtual void show_clock() = 0;
  virtual void use_channel_captions() = 0;
  virtual void use_frequency_captions() = 0;

  // ---- buttons and paint
  // The first enabled button under a client point, kNoButton for none.
  virtual int button_at(platform::Point point) = 0;
  // The command of a button; 0 for no button.
  virtual CommandId button_command(int index) = 0;
  virtual void draw_button(int index, int look) = 0;
  virtual VolumeBarHit volume_bar_at(platform::Point point) = 0;
  virtual void show_cursor(CursorRole role) = 0;
  // Lets the system repaint the whole window.
  virtual void invalidate() = 0;
  // Moves the channel-list window beside the panel and copies the Normal
  // picture to the window.
  virtual void paint_panel() = 0;
  // WM_PAINT: paint_panel inside the paint bracket.
  virtual void on_paint() = 0;
};

}  // namespace zel::core
