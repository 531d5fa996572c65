// Stand-in for the title menus' bullet holes, which the pickups and effects work builds: the
// panel stays unmarked.
#include "game/Routines.h"

#include "game/GameRoot.h"

namespace skyrend {

void BULLET_HOLES(GameRoot&, rt::DisplayObjectContainer&) {}

}  // namespace skyrend
