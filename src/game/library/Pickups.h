#pragma once
// Pickup art: the floating tokens of the seven pickup kinds and the eight tutorial cards,
// their sparkle dots, radar dots and the banners that name a power-up.
#include <cstdint>
#include <string_view>

#include "rt/display/Graphics.h"
#include "rt/display/MovieClip.h"

namespace skyrend::library {

// The colour of a pickup kind: "AGILITY", "LIFE", "POWER", "SPEED", "STRENGTH", "CREDIT", "BUOY".
std::uint32_t pickupColour(std::string_view kind);

// The token of a pickup kind filling w x h from the origin.
void paintPickupToken(rt::Graphics& g, std::string_view kind, double w, double h);

// A tutorial card (number 1 to 8) filling w x h from the origin, its instruction in `TXT`.
void addTutorialCard(rt::MovieClip& clip, int number, double w, double h);

}  // namespace skyrend::library
