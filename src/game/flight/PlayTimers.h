#pragma once
// The one-shot timers of play. Each is logged through the game's log when it is made, with the
// fixed text "new Timer(<delay>,1) - line <line>"; none is held or cancelled. One that fires
// after its level was torn down or replaced does nothing.
#include <functional>

namespace skyrend {

class GameRoot;

void startPlayTimer(GameRoot& g, int delayMs, int line, std::function<void(GameRoot&)> action);

// The goal check 300 ms from now: after an explosion (line 622) or the level's last buoy (line 71).
void checkLevelCompleteLater(GameRoot& g, int line = 622);

}  // namespace skyrend
