// Stand-ins for pickups, the shop and the tow cable, which later flight work builds: each does
// the least play relies on.
#include "game/Routines.h"

#include "game/GameRoot.h"
#include "game/flight/FlyingObject.h"

namespace skyrend {

void PICKUPS_MANAGE(GameRoot&, FlyingObject&, int) {}
void PICKUPS_FX_MANAGE(GameRoot&, const rt::Value&, int) {}
void PICKUP_OPEN_BUY_POWERUPS_SCREEN(GameRoot&) {}

void BOSS_DRAW_TOWCABLE(GameRoot&, FlyingObject&) {}

}  // namespace skyrend
