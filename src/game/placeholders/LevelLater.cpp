// Stand-in for the towed glider's control, which later flight work builds: it does the least
// the level build relies on.
#include "game/Routines.h"

#include "game/GameRoot.h"

namespace skyrend {

void BOSS_TOWED(GameRoot&, FlyingObject&) {}

}  // namespace skyrend
