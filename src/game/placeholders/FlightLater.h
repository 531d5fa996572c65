#pragma once
// The routines of the flight subsystem that later work builds (tow-pair bosses, pickups
// and the shop), as the main loop, the flight model, the
// guns and the hit tests call them. FlightLater.cpp stands in for them: each does the least its
// callers rely on. The work that builds them moves each declaration to its own header and
// deletes its stand-in.
#include <string_view>

#include "rt/geom/Point.h"
#include "rt/value/Value.h"

namespace rt {
class DisplayObject;
}

namespace skyrend {

class GameRoot;
class FlyingObject;

// --- Pickups and the shop ---
void PICKUPS_MANAGE(GameRoot& g, FlyingObject& pickup, int index);
void PICKUPS_FX_MANAGE(GameRoot& g, const rt::Value& entry, int index);
void PICKUP_OPEN_BUY_POWERUPS_SCREEN(GameRoot& g);

// --- Tow-pair bosses ---
void BOSS_DRAW_TOWCABLE(GameRoot& g, FlyingObject& glider);

}  // namespace skyrend
