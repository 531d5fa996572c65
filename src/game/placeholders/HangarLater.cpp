// Stand-in for drag and drop, which the drag-and-drop work builds: nothing moves.
#include "game/Routines.h"

namespace skyrend {

void SET_DRAG_AND_DROP(GameRoot&, rt::DisplayObject&) {}

}  // namespace skyrend
