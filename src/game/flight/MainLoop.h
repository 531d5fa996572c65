#pragma once
// The per-frame main loop of a level in play, and the level's handlers on the stage: the loop
// (not in the editor), the resize handler and, without touch controls, the steering keys.
#include "rt/event/EventDispatcher.h"

namespace skyrend {

class GameRoot;

// One frame of play; errors inside the running frame end it for this frame (logged only with
// TRACE_ERRORS), and the sound step runs either way.
void LOOP(GameRoot& g);

rt::Handler loopHandler(GameRoot& g);
rt::Handler redrawHandler(GameRoot& g);
// Registers the level's stage handlers (the loop only outside the editor).
void addLevelStageHandlers(GameRoot& g);
void removeLevelStageHandlers(GameRoot& g);

}  // namespace skyrend
