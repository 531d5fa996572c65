#pragma once
// A 4x5 matrix over un-premultiplied channels: each output channel (R, G, B, A rows) is
// m0*R + m1*G + m2*B + m3*A + m4, with channels in 0..255 and the result clamped.
#include <array>

#include "rt/display/BitmapFilter.h"

namespace rt {

class ColorMatrixFilter : public BitmapFilter {
 public:
  using Coefficients = std::array<double, 20>;
  static constexpr Coefficients kIdentity{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

  explicit ColorMatrixFilter(const Coefficients& m = kIdentity) : matrix(m) {}
  std::shared_ptr<BitmapFilter> clone() const override { return std::make_shared<ColorMatrixFilter>(*this); }
  int extent() const override { return 0; }
  void apply(const SurfaceRef& raster) const override;

  Coefficients matrix;
};

}  // namespace rt
