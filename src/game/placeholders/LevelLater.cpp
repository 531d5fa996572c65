// Stand-in for random pickups, which later flight work builds: it does the least the level
// build relies on.
#include "game/Routines.h"

#include "game/GameRoot.h"

namespace skyrend {

void ADD_RANDOM_PICKUPS(GameRoot&) {}

}  // namespace skyrend
