#pragma once
// National colours and markings: camouflage palettes, the marking painted on wings and
// fuselage, and the national flags.
#include <cstdint>
#include <string_view>

#include "game/library/AircraftArt.h"
#include "rt/display/Graphics.h"

namespace skyrend::library {

struct Palette {
  std::uint32_t base;     // main upper-surface colour
  std::uint32_t pattern;  // second camouflage colour
  std::uint32_t detail;   // spinners, bands, tail tips
  std::uint32_t glass;
  bool camouflage;        // blotches of `pattern` over `base`
};

const Palette& paletteOf(Scheme scheme);

// The scheme of a nation code ("NL", "FR", "DE", "EN", "US"); Civil for any other.
Scheme schemeOfNation(std::string_view code);

// The nation's marking centred on (cx, cy), `size` across.
void paintMarking(rt::Graphics& g, Scheme scheme, double cx, double cy, double size);

// The nation's flag filling the rectangle.
void paintFlag(rt::Graphics& g, Scheme scheme, double x, double y, double w, double h);

}  // namespace skyrend::library
