#pragma once
// GAME_SETUP: the game's second and last start-up step, run once when the host is ready.
namespace skyrend {

class GameRoot;

void GAME_SETUP(GameRoot& g);
// The gameplay constants and build switches (part of the set-up step).
void SET_CONSTANTS(GameRoot& g);

}  // namespace skyrend
