#pragma once
// The routines of the flight subsystem that later work builds (tow-pair bosses, HUD indicators,
// the level's sound mix, pickups and the shop, effects), as the main loop, the flight model, the
// guns and the hit tests call them. FlightLater.cpp stands in for them: each does the least its
// callers rely on. The work that builds them moves each declaration to its own header and
// deletes its stand-in.
#include <string_view>

#include "rt/geom/Point.h"
#include "rt/value/Value.h"

namespace rt {
class DisplayObject;
}

namespace skyrend {

class GameRoot;
class FlyingObject;

// --- Sound mix ---
void RESET_VOLUMES(GameRoot& g);
void PLAY_SOUNDS(GameRoot& g);
void SET_SOUND(GameRoot& g, rt::DisplayObject& object, std::string_view name, bool damped = false);
void SET_ENGINE_SOUND(GameRoot& g, rt::DisplayObject& object, std::string_view name = "");
void AIRPLANE_SOUNDS(GameRoot& g, FlyingObject& plane);
void REMOVE_SOUNDS(GameRoot& g);

// --- HUD indicators ---
void SET_INDICATOR_OBJ(GameRoot& g, FlyingObject& plane);
void SET_HEALTH_INDICATOR(GameRoot& g, FlyingObject& plane);
void SET_INDICATOR(GameRoot& g);

// --- Effects ---
// A smoke puff at a point in the object's own coordinates; unforced puffs only while smoke detail is on.
void NEW_SMOKE(GameRoot& g, rt::DisplayObject& object, const rt::Point& point, bool white = false, bool forced = false);
// Marks the object DELETE, releases every pilot chasing it and checks the goals 300 ms later.
void EXPLOSION(GameRoot& g, rt::DisplayObject& object, bool keep = false);
void BREAK_UP_PLANE(GameRoot& g, FlyingObject& aircraft);
void RED_FLASH(GameRoot& g);
void SHAKE_LITTLE(GameRoot& g);
void SHAKE_SCREEN_DO(GameRoot& g);
void SMOKE_MOVE(GameRoot& g, const rt::Value& entry, int index);
void EXPLOSION_MOVE(GameRoot& g, const rt::Value& entry, int index);
void RUBBLE_MOVE(GameRoot& g, const rt::Value& entry, int index);
void FIRES_MOVE(GameRoot& g, const rt::Value& entry, int index);
void BREAK_UP_PLANE2(GameRoot& g, const rt::Value& entry, int index);
void PARACHUTE_OPEN(GameRoot& g, const rt::Value& entry, int index);

// --- Pickups and the shop ---
void PICKUPS_MANAGE(GameRoot& g, FlyingObject& pickup, int index);
void PICKUPS_FX_MANAGE(GameRoot& g, const rt::Value& entry, int index);
void PICKUP_OPEN_BUY_POWERUPS_SCREEN(GameRoot& g);

// --- Tow-pair bosses ---
void BOSS_DRAW_TOWCABLE(GameRoot& g, FlyingObject& glider);

}  // namespace skyrend
