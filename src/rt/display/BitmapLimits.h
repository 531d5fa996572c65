#pragma once
// The largest raster the runtime makes: a side of 8191 pixels and 16,777,215 pixels in all.
// The stage, the window and every size read from outside are held to it, so a frame can
// always be drawn.
#include <string>

namespace rt {

constexpr int kMaxBitmapSide = 8191;
constexpr long kMaxBitmapPixels = 16777215;

constexpr bool fitsBitmapLimits(int width, int height) {
  return width >= 1 && height >= 1 && width <= kMaxBitmapSide && height <= kMaxBitmapSide &&
         long(width) * height <= kMaxBitmapPixels;
}

// The limits in words, for a message refusing a size.
inline std::string bitmapSizeRule() {
  return "each side 1 to " + std::to_string(kMaxBitmapSide) + ", at most " + std::to_string(kMaxBitmapPixels) +
         " pixels";
}

}  // namespace rt
