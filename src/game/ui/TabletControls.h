#pragma once
// Steering: two touch buttons in the bottom corners, or tilt with a fire area; and the Back
// key, which on every screen freezes the game and asks "EXIT GAME?".
namespace rt {
class Event;
}

namespace skyrend {

class GameRoot;

// Touch controls are always in use; with build the controls of the selected mode are built.
bool TABLET_CONTROLS(GameRoot& g, bool build = false);
// Removes the current controls and builds those of the selected mode on the HUD layer.
void CREATE_TABLET_CONTROL(GameRoot& g);
void ACCELEROMETER_ENABLE(GameRoot& g);
void ACCELEROMETER_DISABLE(GameRoot& g);
// ACCELEROMETER_ANGLE = -90 x the x-axis reading, limited to -1..1 g.
void ACCELEROMETER_HANDLER(GameRoot& g, double accelerationX);
// The player's turn from the tilt, up to a full turn at |angle| x sensitivity = 20.
void ACCELEROMETER_STEER(GameRoot& g);
// The stage's key-down handler: the Back key runs ON_CLOSE instead of leaving.
void SET_CLOSE_HANDLER(GameRoot& g, rt::Event& keyEvent);
void ON_CLOSE(GameRoot& g);

inline constexpr unsigned kBackKey = 16777238;

}  // namespace skyrend
