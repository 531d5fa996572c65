#pragma once
// The marker kinds placed inside aircraft drawings: guns, turrets, rocket mounts and damage
// points. A marker carries its flags (GUN, DEFAULT_GUN, FULL_TURRET, HALF_TURRET with its
// RANGE, ROCKET, DAMAGE) as named properties and is named by its kind's link name, which
// is also the name the catalogue makes a fresh one under.
#include <memory>
#include <string_view>

#include "game/library/AircraftArt.h"
#include "rt/display/MovieClip.h"

namespace skyrend::library {

std::string_view markerLinkName(Marker kind);
// Every marker kind, in a fixed order.
std::span<const Marker> markerKinds();

// A fresh marker. Gun and damage markers are centred on their origin; rocket drawings have
// their top-left corner there (the rocket points up). Damage markers start hidden.
std::shared_ptr<rt::MovieClip> makeMarker(Marker kind);

// The rocket picture's size in its own units.
constexpr double kRocketWidth = 6, kRocketHeight = 30;

}  // namespace skyrend::library
