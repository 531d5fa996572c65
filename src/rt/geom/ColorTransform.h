#pragma once
// Per-channel colour adjustment: new = old * multiplier + offset, on un-premultiplied 0..255
// channel values, the result clamped to 0..255.
#include <cstdint>

namespace rt {

struct ColorTransform {
  double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
  double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

  ColorTransform() = default;
  ColorTransform(double rm, double gm, double bm, double am, double ro = 0, double go = 0, double bo = 0,
                 double ao = 0)
      : redMultiplier(rm), greenMultiplier(gm), blueMultiplier(bm), alphaMultiplier(am),
        redOffset(ro), greenOffset(go), blueOffset(bo), alphaOffset(ao) {}

  // The RGB offsets as 0xRRGGBB; setting it zeroes the RGB multipliers and sets the offsets.
  std::uint32_t color() const;
  void setColor(std::uint32_t rgb);

  // this = this combined with `second`, the result applying `second` first and then this, so
  // an object's effective transform is parentEffective.concat(own).
  void concat(const ColorTransform& second);

  bool isIdentity() const {
    return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
           redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
  }
  // Only alpha is scaled: drawable with a plain alpha paint.
  bool isAlphaOnly() const {
    return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && redOffset == 0 &&
           greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
  }
  // Transforms one un-premultiplied 0xAARRGGBB value.
  std::uint32_t apply(std::uint32_t argb) const;
  // Transforms one premultiplied pixel, exactly as un-premultiply, apply, re-premultiply.
  std::uint32_t applyPremultiplied(std::uint32_t premultipliedArgb) const;
  bool operator==(const ColorTransform& o) const = default;
};

}  // namespace rt
