/*
 * Supplies a drawing's raster for a render request. A drawing that is one tiled bitmap passes on
 * the bitmap's own surface to be repeated, without using the cache. Anything else is painted
 * through cairo into a surface held in the caller's cache, and is painted again when the drawing's
 * generation, the quality or the scale no longer matches. Empty drawings and unusable bounds
 * return false.
 */
#include "rt/render/VectorRaster.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "rt/display/BitmapData.h"
#include "rt/display/Graphics.h"
#include "rt/display/StageQuality.h"
#include "rt/render/RenderStats.h"

namespace rt {
namespace {

constexpr int kMaxRasterSide = 4096;

// The ratio is tested both ways: a raster made at scale 1 serves 1.2 or 0.85, but not 1.25 or 0.8.
bool scaleStillFits(double cached, double wanted) {
  return cached > 0 && wanted > 0 && wanted / cached < 1.25 && cached / wanted < 1.25;
}

}  // namespace

VectorRasterCache::VectorRasterCache() { ++renderStats().vectorCachesAlive; }
VectorRasterCache::~VectorRasterCache() { --renderStats().vectorCachesAlive; }

bool rasteriseGraphics(const Graphics& graphics, const RenderRequest& request,
                       std::shared_ptr<VectorRasterCache>& cache, ContentRaster& out) {
  if (graphics.empty()) return false;
  if (const RepeatedBitmapRect* tiled = graphics.repeatedBitmapRect(); tiled && !tiled->bitmap->disposed()) {
    out.surface = tiled->bitmap->surface();
    out.placement = tiled->matrix;
    out.smoothing = tiled->smooth && request.quality != StageQuality::Low;
    out.repeat = true;
    out.area = tiled->area;
    return true;
  }
  Rectangle b = graphics.bounds(true);
  // Written as a negated test so that NaN sizes are refused too.
  if (!(b.width >= 0 && b.height >= 0) || !std::isfinite(b.width) || !std::isfinite(b.height)) return false;
  double scale = request.screenScale > 0 && std::isfinite(request.screenScale) ? request.screenScale : 1;
  if (!cache) cache = std::make_shared<VectorRasterCache>();
  VectorRasterCache& c = *cache;
  if (!c.surface || c.generation != graphics.generation() || c.quality != request.quality ||
      !scaleStillFits(c.scale, scale)) {
    // Keep huge drawings within a sane raster; they are then drawn a little soft.
    double side = std::max(b.width, b.height) * scale + 2;
    if (side > kMaxRasterSide) scale *= kMaxRasterSide / side;
    // Rounding outwards leaves a clear pixel around the bounds: at scale 2, x from 0.5 to 10.5
    // gives left 0 and width 22, with the drawing between 1 and 21.
    double left = std::floor(b.x * scale) - 1, top = std::floor(b.y * scale) - 1;
    int w = int(std::ceil(b.right() * scale) - left) + 1, h = int(std::ceil(b.bottom() * scale) - top) + 1;
    SurfaceRef surface = SurfaceRef::create(w, h);
    ++renderStats().vectorRasters;
    cairo_t* cr = cairo_create(surface.get());
    // Translating before scaling keeps the shift in raster pixels, so local x lands at x * scale -
    // left.
    cairo_translate(cr, -left, -top);
    cairo_scale(cr, scale, scale);
    graphics.paint(cr, request.quality);
    cairo_destroy(cr);
    surface.flush();
    // The cache moves to a new surface; a draw list holding the old one keeps it unchanged.
    c.surface = std::move(surface);
    // The exact inverse of the painting transform: pixel p maps back to (p + left) / scale.
    c.placement = Matrix{1 / scale, 0, 0, 1 / scale, left / scale, top / scale};
    c.scale = scale;
    c.generation = graphics.generation();
    c.quality = request.quality;
  }
  out.surface = c.surface;
  out.placement = c.placement;
  out.smoothing = true;
  return true;
}

}  // namespace rt
