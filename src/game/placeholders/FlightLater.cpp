// Stand-in for the tow cable, which later flight work builds: it does the least play relies on.
#include "game/Routines.h"

#include "game/GameRoot.h"
#include "game/flight/FlyingObject.h"

namespace skyrend {

void BOSS_DRAW_TOWCABLE(GameRoot&, FlyingObject&) {}

}  // namespace skyrend
