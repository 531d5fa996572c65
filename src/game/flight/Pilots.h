#pragma once
// The computer pilots: target choice, aiming and steering, with random breaks, target drops,
// reversals and the straight flight past a much slower target.
namespace skyrend {

class GameRoot;
class FlyingObject;

// One frame of decisions for a plane the player does not fly.
void COMPUTER_PLANES(GameRoot& g, FlyingObject& plane);
// Chooses TARGET: the nearest eligible enemy (only inside the 30 degree nose cone with cone),
// passing over fighters in one call of three while bomber-like enemies are about.
void SET_TARGET(GameRoot& g, FlyingObject& plane, bool cone = false);
// HEADING becomes the bearing to TARGET.
void SET_HEADING(GameRoot& g, FlyingObject& plane);
// TURNAMOUNT toward HEADING: the heading error in degrees read as turn units, up to MAXTURNSPEED.
void SET_STEERING(GameRoot& g, FlyingObject& plane);

}  // namespace skyrend
