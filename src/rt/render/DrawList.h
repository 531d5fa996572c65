#pragma once
// A frame flattened into independent quads, back to front, with nothing tied to cairo but the
// source surfaces: each item can be drawn on its own, into any horizontal band of the target.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "rt/geom/ColorTransform.h"
#include "rt/geom/Matrix.h"
#include "rt/geom/Rectangle.h"
#include "rt/render/Surface.h"

namespace rt {

struct DrawItem {
  SurfaceRef source;        // premultiplied ARGB32
  unsigned generation = 0;  // the source's content generation (bitmaps change in place)
  Matrix transform;         // source pixels to target pixels
  ColorTransform color;     // concatenated colour transform, alpha included
  Rectangle clip;           // target pixels; empty: no clip
  bool smoothing = false;   // bilinear (or better) sampling instead of nearest
  bool bestFilter = false;  // the widest filter kernel (quality BEST)
  Rectangle screenBounds;   // target-pixel bounds of the quad, for culling and banding
  // A repeating source filling `area` (object-local space) placed by `areaToTarget`.
  bool repeat = false;
  Rectangle area;
  Matrix areaToTarget;

  // Draws the same pixels the same way (the bounds follow from the rest).
  bool sameAs(const DrawItem& o) const {
    return source.get() == o.source.get() && generation == o.generation && transform == o.transform &&
           color == o.color && clip == o.clip && smoothing == o.smoothing && bestFilter == o.bestFilter &&
           repeat == o.repeat && (!repeat || (area == o.area && areaToTarget == o.areaToTarget));
  }
};

struct DrawList {
  std::vector<DrawItem> items;
  std::uint32_t background = 0xFFFFFFFF;  // premultiplied ARGB the target is cleared to
  void clear() { items.clear(); }
  bool sameAs(const DrawList& o) const {
    return items.size() == o.items.size() &&
           std::equal(items.begin(), items.end(), o.items.begin(), [](auto& a, auto& b) { return a.sameAs(b); });
  }
};

}  // namespace rt
