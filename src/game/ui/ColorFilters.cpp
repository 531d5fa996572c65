/*
 * Makes changed copies of pictures: each starts as a transparent picture of the source's size and
 * is filled from it, so the source stays untouched. Colours are packed as 0xAARRGGBB.
 */
#include "game/ui/ColorFilters.h"

#include <cmath>

#include "rt/display/BitmapData.h"
#include "rt/geom/ColorTransform.h"

namespace skyrend {

std::shared_ptr<rt::BitmapData> BMP_FILTER(const rt::BitmapData& source, double red, double green, double blue) {
  auto out = std::make_shared<rt::BitmapData>(source.width(), source.height(), true, 0);
  rt::ColorTransform tint;
  tint.redOffset = std::trunc(red);
  tint.greenOffset = std::trunc(green);
  tint.blueOffset = std::trunc(blue);
  out->draw(source, {}, &tint, rt::BlendMode::Normal, nullptr, true);
  return out;
}

std::shared_ptr<rt::BitmapData> BMP_BLACKANDWHITE(const rt::BitmapData& source, bool grey) {
  auto out = std::make_shared<rt::BitmapData>(source.width(), source.height(), true, 0);
  out->lock();
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      std::uint32_t pixel = source.getPixel32(x, y);
      // The copy is already 0 everywhere, so clear pixels need no write.
      if (pixel == 0) continue;
      auto [a, r, g, b] = GET_COLORS(pixel);
      // Integer division rounds down: red 10, green 20, blue 31 give 61 / 3 = 20.
      std::uint32_t v = grey ? (r + g + b) / 3 : 0;
      out->setPixel32(x, y, COMBINE_COLORS(a, v, v, v));
    }
  }
  out->unlock();
  return out;
}

std::array<std::uint32_t, 4> GET_COLORS(std::uint32_t color) {
  return {color >> 24 & 255, color >> 16 & 255, color >> 8 & 255, color & 255};
}

// Nothing is masked, so blue 256 would set the lowest bit of green.
std::uint32_t COMBINE_COLORS(std::uint32_t alpha, std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return alpha << 24 | red << 16 | green << 8 | blue;
}

}  // namespace skyrend
