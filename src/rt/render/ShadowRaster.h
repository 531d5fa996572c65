#pragma once
// The shared work of the drop shadow and glow filters: blur the raster's alpha, offset it,
// tint it and combine it with the original pixels.
#include <cstdint>

#include "rt/render/Surface.h"

namespace rt {

struct ShadowSpec {
  double offsetX = 0, offsetY = 0;  // pixels
  std::uint32_t color = 0;          // 0xRRGGBB
  double alpha = 1;
  double blurX = 4, blurY = 4;
  double strength = 1;
  int passes = 1;
  bool inner = false, knockout = false, hideObject = false;
};

// Filters a premultiplied ARGB32 raster in place.
void applyShadow(const SurfaceRef& raster, const ShadowSpec& spec);
// Pixels the blur and offset reach past the drawn pixels.
int shadowExtent(const ShadowSpec& spec);

}  // namespace rt
