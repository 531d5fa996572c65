#pragma once
// Comparing a rendered frame with a reference picture, channel by channel with a tolerance.
#include <cstdint>
#include <string>

#include "rt/render/Surface.h"

namespace rt {

struct ImageDifference {
  bool sameSize = false;
  int maxChannelDifference = 0;        // the largest difference of one channel of one pixel
  std::int64_t pixelsOverTolerance = 0;
  std::string error;                   // why the comparison could not be made

  // The images match when no more than `allowedPixels` pixels differ beyond the tolerance.
  bool matches(std::int64_t allowedPixels = 0) const {
    return error.empty() && sameSize && pixelsOverTolerance <= allowedPixels;
  }
};

ImageDifference compareImages(const SurfaceRef& actual, const SurfaceRef& expected, int tolerance);
// Loads an ARGB32 surface from a PNG file; an empty reference when it cannot be read.
SurfaceRef loadPngSurface(const std::string& path);
bool writePngSurface(const SurfaceRef& surface, const std::string& path);

}  // namespace rt
