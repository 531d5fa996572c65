#pragma once
// A blurred halo of one colour around the object's drawn pixels (or inside them).
#include <cstdint>

#include "rt/display/BitmapFilter.h"

namespace rt {

class GlowFilter : public BitmapFilter {
 public:
  GlowFilter(std::uint32_t color = 0xFF0000, double alpha = 1, double blurX = 6, double blurY = 6,
             double strength = 2, int quality = 1, bool inner = false, bool knockout = false)
      : color(color), alpha(alpha), blurX(blurX), blurY(blurY), strength(strength), quality(quality),
        inner(inner), knockout(knockout) {}

  std::shared_ptr<BitmapFilter> clone() const override { return std::make_shared<GlowFilter>(*this); }
  int extent() const override;
  void apply(const SurfaceRef& raster) const override;

  std::uint32_t color;
  double alpha;
  double blurX, blurY;
  double strength;
  int quality;
  bool inner, knockout;
};

}  // namespace rt
