// Stand-ins for the hangar and drag and drop, which the hangar work builds: each does the least
// the briefing desk relies on (the desk stays where it is and offers no other aircraft).
#include "game/Routines.h"

#include "game/GameRoot.h"

namespace skyrend {

void SET_DRAG_AND_DROP(GameRoot&, rt::DisplayObject&) {}

void CHOOSE_BUTTON(GameRoot&) {}

}  // namespace skyrend
