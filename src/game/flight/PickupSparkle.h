#pragma once
// The sparkle of pickups: dots that drift toward a pickup and fade (100 frames), and bursts of
// dots that fly apart and fade (20 frames), for play, the briefing desk and the editor. Each
// dot is an entry of PICKUPS_FX, [dot, bearing from the dot to its centre, burst speed or
// none]; the dots share the pre-rendered dot pictures, and entries that end are reused by
// later dots, so steady sparkle allocates nothing. PICKUP_BALLS_EFFECT and PICKUPS_FX_MANAGE,
// which the campaign screens call too, are declared in game/Routines.h.
#include <memory>
#include <string_view>

namespace rt {
class BitmapData;
}

namespace skyrend {

class FlyingObject;
class GameRoot;

// The pre-rendered dot of a pickup link ("PICKUP_SPEED"), or nullptr for a kind without one.
std::shared_ptr<rt::BitmapData> pickupDotPicture(GameRoot& g, std::string_view pickupLink);
// One sparkle dot at a random point within half the pickup's width of it, just under it on
// the world layer.
void addPickupSparkle(GameRoot& g, FlyingObject& pickup);

}  // namespace skyrend
