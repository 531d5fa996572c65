#include "game/Routines.h"

#include "game/GameRoot.h"
#include "game/flight/FlyingObject.h"

namespace skyrend {

void PICKUPS_MANAGE(GameRoot&, FlyingObject&, int) {}
void PICKUPS_FX_MANAGE(GameRoot&, const rt::Value&, int) {}
void PICKUP_OPEN_BUY_POWERUPS_SCREEN(GameRoot&) {}

void BOSS_DRAW_TOWCABLE(GameRoot&, FlyingObject&) {}

}  // namespace skyrend
