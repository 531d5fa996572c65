/*
 * Applies, combines and packs per-channel colour adjustments; values stay unrounded doubles until
 * channel() turns them into bytes.
 */
#include "rt/geom/ColorTransform.h"

#include <algorithm>
#include <cmath>

#include "rt/geom/Premultiplied.h"

namespace rt {
namespace {

std::uint32_t channel(double v) { return std::uint32_t(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

std::uint32_t ColorTransform::color() const {
  return (channel(redOffset) << 16) | (channel(greenOffset) << 8) | channel(blueOffset);
}

void ColorTransform::setColor(std::uint32_t rgb) {
  // Alpha's multiplier and offset are left alone, so transparency survives a colour change.
  redMultiplier = greenMultiplier = blueMultiplier = 0;
  redOffset = (rgb >> 16) & 0xFF;
  greenOffset = (rgb >> 8) & 0xFF;
  blueOffset = rgb & 0xFF;
}

void ColorTransform::concat(const ColorTransform& s) {
  // Offsets come first because they need the old multipliers. With multiplier 0.5 and offset 10
  // here, and 2 and 20 in s, the result is multiplier 1 and offset 20.
  redOffset += s.redOffset * redMultiplier;
  greenOffset += s.greenOffset * greenMultiplier;
  blueOffset += s.blueOffset * blueMultiplier;
  alphaOffset += s.alphaOffset * alphaMultiplier;
  redMultiplier *= s.redMultiplier;
  greenMultiplier *= s.greenMultiplier;
  blueMultiplier *= s.blueMultiplier;
  alphaMultiplier *= s.alphaMultiplier;
}

std::uint32_t ColorTransform::apply(std::uint32_t argb) const {
  double a = (argb >> 24) & 0xFF, r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  return (channel(a * alphaMultiplier + alphaOffset) << 24) | (channel(r * redMultiplier + redOffset) << 16) |
         (channel(g * greenMultiplier + greenOffset) << 8) | channel(b * blueMultiplier + blueOffset);
}

std::uint32_t ColorTransform::applyPremultiplied(std::uint32_t p) const { return premultiply(apply(unpremultiply(p))); }

}  // namespace rt
