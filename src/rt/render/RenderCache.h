#pragma once
// Colour-transformed copies of rasters. The renderer keeps one per display object and redoes it
// only when the raster, its content or the transform changes.
#include <memory>

#include "rt/geom/ColorTransform.h"
#include "rt/render/Surface.h"

namespace rt {

// The source with the transform applied to every premultiplied pixel, as a new surface.
SurfaceRef tintSurface(const SurfaceRef& source, const ColorTransform& ct);

struct TintCache {
  SurfaceRef source;  // held so its address cannot be reused by another surface
  unsigned generation = 0;
  ColorTransform ct;
  SurfaceRef tinted;
};

// The cached copy, remade when the source, its content generation or the transform differ.
const SurfaceRef& tintedRaster(const SurfaceRef& source, unsigned generation, const ColorTransform& ct,
                               std::shared_ptr<TintCache>& cache);

}  // namespace rt
