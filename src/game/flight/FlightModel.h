#pragma once
// The flight model: one frame of a flying object (removal when destroyed, distance, custom
// control, speed with turbo, straight motion, eased turns, guns, shields, engine sound), the
// turbo decision with its banner, and the range check against far enemy bomber-like planes.
namespace skyrend {

class GameRoot;
class FlyingObject;

// One frame of the object; i is its index in the list the caller walks (0 for the player).
void MOVE_PLANE(GameRoot& g, FlyingObject& object, int i);
// Switches the turbo of a fighter-like plane from its distances to the enemies.
void SET_TURBO(GameRoot& g, FlyingObject& plane);
// Warns beyond 20000 px and fails the mission beyond 23000 px.
void CHECK_OUT_OF_RANGE(GameRoot& g);

}  // namespace skyrend
