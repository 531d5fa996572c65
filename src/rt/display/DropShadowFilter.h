#pragma once
// A blurred, offset copy of the object's alpha in one colour, drawn behind it (or inside it).
#include <cstdint>

#include "rt/display/BitmapFilter.h"

namespace rt {

class DropShadowFilter : public BitmapFilter {
 public:
  DropShadowFilter(double distance = 4, double angle = 45, std::uint32_t color = 0, double alpha = 1,
                   double blurX = 4, double blurY = 4, double strength = 1, int quality = 1, bool inner = false,
                   bool knockout = false, bool hideObject = false)
      : distance(distance), angle(angle), color(color), alpha(alpha), blurX(blurX), blurY(blurY),
        strength(strength), quality(quality), inner(inner), knockout(knockout), hideObject(hideObject) {}

  std::shared_ptr<BitmapFilter> clone() const override { return std::make_shared<DropShadowFilter>(*this); }
  int extent() const override;
  void apply(const SurfaceRef& raster) const override;

  double distance;  // pixels
  double angle;     // degrees, clockwise from the x axis
  std::uint32_t color;
  double alpha;
  double blurX, blurY;
  double strength;
  int quality;  // box blur passes
  bool inner, knockout, hideObject;
};

}  // namespace rt
