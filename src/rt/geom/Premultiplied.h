#pragma once
// Conversions between straight 0xAARRGGBB colours and premultiplied ARGB32 pixels, rounded to
// the nearest level. Premultiplied storage keeps fewer colour levels at low alpha.
#include <algorithm>
#include <cstdint>

namespace rt {

inline std::uint32_t premultiply(std::uint32_t argb) {
  std::uint32_t a = argb >> 24;
  if (a == 255) return argb;
  auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
  return (a << 24) | (pre((argb >> 16) & 0xFF) << 16) | (pre((argb >> 8) & 0xFF) << 8) | pre(argb & 0xFF);
}

inline std::uint32_t unpremultiply(std::uint32_t p) {
  std::uint32_t a = p >> 24;
  if (a == 255) return p;
  if (a == 0) return 0;
  auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
}

}  // namespace rt
