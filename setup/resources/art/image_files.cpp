/*
 * Serialises Canvas pictures into BMP and ICO bytes. A Bytes buffer appends little-endian
 * integers. The bitmap functions write the 40-byte info header, any palette and the bottom-up
 * pixel rows into one buffer, and bitmap_file then prefixes the 14-byte file header, whose data
 * offset counts the info header and palette bytes. icon_8 builds one such body per picture, adds
 * an AND mask to each, and puts a directory in front. Colours are reduced by nearest-colour search
 * without dithering.
 */
#include "image_files.h"

#include <cstddef>

namespace zel::setup::art {
namespace {

class Bytes {
 public:
  void u8(unsigned v) { data.push_back(static_cast<std::uint8_t>(v)); }
  // Low byte first, as both formats store their integers.
  void u16(unsigned v) { u8(v & 0xFF), u8(v >> 8); }
  void u32(std::uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); }
  // Padding is counted from the row's own start. A 158-pixel 24-bit row of 474 bytes gets two zero
  // bytes, making 476.
  void pad_to_4(std::size_t row_start) {
    while ((data.size() - row_start) % 4 != 0) u8(0);
  }
  std::vector<std::uint8_t> data;
};

// BITMAPINFOHEADER; an icon image counts its colour bitmap and mask in height.
void info_header(Bytes& out, int width, int height, int bits, std::uint32_t colours) {
  out.u32(40);
  out.u32(static_cast<std::uint32_t>(width));
  out.u32(static_cast<std::uint32_t>(height));
  out.u16(1);
  out.u16(static_cast<unsigned>(bits));
  out.u32(0);  // BI_RGB
  // An image size of 0 is allowed for uncompressed BI_RGB data.
  out.u32(0);
  out.u32(2835);  // 72 dpi
  out.u32(2835);
  out.u32(colours);
  out.u32(0);
}

void palette_quads(Bytes& out, const Palette& palette) {
  // Exactly 256 entries are always written. A shorter palette is padded with black and entries
  // past 256 are dropped, so the pixel offset 40 + 256 * 4 holds for any palette.
  for (std::size_t i = 0; i < 256; ++i) {
    const Rgb c = i < palette.size() ? palette[i] : Rgb{};
    out.u8(c.b), out.u8(c.g), out.u8(c.r), out.u8(0);
  }
}

unsigned nearest(const Palette& palette, Rgb c) {
  unsigned best = 0;
  long best_distance = -1;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const long dr = c.r - palette[i].r, dg = c.g - palette[i].g, db = c.b - palette[i].b;
    // Weighted squared distance, with green weighted most and blue least. The strict less-than
    // keeps the earliest entry on ties, and an empty palette yields index 0. Grey 100 against grey
    // 102 scores 3*4 + 4*4 + 2*4 = 36.
    const long distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (best_distance < 0 || distance < best_distance) best = static_cast<unsigned>(i), best_distance = distance;
  }
  return best;
}

// Rows bottom first, each padded to four bytes.
void indexed_rows(Bytes& out, const Canvas& picture, const Palette& palette) {
  for (int y = picture.height() - 1; y >= 0; --y) {
    const std::size_t start = out.data.size();
    for (int x = 0; x < picture.width(); ++x) out.u8(nearest(palette, picture.at(x, y)));
    out.pad_to_4(start);
  }
}

std::vector<std::uint8_t> bitmap_file(const Bytes& info_and_pixels, std::uint32_t pixel_offset) {
  Bytes file;
  file.u8('B'), file.u8('M');
  file.u32(static_cast<std::uint32_t>(14 + info_and_pixels.data.size()));
  file.u32(0);
  // Pixel data starts after the file header plus the given bytes, e.g. 54 for a 24-bit bitmap.
  file.u32(14 + pixel_offset);
  file.data.insert(file.data.end(), info_and_pixels.data.begin(), info_and_pixels.data.end());
  return file.data;
}

}  // namespace

std::vector<std::uint8_t> bitmap_24(const Canvas& picture) {
  Bytes body;
  info_header(body, picture.width(), picture.height(), 24, 0);
  for (int y = picture.height() - 1; y >= 0; --y) {
    const std::size_t start = body.data.size();
    for (int x = 0; x < picture.width(); ++x) {
      const Rgb c = picture.at(x, y);
      body.u8(c.b), body.u8(c.g), body.u8(c.r);
    }
    body.pad_to_4(start);
  }
  return bitmap_file(body, 40);
}

std::vector<std::uint8_t> bitmap_8(const Canvas& picture, const Palette& palette) {
  Bytes body;
  info_header(body, picture.width(), picture.height(), 8, 256);
  palette_quads(body, palette);
  indexed_rows(body, picture, palette);
  return bitmap_file(body, 40 + 256 * 4);
}

std::vector<std::uint8_t> icon_8(const std::vector<Canvas>& pictures, const Palette& palette) {
  std::vector<Bytes> images;
  for (const Canvas& picture : pictures) {
    Bytes image;
    // The height is doubled because the colour rows and the AND mask are stacked in one image.
    info_header(image, picture.width(), picture.height() * 2, 8, 256);
    palette_quads(image, palette);
    indexed_rows(image, picture, palette);
    // The AND mask: 1 where the picture is transparent.
    for (int y = picture.height() - 1; y >= 0; --y) {
      const std::size_t start = image.data.size();
      // Each mask byte holds eight pixels, the leftmost in the highest bit. Bits past the right
      // edge are set to transparent. A 16-pixel row gives two bytes, and pad_to_4 adds two more.
      for (int x0 = 0; x0 < picture.width(); x0 += 8) {
        unsigned bits = 0;
        for (int x = x0; x < x0 + 8; ++x) {
          bits <<= 1;
          if (x >= picture.width() || !picture.opaque(x, y)) bits |= 1;
        }
        image.u8(bits);
      }
      image.pad_to_4(start);
    }
    images.push_back(image);
  }

  Bytes file;
  // The directory header is reserved 0, type 1 and the image count.
  file.u16(0), file.u16(1), file.u16(static_cast<unsigned>(images.size()));
  // The first image starts after the 6-byte header and one 16-byte entry per image, so at 38 for
  // two images.
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    file.u8(static_cast<unsigned>(pictures[i].width()));
    file.u8(static_cast<unsigned>(pictures[i].height()));
    file.u8(0), file.u8(0);  // 256 colours, reserved
    file.u16(1), file.u16(8);
    file.u32(static_cast<std::uint32_t>(images[i].data.size()));
    file.u32(offset);
    offset += static_cast<std::uint32_t>(images[i].data.size());
  }
  for (const Bytes& image : images) file.data.insert(file.data.end(), image.data.begin(), image.data.end());
  return file.data;
}

Palette cube_palette() {
  Palette palette;
  // Six levels per channel (0, 51, … 255) give 216 colours. The 40 greys from 6 to 240 in steps of
  // 6 bring the total to 256.
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b)
        palette.push_back(
            {static_cast<std::uint8_t>(r * 51), static_cast<std::uint8_t>(g * 51), static_cast<std::uint8_t>(b * 51)});
  for (int i = 0; i < 40; ++i) {
    const auto grey = static_cast<std::uint8_t>(6 + i * 6);
    palette.push_back({grey, grey, grey});
  }
  return palette;
}

}  // namespace zel::setup::art
