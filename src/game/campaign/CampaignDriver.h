#pragma once
// The campaign driver's own helpers beside the routines of Routines.h.

namespace skyrend {

class GameRoot;

// Takes the briefing desk's resize handler off the stage.
void CINEMATICS_REMOVELISTENERS(GameRoot& g);
// Shows or hides the touch steering buttons where the storyteller box would cover them.
void SHOWHIDE_TABLET_CONTROLS(GameRoot& g, bool show);

}  // namespace skyrend
