// Stand-ins for the level editor, which the editor work builds: its controls add nothing yet,
// a slide-out panel just moves out of sight, and with no press modes yet a press on an aircraft
// has no mode to act or end.
#include "game/Routines.h"

#include "game/GameRoot.h"
#include "rt/display/DisplayObjectContainer.h"

namespace skyrend {

void EDITOR_CONTROLS(GameRoot&) {}

void EDITOR_SLIDEOUT(GameRoot&, rt::DisplayObjectContainer& panel) { panel.setX(-panel.width()); }

void EDITOR_MODE_PRESS(GameRoot&, rt::DisplayObject&) {}

void EDITOR_RESET(GameRoot&) {}

}  // namespace skyrend
