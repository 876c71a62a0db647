// Build tool, run on the build machine: draws Setup's pictures into a folder
// for the resource compiler.
//
//   make_setup_art <output folder>
//
// writes side.bmp (bitmap 140, 158 x 318, 24 bits), background.bmp (bitmap
// 141, 320 x 240, 256 colours) and setup.ico (icon 128, 32 x 32 and 16 x 16,
// 256 colours).
#include <cstdio>
#include <fstream>
#include <string>

#include "image_files.h"
#include "pictures.h"

namespace {

bool write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) std::fprintf(stderr, "make_setup_art: cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zel::setup::art;
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_setup_art <output folder>\n");
    return 2;
  }
  const std::string folder = argv[1];
  const bool written = write(folder + "/side.bmp", bitmap_24(side_picture())) &&
                       write(folder + "/background.bmp", bitmap_8(background_picture(), background_palette())) &&
                       write(folder + "/setup.ico", icon_8({program_icon(32), program_icon(16)}, cube_palette()));
  return written ? 0 : 1;
}
