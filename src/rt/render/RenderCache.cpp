#include "rt/render/RenderCache.h"

#include <cstdint>

#include "rt/render/RenderStats.h"

namespace rt {

SurfaceRef tintSurface(const SurfaceRef& source, const ColorTransform& ct) {
  SurfaceRef out = SurfaceRef::create(source.width(), source.height());
  source.flush();
  out.flush();
  for (int y = 0; y < source.height(); ++y) {
    auto* in = reinterpret_cast<const std::uint32_t*>(source.data() + std::ptrdiff_t(y) * source.stride());
    auto* o = reinterpret_cast<std::uint32_t*>(out.data() + std::ptrdiff_t(y) * out.stride());
    for (int x = 0; x < source.width(); ++x) o[x] = ct.applyPremultiplied(in[x]);
  }
  out.markDirty();
  return out;
}

const SurfaceRef& tintedRaster(const SurfaceRef& source, unsigned generation, const ColorTransform& ct,
                               std::shared_ptr<TintCache>& cache) {
  if (!cache) cache = std::make_shared<TintCache>();
  TintCache& c = *cache;
  if (!c.tinted || c.source.get() != source.get() || c.generation != generation || !(c.ct == ct)) {
    c.tinted = tintSurface(source, ct);
    ++renderStats().tintRasters;
    c.source = source;
    c.generation = generation;
    c.ct = ct;
  }
  return c.tinted;
}

}  // namespace rt
