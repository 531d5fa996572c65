#pragma once
// Rasterises a Graphics drawing for the draw list and keeps the raster while the drawing, the
// quality and the on-screen scale (within a quarter) stay the same.
#include <memory>

#include "rt/render/RenderContent.h"

namespace rt {

class Graphics;

struct VectorRasterCache {
  VectorRasterCache();
  ~VectorRasterCache();
  VectorRasterCache(const VectorRasterCache&) = delete;
  VectorRasterCache& operator=(const VectorRasterCache&) = delete;
  SurfaceRef surface;
  Matrix placement;
  double scale = 0;
  unsigned generation = 0;
  StageQuality quality = StageQuality::High;
};

// False when the drawing is empty; `cache` is created on first use.
bool rasteriseGraphics(const Graphics& graphics, const RenderRequest& request,
                       std::shared_ptr<VectorRasterCache>& cache, ContentRaster& out);

}  // namespace rt
