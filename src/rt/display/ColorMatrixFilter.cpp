/*
 * Recolours a raster in place: each pixel is un-premultiplied, put through the matrix rows,
 * clamped and premultiplied again with its new alpha.
 */
#include "rt/display/ColorMatrixFilter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rt {

void ColorMatrixFilter::apply(const SurfaceRef& raster) const {
  raster.flush();
  const auto& m = matrix;
  for (int y = 0; y < raster.height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(raster.data() + std::ptrdiff_t(y) * raster.stride());
    for (int x = 0; x < raster.width(); ++x) {
      std::uint32_t p = row[x];
      double a = p >> 24;
      // At alpha 0 the colour counts as black, which avoids dividing by zero; the constant terms
      // can still make the pixel visible.
      double in[4] = {0, 0, 0, a};
      if (a > 0)
        for (int i = 0; i < 3; ++i) in[i] = std::min(255.0, ((p >> (16 - 8 * i)) & 0xFF) * 255.0 / a);
      double out[4];
      for (int r = 0; r < 4; ++r) {
        const double* k = &m[std::size_t(r) * 5];
        out[r] = std::clamp(k[0] * in[0] + k[1] * in[1] + k[2] * in[2] + k[3] * in[3] + k[4], 0.0, 255.0);
      }
      // Scales by the new alpha, not the old: 200 at alpha 128 is stored as 100.
      auto pre = [&](double c) { return std::uint32_t(std::lround(c * out[3] / 255.0)); };
      row[x] = (std::uint32_t(std::lround(out[3])) << 24) | (pre(out[0]) << 16) | (pre(out[1]) << 8) | pre(out[2]);
    }
  }
  raster.markDirty();
}

}  // namespace rt
