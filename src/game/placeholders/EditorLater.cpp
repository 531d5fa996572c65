// Stand-in for the level editor's slot grid, which the editor work builds: it leaves the menu as
// it is.
#include "game/Routines.h"

#include "game/GameRoot.h"
#include "game/boot/HostLink.h"

namespace skyrend {

void TITLE_EDITOR(GameRoot& g) { GAME_LOG(g, "level editor not built yet"); }

}  // namespace skyrend
