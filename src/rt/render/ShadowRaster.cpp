/*
 * Turns a raster's alpha into a blurred, coloured shadow and merges it with the raster's own
 * pixels. The alpha is first copied, shifted, into a separate float plane, so the blur passes
 * never touch the pixels that the final merge still reads. Each pass blurs rows, then columns,
 * over that same plane. The extent function gives the margin this spreading needs, since nothing
 * can be drawn outside the raster.
 */
#include "rt/render/ShadowRaster.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rt {
namespace {

// One box-blur pass along rows (step 1) or columns (step = width) of a float plane.
void boxBlur(std::vector<float>& plane, int w, int h, int box, bool horizontal) {
  // A running sum makes the cost independent of box size. Samples outside the plane count as zero
  // but the divisor stays the full box, so values fade towards the edges.
  if (box <= 1) return;
  int lines = horizontal ? h : w, length = horizontal ? w : h;
  std::ptrdiff_t step = horizontal ? 1 : w;
  // An even box leans one sample back: box 4 covers i-2 to i+1.
  int before = box / 2, after = box - 1 - before;
  // Results overwrite the plane while older samples must still be subtracted, hence the copy of
  // the line.
  std::vector<float> line(static_cast<std::size_t>(length));
  for (int l = 0; l < lines; ++l) {
    float* base = plane.data() + (horizontal ? std::ptrdiff_t(l) * w : l);
    for (int i = 0; i < length; ++i) line[std::size_t(i)] = base[i * step];
    double sum = 0;
    for (int i = -before; i <= after; ++i)
      if (i >= 0 && i < length) sum += line[std::size_t(i)];
    for (int i = 0; i < length; ++i) {
      base[i * step] = float(sum / box);
      int out = i - before, in = i + after + 1;
      if (out >= 0) sum -= line[std::size_t(out)];
      if (in < length) sum += line[std::size_t(in)];
    }
  }
}

}  // namespace

int shadowExtent(const ShadowSpec& s) {
  int passes = std::max(1, s.passes);
  // Each pass reaches half a box further: blur 4 with 3 passes gives 6, and an offset of 5 brings
  // the result to 12 with the spare pixel.
  double blur = std::max(s.blurX, s.blurY) / 2 * passes;
  return int(std::ceil(blur + std::max(std::abs(s.offsetX), std::abs(s.offsetY)))) + 1;
}

void applyShadow(const SurfaceRef& raster, const ShadowSpec& s) {
  int w = raster.width(), h = raster.height();
  // Cairo must finish pending drawing before its pixels are read directly; the matching dirty mark
  // follows the last write.
  raster.flush();
  unsigned char* data = raster.data();
  int stride = raster.stride();
  auto pixel = [&](int x, int y) -> std::uint32_t& {
    return *reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(y) * stride + x * 4);
  };
  // The source alpha (inverted for an inner shadow), shifted by the offset.
  int ox = int(std::lround(s.offsetX)), oy = int(std::lround(s.offsetY));
  std::vector<float> plane(std::size_t(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int sx = x - ox, sy = y - oy;
      float a = (sx >= 0 && sy >= 0 && sx < w && sy < h) ? float(pixel(sx, sy) >> 24) / 255.f : 0.f;
      plane[std::size_t(y) * w + x] = s.inner ? 1.f - a : a;
    }
  }
  for (int p = 0; p < std::max(1, s.passes); ++p) {
    // Sizes are rounded to whole boxes, so a blur below 1.5 leaves that direction untouched.
    boxBlur(plane, w, h, int(std::lround(s.blurX)), true);
    boxBlur(plane, w, h, int(std::lround(s.blurY)), false);
  }
  double r = (s.color >> 16) & 0xFF, g = (s.color >> 8) & 0xFF, b = s.color & 0xFF;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint32_t& d = pixel(x, y);
      double objA = (d >> 24) / 255.0;
      // Strength is capped before alpha applies: strength 2 lifts 0.7 to 1, and alpha 0.5 then
      // still limits the shadow to 0.5.
      double shadowA = std::clamp(plane[std::size_t(y) * w + x] * s.strength, 0.0, 1.0) * std::clamp(s.alpha, 0.0, 1.0);
      if (s.inner) shadowA *= objA;  // an inner shadow stays inside the drawn pixels
      auto shadowCh = [&](double c) { return c * shadowA; };
      double sh[4] = {shadowA * 255, shadowCh(r), shadowCh(g), shadowCh(b)};
      double ob[4] = {double(d >> 24), double((d >> 16) & 0xFF), double((d >> 8) & 0xFF), double(d & 0xFF)};
      double out[4];
      for (int i = 0; i < 4; ++i) {
        if (s.inner) {
          // Shadow over the object, within the object's alpha.
          out[i] = s.knockout ? sh[i] : sh[i] + ob[i] * (1 - shadowA);
        } else if (s.knockout) {
          // Knockout is tested before hideObject and wins when both are set; the shadow shows only
          // where the object is transparent.
          out[i] = sh[i] * (1 - objA);
        } else if (s.hideObject) {
          out[i] = sh[i];
        } else {
          // Premultiplied object over shadow: an opaque pixel hides the shadow completely.
          out[i] = ob[i] + sh[i] * (1 - objA);
        }
      }
      auto q = [](double v) { return std::uint32_t(std::clamp(std::lround(v), 0L, 255L)); };
      d = (q(out[0]) << 24) | (q(out[1]) << 16) | (q(out[2]) << 8) | q(out[3]);
    }
  }
  raster.markDirty();
}

}  // namespace rt
