#pragma once
// Stand-ins for the routines of the flight subsystem that later work builds and the level
// build calls: the HUD, the mission banner, random pickups and the towed glider's control.
// LevelLater.cpp does the least the level relies on; the work that builds a routine moves its
// declaration to its own header and deletes its stand-in.
#include <string_view>

namespace skyrend {

class GameRoot;
class FlyingObject;

// Adds CRSHAIR and HUD to CONTAINER, the radar with its picture, the tutorial-skip button
// while CINEMATICS_CNT is 1 or less outside test flights, and the touch controls when play
// runs; a story to tell ends after 3 s as the storyteller would end it.
void CREATE_HUD(GameRoot& g, bool withCinematics = false);
// Prepares (prepare true) or shows the phase banner; nothing yet.
void SHOW_MISSION_INFO(GameRoot& g, bool prepare = false, std::string_view location = "",
                       std::string_view weather = "");
// Scatters the level's random pickups; nothing yet.
void ADD_RANDOM_PICKUPS(GameRoot& g);
// The towed glider's control, called every frame before it moves; nothing yet.
void BOSS_TOWED(GameRoot& g, FlyingObject& glider);

}  // namespace skyrend
