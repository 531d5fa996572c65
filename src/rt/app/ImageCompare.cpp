/*
 * Compares two images pixel by pixel and moves them between PNG files and cairo surfaces. Loading
 * converts to a single pixel format, which lets the comparison read 32-bit words directly.
 */
#include "rt/app/ImageCompare.h"

#include <cairo.h>

#include <algorithm>
#include <cstdlib>

namespace rt {

// A missing image sets the error and differing sizes leave sameSize false; both return before any
// pixel is read.
ImageDifference compareImages(const SurfaceRef& actual, const SurfaceRef& expected, int tolerance) {
  ImageDifference d;
  if (!actual || !expected) {
    d.error = !actual ? "no image to compare" : "no reference image";
    return d;
  }
  d.sameSize = actual.width() == expected.width() && actual.height() == expected.height();
  if (!d.sameSize) return d;
  // Cairo requires a flush before a surface's pixels are read directly.
  actual.flush();
  expected.flush();
  for (int y = 0; y < actual.height(); ++y) {
    auto* a = reinterpret_cast<const std::uint32_t*>(actual.data() + y * actual.stride());
    auto* e = reinterpret_cast<const std::uint32_t*>(expected.data() + y * expected.stride());
    for (int x = 0; x < actual.width(); ++x) {
      // A pixel counts once, by its worst channel: FF102030 against FF142038 differs by 8, 0, 4
      // and 0, so worst is 8, which a tolerance of 8 still accepts.
      int worst = 0;
      for (int shift = 0; shift < 32; shift += 8)
        worst = std::max(worst, std::abs(int((a[x] >> shift) & 0xFF) - int((e[x] >> shift) & 0xFF)));
      d.maxChannelDifference = std::max(d.maxChannelDifference, worst);
      if (worst > tolerance) ++d.pixelsOverTolerance;
    }
  }
  return d;
}

SurfaceRef loadPngSurface(const std::string& path) {
  cairo_surface_t* loaded = cairo_image_surface_create_from_png(path.c_str());
  // On failure cairo returns a surface in an error state, not null, so it is destroyed here too.
  if (cairo_surface_status(loaded) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(loaded);
    return {};
  }
  // PNGs without alpha load as RGB24; compare everything as ARGB32 with opaque alpha.
  SurfaceRef out = SurfaceRef::create(cairo_image_surface_get_width(loaded), cairo_image_surface_get_height(loaded));
  cairo_t* cr = cairo_create(out.get());
  cairo_set_source_surface(cr, loaded, 0, 0);
  // SOURCE replaces the target's pixels, alpha included, instead of blending over them.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(loaded);
  return out;
}

bool writePngSurface(const SurfaceRef& surface, const std::string& path) {
  return surface && cairo_surface_write_to_png(surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace rt
