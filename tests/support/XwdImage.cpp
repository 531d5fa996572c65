/*
 * Decodes an in-memory window dump into one packed RGB number per pixel. parseXwd reads the header
 * through word, refuses what it cannot decode before it touches pixel data, then sends each pixel
 * through channel once per colour. Refused input gives nullopt.
 */
#include "support/XwdImage.h"

#include <bit>
#include <cstddef>

namespace testsupport {
namespace {

// The header's fields, in the order of the file (each a big-endian 32-bit number).
enum Field {
  kHeaderSize,
  kFileVersion,
  kPixmapFormat,
  kPixmapDepth,
  kPixmapWidth,
  kPixmapHeight,
  kXOffset,
  kByteOrder,
  kBitmapUnit,
  kBitmapBitOrder,
  kBitmapPad,
  kBitsPerPixel,
  kBytesPerLine,
  kVisualClass,
  kRedMask,
  kGreenMask,
  kBlueMask,
  kBitsPerRgb,
  kColormapEntries,
  kColorCount,
  // Counts the whole fixed header, so five more words follow the ones named here.
  kFieldCount = 25,
};
constexpr std::uint32_t kZPixmap = 2, kVersion = 7, kColorSize = 12;

std::uint32_t word(std::string_view bytes, std::size_t at, bool mostSignificantFirst = true) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    std::uint32_t byte = static_cast<unsigned char>(bytes[at + i]);
    // Bytes 00 00 01 00 give 256 with the most significant byte first, 65536 the other way round.
    value |= byte << (mostSignificantFirst ? 24 - 8 * i : 8 * i);
  }
  return value;
}

std::uint32_t channel(std::uint32_t pixel, std::uint32_t mask) {
  // With mask 0x00FF00, pixel 0x123456 gives 0x34. A zero mask has no lowest set bit and would
  // shift by 32, which is undefined, so it yields 0.
  return mask ? (pixel & mask) >> std::countr_zero(mask) : 0;
}

}  // namespace

std::optional<XwdImage> parseXwd(std::string_view bytes) {
  // 25 fields of 4 bytes: from 100 bytes on, every field read below stays in range.
  if (bytes.size() < kFieldCount * 4) return std::nullopt;
  auto field = [&](Field f) { return word(bytes, std::size_t(f) * 4); };
  if (field(kFileVersion) != kVersion || field(kPixmapFormat) != kZPixmap || field(kBitsPerPixel) != 32)
    return std::nullopt;
  XwdImage image;
  image.width = int(field(kPixmapWidth));
  image.height = int(field(kPixmapHeight));
  std::size_t stride = field(kBytesPerLine);
  // Pixels follow the header and the colour table; a 107-byte header with 256 colours puts them at
  // 107 + 3072 = 3179.
  std::size_t start = std::size_t(field(kHeaderSize)) + std::size_t(field(kColorCount)) * kColorSize;
  // Sizes above the int range turn negative in the casts and are refused here. The row length may
  // exceed width * 4, since rows can be padded.
  if (image.width <= 0 || image.height <= 0 || stride < std::size_t(image.width) * 4 ||
      bytes.size() < start + stride * std::size_t(image.height))
    return std::nullopt;
  bool mostSignificantFirst = field(kByteOrder) != 0;
  std::uint32_t red = field(kRedMask), green = field(kGreenMask), blue = field(kBlueMask);
  image.rgb.reserve(std::size_t(image.width) * std::size_t(image.height));
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      std::size_t at = start + std::size_t(y) * stride + std::size_t(x) * 4;
      std::uint32_t pixel = word(bytes, at, mostSignificantFirst);
      image.rgb.push_back(channel(pixel, red) << 16 | channel(pixel, green) << 8 | channel(pixel, blue));
    }
  }
  return image;
}

}  // namespace testsupport
