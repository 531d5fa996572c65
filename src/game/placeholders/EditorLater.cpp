// Stand-ins for the level editor, which the editor work builds: its controls add nothing yet,
// and a slide-out panel just moves out of sight.
#include "game/Routines.h"

#include "game/GameRoot.h"
#include "rt/display/DisplayObjectContainer.h"

namespace skyrend {

void EDITOR_CONTROLS(GameRoot&) {}

void EDITOR_SLIDEOUT(GameRoot&, rt::DisplayObjectContainer& panel) { panel.setX(-panel.width()); }

}  // namespace skyrend
