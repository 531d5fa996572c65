// Stand-ins for the level editor, which the editor work builds: its slot grid leaves the menu as
// it is, and its controls add nothing yet.
#include "game/Routines.h"

#include "game/GameRoot.h"
#include "game/boot/HostLink.h"

namespace skyrend {

void TITLE_EDITOR(GameRoot& g) { GAME_LOG(g, "level editor not built yet"); }

void EDITOR_CONTROLS(GameRoot&) {}

}  // namespace skyrend
