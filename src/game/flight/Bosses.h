#pragma once
// Towed-glider bosses: a tug pulling a glider on a cable, the glider launching the level's boss
// weapon from its nose every DEPLOY_TIME frames, and the weapons ageing, homing in, trembling near
// their target and bursting into a ring of bullets. All weapons share PLANE_I 999.
#include "game/flight/PropertyKinds.h"

namespace skyrend {

class FlyingObject;
class GameRoot;

// The glider's control, every frame before it moves (also while the story is told): steers the
// pair, keeps the tow distance and counts down to the next launch, with or without a tug.
void BOSS_TOWED(GameRoot& g, FlyingObject& glider);
// Draws the cable from the tug's hook to the glider's nose into TOWCABLE, made on first use as
// the world layer's second child.
void BOSS_DRAW_TOWCABLE(GameRoot& g, FlyingObject& glider);
// What an exploding boss does: a tow pair comes apart; a mine bursts into 20 bullets, a flying
// bomb into 30. Anything else: nothing.
void BOSS_KILLED(GameRoot& g, FlyingObject& object);
// Launches one weapon from the glider's nose, just below the glider.
void BOSS_DEPLOY(GameRoot& g, FlyingObject& glider);
// A weapon's control, every frame before it moves: its lifespan, a mine's launch drift, and the
// homing of mines and flying bombs.
void BOSS_CONTROL(GameRoot& g, FlyingObject& weapon);

// A CUSTOM_CONTROL routine running `control` on the object it is called with.
prop::Routine customControl(GameRoot& g, void (*control)(GameRoot&, FlyingObject&));

}  // namespace skyrend
