#pragma once
// The pause menu: detail presets, steering mode and sensitivity (with an accelerometer), the
// way out of the mission, the player's sound switch and CONTINUE.
namespace skyrend {

class GameRoot;

// Opens the menu when the game is not paused; otherwise closes what exists of it and resumes.
void PAUSE_GAME(GameRoot& g);
// Removes the menu's layers without resuming (the Back key).
void REMOVE_PAUSE_MENU(GameRoot& g);

}  // namespace skyrend
