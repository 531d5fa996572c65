#include "game/placeholders/FlightLater.h"

#include "game/GameRoot.h"
#include "game/flight/FlyingObject.h"

namespace skyrend {

void SET_INDICATOR_OBJ(GameRoot&, FlyingObject&) {}
void SET_HEALTH_INDICATOR(GameRoot&, FlyingObject&) {}
void SET_INDICATOR(GameRoot&) {}
void CREATE_LIFE_HUD(GameRoot&) {}

void PICKUPS_MANAGE(GameRoot&, FlyingObject&, int) {}
void PICKUPS_FX_MANAGE(GameRoot&, const rt::Value&, int) {}
void PICKUP_OPEN_BUY_POWERUPS_SCREEN(GameRoot&) {}

void BOSS_DRAW_TOWCABLE(GameRoot&, FlyingObject&) {}

}  // namespace skyrend
