/*
 * Packs the filter's fields into one ShadowSpec so that the extent and the drawing come from the
 * same values.
 */
#include "rt/display/DropShadowFilter.h"

#include <cmath>
#include <numbers>

#include "rt/render/ShadowRaster.h"

namespace rt {
namespace {

ShadowSpec specOf(const DropShadowFilter& f) {
  // Distance 4 at angle 90 gives an offset of about (0, 4).
  double rad = f.angle * std::numbers::pi / 180;
  return {f.distance * std::cos(rad), f.distance * std::sin(rad), f.color, f.alpha, f.blurX, f.blurY,
          f.strength, f.quality, f.inner, f.knockout, f.hideObject};
}

}  // namespace

int DropShadowFilter::extent() const { return shadowExtent(specOf(*this)); }
void DropShadowFilter::apply(const SurfaceRef& raster) const { applyShadow(raster, specOf(*this)); }

}  // namespace rt
