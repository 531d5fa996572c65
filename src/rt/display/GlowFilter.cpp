/*
 * Describes the glow as a ShadowSpec whose first two values are zero, so margin and pixels come
 * from one set of settings.
 */
#include "rt/display/GlowFilter.h"

#include "rt/render/ShadowRaster.h"

namespace rt {
namespace {

ShadowSpec specOf(const GlowFilter& f) {
  return {0, 0, f.color, f.alpha, f.blurX, f.blurY, f.strength, f.quality, f.inner, f.knockout, false};
}

}  // namespace

int GlowFilter::extent() const { return shadowExtent(specOf(*this)); }
void GlowFilter::apply(const SurfaceRef& raster) const { applyShadow(raster, specOf(*this)); }

}  // namespace rt
