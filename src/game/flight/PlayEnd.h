#pragma once
// The end of a level in play: the goal check, the met goals, the failure screen with its two
// showings. Each level ends once: the first completion or failure takes the level's end latch
// and every later one of that level does nothing.
#include <string_view>

namespace rt {
class Event;
}

namespace skyrend {

class GameRoot;

// The goal check, run 300 ms after an explosion or the last buoy. Objects marked DELETE are
// already gone for it; a player marked DELETE counts as no player.
void CHECK_LEVEL_COMPLETE(GameRoot& g);
// Completes the level in play at once, as a met goal check does.
void skipLevel(GameRoot& g);
// Moves a met goal from LEVELGOALS to LEVELGOALS_LEVELSTATS.
void LEVELGOALS_REMOVE(GameRoot& g, std::string_view goal);
// The failure screen over the running level (fadeIn) or, as its second showing, over the screen
// that follows it.
void LEVEL_FAILED(GameRoot& g, std::string_view reason = "", bool fadeIn = true);

}  // namespace skyrend
