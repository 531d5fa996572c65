#pragma once
// A screenshot of a run read back as a player looks at it: how much of a region shows a colour.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "rt/app/ImageCompare.h"

namespace testsupport {

class Shot {
 public:
  explicit Shot(const std::string& path) : surface_(rt::loadPngSurface(path)) {}
  bool loaded() const { return bool(surface_); }
  int width() const { return surface_.width(); }
  int height() const { return surface_.height(); }
  std::array<int, 3> pixel(int x, int y) const {
    std::uint32_t p = reinterpret_cast<const std::uint32_t*>(surface_.data() + y * surface_.stride())[x];
    return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
  }
  // The share (0 to 1) of the region, in parts of the width and height, within `tolerance`
  // of the colour 0xRRGGBB.
  double share(double x0, double y0, double x1, double y1, std::uint32_t rgb, int tolerance = 12) const {
    int hits = 0, all = 0;
    for (int y = int(y0 * height()); y < int(y1 * height()); ++y) {
      for (int x = int(x0 * width()); x < int(x1 * width()); ++x) {
        auto [r, g, b] = pixel(x, y);
        ++all;
        hits += std::abs(r - int(rgb >> 16 & 0xFF)) <= tolerance && std::abs(g - int(rgb >> 8 & 0xFF)) <= tolerance &&
                std::abs(b - int(rgb & 0xFF)) <= tolerance;
      }
    }
    return all ? double(hits) / all : 0;
  }

 private:
  rt::SurfaceRef surface_;
};

}  // namespace testsupport
