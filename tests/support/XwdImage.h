#pragma once
// A window dump as xwd writes it (a window read back from an X server), decoded to RGB pixels.
// Only the 32-bit true-colour dumps of an X server at depth 24.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace testsupport {

struct XwdImage {
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB, row by row
  std::uint32_t at(int x, int y) const { return rgb[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

std::optional<XwdImage> parseXwd(std::string_view bytes);

}  // namespace testsupport
