#pragma once
// A filter applied to a display object's rendered pixels. Distances and blur sizes are in
// screen pixels, as the classic runtime applies them (they do not scale with the object).
#include <memory>

#include "rt/render/Surface.h"

namespace rt {

class BitmapFilter {
 public:
  virtual ~BitmapFilter() = default;
  virtual std::shared_ptr<BitmapFilter> clone() const = 0;
  // How many pixels the result may reach past the source's drawn pixels on any side.
  virtual int extent() const = 0;
  // Filters a premultiplied ARGB32 raster in place (it already has extent() pixels of margin).
  virtual void apply(const SurfaceRef& raster) const = 0;
};

}  // namespace rt
