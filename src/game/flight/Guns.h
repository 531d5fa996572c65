#pragma once
// Guns and rockets: each plane re-aims its gun mounts at random intervals, fires the mounts
// that are firing, counts their reload down; the nose cone; rockets; the player's trigger and
// the steering keys of a build without touch controls.
#include "rt/event/EventDispatcher.h"

namespace skyrend {

class GameRoot;
class FlyingObject;
class GunMount;

void MANAGE_GUNS(GameRoot& g, FlyingObject& plane);
void AIM_GUNS(GameRoot& g, FlyingObject& plane, GunMount& mount);
// True when the object (the plane's TARGET when none is given) lies more than 30 degrees (40
// when wide) either side of the plane's heading; with neither object, true.
bool SET_OUT_OF_RANGE(GameRoot& g, const FlyingObject& plane, const FlyingObject* other = nullptr, bool wide = false);
void GUNS_FIRE(GameRoot& g, FlyingObject& plane, GunMount& mount);
void FIRE_ROCKET(GameRoot& g, FlyingObject& plane);
void PLAYA_FIRE_ROCKET(GameRoot& g);
// SET_DEFAULT_FIRING is one of the routines the foundation calls (game/Routines.h).

rt::Handler steerKeyDownHandler(GameRoot& g);
rt::Handler steerKeyUpHandler(GameRoot& g);

}  // namespace skyrend
