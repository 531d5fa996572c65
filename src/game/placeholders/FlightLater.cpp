// Stand-ins for pickups and the shop, which later flight work builds: each does
// the least play relies on.
#include "game/Routines.h"

#include "game/GameRoot.h"
#include "game/flight/FlyingObject.h"

namespace skyrend {

void PICKUPS_MANAGE(GameRoot&, FlyingObject&, int) {}
void PICKUPS_FX_MANAGE(GameRoot&, const rt::Value&, int) {}
void PICKUP_OPEN_BUY_POWERUPS_SCREEN(GameRoot&) {}

}  // namespace skyrend
