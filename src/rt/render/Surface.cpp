/*
 * Manages cairo's reference count for image surfaces: a copy takes one reference, the destructor
 * gives one back, and an empty reference answers with zero or null and ignores flush and
 * markDirty.
 */
#include "rt/render/Surface.h"

#include <cairo.h>

#include <algorithm>

namespace rt {

SurfaceRef SurfaceRef::create(int width, int height) {
  return adopt(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, width), std::max(1, height)));
}

SurfaceRef SurfaceRef::wrap(unsigned char* pixels, int width, int height, int stride) {
  // Cairo draws straight into these pixels and neither copies nor frees them.
  return adopt(cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height, stride));
}

SurfaceRef::SurfaceRef(const SurfaceRef& o) : s_(o.s_ ? cairo_surface_reference(o.s_) : nullptr) {}

SurfaceRef::~SurfaceRef() {
  // Pixels that cairo allocated go away with the last reference, so other holders are unaffected.
  if (s_) cairo_surface_destroy(s_);
}

int SurfaceRef::width() const { return s_ ? cairo_image_surface_get_width(s_) : 0; }
int SurfaceRef::height() const { return s_ ? cairo_image_surface_get_height(s_) : 0; }
int SurfaceRef::stride() const { return s_ ? cairo_image_surface_get_stride(s_) : 0; }
unsigned char* SurfaceRef::data() const { return s_ ? cairo_image_surface_get_data(s_) : nullptr; }

void SurfaceRef::flush() const {
  if (s_) cairo_surface_flush(s_);
}

void SurfaceRef::markDirty() const {
  if (s_) cairo_surface_mark_dirty(s_);
}

}  // namespace rt
