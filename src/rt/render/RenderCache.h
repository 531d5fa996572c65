#pragma once
// What the renderer keeps per display object between frames: colour-transformed copies of its
// raster and its filtered layer, redone only when what went into them changes.
#include <memory>

#include "rt/display/StageQuality.h"
#include "rt/geom/ColorTransform.h"
#include "rt/render/DrawList.h"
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

// A subtree drawn into its own raster with its mask and filters applied, kept while the items
// that went into it (placed relative to the layer), its size and the filters stay the same.
struct LayerCache {
  DrawList content, mask;
  unsigned filtersGeneration = 0;
  int width = 0, height = 0;
  SurfaceRef layer;
};

}  // namespace rt
