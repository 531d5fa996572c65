#pragma once
// Top-down drawings of every kind in the aircraft table, made from its art parameters: the
// body in its nation's camouflage and markings, the `SHADOW` frame box (the sprite's frame,
// top-left at the origin), the markers at their places and, for the kinds that carried them
// on the invasion front, the `INVASION_STRIPES_138` overlay. Nose up.
#include <memory>

#include "game/library/AircraftArt.h"
#include "rt/display/MovieClip.h"

namespace skyrend::library {

// Drawing units per metre of the real size.
constexpr double kUnitsPerMetre = 10;

std::shared_ptr<rt::MovieClip> makeAircraftDrawing(const AircraftArt& art);

// The same outline in flat black, for the photo cards' and the runway's shadows.
std::shared_ptr<rt::MovieClip> makeDropShadow(const AircraftArt& art);

}  // namespace skyrend::library
