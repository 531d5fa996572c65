// Stand-in for the level editor's controls, which the editor work builds: nothing to add yet.
#include "game/Routines.h"

#include "game/GameRoot.h"

namespace skyrend {

void EDITOR_CONTROLS(GameRoot&) {}

}  // namespace skyrend
