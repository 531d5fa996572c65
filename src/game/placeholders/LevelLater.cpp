// Stand-ins for random pickups and the towed glider's control, which later flight work builds:
// each does the least the level build relies on.
#include "game/Routines.h"

#include "game/GameRoot.h"

namespace skyrend {

void ADD_RANDOM_PICKUPS(GameRoot&) {}

void BOSS_TOWED(GameRoot&, FlyingObject&) {}

}  // namespace skyrend
