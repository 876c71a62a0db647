/*
 * Generates each skin set's pictures as pattern images, so that every pixel carries its picture's
 * tag (set and role) and its own coordinates. A pixel found on a surface or window then tells
 * which picture and which spot it was copied from. put_skin_set encodes these as BMP files at
 * every wing state's paths in the simulated drawing layer. shows_pixels, shows and shows_itself
 * compare a region pixel by pixel and describe the first mismatch in those terms. RenderTest
 * builds a simulated desktop, a recording display and the panel hub, opens the ini files and
 * creates the panel window; tests call load to read the layout and bitmaps.
 */
#include "tests/host/skin_render/render_fixture.h"

#include <map>
#include <tuple>

#include "panel/platform/sim/call_diff.h"
#include "panel/skin/window_keys.h"

namespace zel::skin::test {

namespace {

// Indexed by (tag - 1) % 4, the same role order tag_of uses.
constexpr const char* kRoleNames[] = {"normal", "hover", "pressed", "sheet"};

}  // namespace

// Four tags per set, one per role. For example, set 2 with role value 3 gives 4 + 3 + 1 = 8, and
// describe_pixel inverts this.
int tag_of(int set, SurfaceRole role) { return (set - 1) * 4 + static_cast<int>(role) + 1; }

std::uint32_t pattern_pixel(int tag, int x, int y) {
  // Bits 0 to 9 hold x, bits 10 to 19 hold y and the bits from 20 up hold the tag. Coordinates
  // stay distinct only below 1024.
  return (static_cast<std::uint32_t>(tag) << 20) | (static_cast<std::uint32_t>(y) << 10) |
         static_cast<std::uint32_t>(x);
}

Image pattern_image(int tag, Size size) {
  Image image(size.width, size.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) image.set(x, y, pattern_pixel(tag, x, y));
  }
  return image;
}

std::string describe_pixel(std::uint32_t pixel) {
  if (pixel == platform::sim::kUnpainted) return "unpainted";
  const int tag = static_cast<int>(pixel >> 20);
  // Tags 1 to 12 cover three sets; any other value is printed as a raw number.
  if (tag < 1 || tag > 12) return "pixel " + std::to_string(pixel);
  const int set = (tag - 1) / 4 + 1;
  return std::string(kRoleNames[(tag - 1) % 4]) + " " + std::to_string(set) + " (" +
         std::to_string(pixel & 0x3FF) + ", " + std::to_string((pixel >> 10) & 0x3FF) + ")";
}

namespace {

// Encoding the pictures is most of a test's time, so each is made once.
const std::vector<std::uint8_t>& pattern_file(int tag, Size size) {
  // Keyed by tag and size, and static, so the encodings outlive each test and are shared by all.
  static std::map<std::tuple<int, int, int>, std::vector<std::uint8_t>> files;
  auto& bytes = files[{tag, size.width, size.height}];
  // An empty vector marks an entry the lookup has just created.
  if (bytes.empty()) bytes = platform::sim::write_bmp(pattern_image(tag, size));
  return bytes;
}

}  // namespace

void put_skin_set(platform::sim::SimDrawing& drawing, int set) {
  const std::string folder = std::string(kInstallDirectory) + "\\panelbmp" + std::to_string(set);
  const auto default_value = [](WindowKey key) {
    // A picture's size is its window keys' fallback values, so it matches a skin file that leaves
    // the sizes unset.
    return kWindowKeys[static_cast<std::size_t>(key)].key.fallback;
  };
  for (const WingStateRow& row : kWingStates) {
    const auto paths = skin_bitmap_paths(folder, row.state);
    const Size picture{default_value(row.width), default_value(row.height)};
    drawing.put_file((*paths)[0], pattern_file(tag_of(set, SurfaceRole::kNormal), picture));
    drawing.put_file((*paths)[1], pattern_file(tag_of(set, SurfaceRole::kHover), picture));
    drawing.put_file((*paths)[2], pattern_file(tag_of(set, SurfaceRole::kPressed), picture));
    // The sheet keeps kSheetSize in every wing state, while the three state pictures take that
    // state's size.
    drawing.put_file((*paths)[3], pattern_file(tag_of(set, SurfaceRole::kSheet), kSheetSize));
  }
}

::testing::AssertionResult shows_pixels(const Image* picture, const Rect& where,
                                        const std::function<std::uint32_t(int, int)>& expected) {
  // Fails on a null picture, on the first point outside it, or on the first pixel that differs; an
  // empty region passes.
  if (picture == nullptr) return ::testing::AssertionFailure() << "no picture";
  for (int y = where.top; y < where.bottom; ++y) {
    for (int x = where.left; x < where.right; ++x) {
      if (!picture->contains(x, y)) {
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is outside the picture";
      }
      const std::uint32_t want = expected(x, y);
      const std::uint32_t actual = picture->at(x, y);
      if (actual != want) {
        return ::testing::AssertionFailure()
               << "at (" << x << ", " << y << "): expected " << describe_pixel(want) << ", got "
               << describe_pixel(actual);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult shows(const Image* picture, const Rect& where, int tag, Point source) {
  return shows_pixels(picture, where, [&](int x, int y) {
    // Each point expects the source pixel at the same offset from source as the point has from the
    // region's corner.
    return pattern_pixel(tag, source.x + (x - where.left), source.y + (y - where.top));
  });
}

::testing::AssertionResult shows_itself(const Image* picture, const Rect& where, int tag) {
  // Expects the picture's own pixels in place, that is, a region copied without moving.
  return shows(picture, where, tag, {where.left, where.top});
}

RenderTest::RenderTest()
    : process(desktop.add_process("panel")),
      drawing(desktop),
      note([this](std::string line) { trace.push_back(std::move(line)); }),
      recorded_display(&display, note),
      channel_list(&list, note),
      mixer({}),
      dialogs({}),
      tray({}),
      digits({}),
      hub(process.platform(), core::PanelRoles{recorded_display, channel_list, mixer, dialogs, tray, digits}),
      display(hub, drawing.drawing()),
      cycle(hub) {
  // Gives the install directory and the two ini file names; open_files after it reads these.
  desktop.win_ini().load(
      "[AP]\n222APDirectory=C:\\ZEL\nZelPanelIniFile=ZelPFile.ini\nZelSettingIniFile=ZelSFile.ini\n");
  hub.open_files();
  process.register_window_class({"Zentavio Driftcam", 0, 0, 0, ""});
  process.register_window_class({"ListClass", 0, 0, 0, ""});
  // 547 × 176 at 239, 552, with the hub handling its messages.
  panel = process.create_window(
      platform::WindowSpec{0, "Zentavio Driftcam", "Panel", platform::ws::kPopup,
                           Rect::from_origin({239, 552}, {547, 176}), platform::kNoWindow},
      hub);
  // Drops the setup calls so tests see only their own.
  process.clear_calls();
}

void RenderTest::load(int wing_state) {
  // The layout is read before the bitmaps, and set 1's pictures are loaded for the given wing
  // state.
  display.load_skin_layout();
  display.load_skin_bitmaps(wing_state, 1);
}

std::string copy(std::string_view from, const Rect& source, std::string_view to, Point at) {
  // Builds the same line the simulator writes for a recorded copy, so expected and actual copies
  // compare as strings.
  return platform::sim::copy_line(
      platform::sim::CopyRecord{std::string(from), source, std::string(to), at, false});
}

}  // namespace zel::skin::test
