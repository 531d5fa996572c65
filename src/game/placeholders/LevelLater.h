#pragma once
// Stand-ins for the routines of the flight subsystem that later work builds and the level
// build calls: random pickups and the towed glider's control.
// LevelLater.cpp does the least the level relies on; the work that builds a routine moves its
// declaration to its own header and deletes its stand-in.
#include <string_view>

namespace skyrend {

class GameRoot;
class FlyingObject;

// Scatters the level's random pickups; nothing yet.
void ADD_RANDOM_PICKUPS(GameRoot& g);
// The towed glider's control, called every frame before it moves; nothing yet.
void BOSS_TOWED(GameRoot& g, FlyingObject& glider);

}  // namespace skyrend
