// Stand-ins for the sound mix, the HUD indicators, the effects, pickups and the tow cable, which
// later flight work builds: each does the least play relies on.
#include "game/Routines.h"

#include "game/GameRoot.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/PlayTimers.h"

namespace skyrend {

void RESET_VOLUMES(GameRoot&) {}
void PLAY_SOUNDS(GameRoot&) {}
void SET_SOUND(GameRoot&, rt::DisplayObject&, std::string_view, bool) {}
void SET_ENGINE_SOUND(GameRoot&, rt::DisplayObject&, std::string_view) {}
void AIRPLANE_SOUNDS(GameRoot&, FlyingObject& plane) { plane.IMPACT_SOUND = false; }
void REMOVE_SOUNDS(GameRoot&) {}

void SET_INDICATOR_OBJ(GameRoot&, FlyingObject&) {}
void SET_HEALTH_INDICATOR(GameRoot&, FlyingObject&) {}
void SET_INDICATOR(GameRoot&) {}

void NEW_SMOKE(GameRoot&, rt::DisplayObject&, const rt::Point&, bool, bool) {}

void EXPLOSION(GameRoot& g, rt::DisplayObject& object, bool) {
  if (object.getProperty("DELETE").truthy()) return;
  if (auto* exploding = dynamic_cast<FlyingObject*>(&object); exploding && g.ALLPLANES) {
    for (const auto& entry : *g.ALLPLANES) {
      FlyingObject* plane = asFlying(entry);
      if (plane && plane->target() && plane->target()->PLANE_I == exploding->PLANE_I) plane->TARGET.reset();
    }
  }
  object.setProperty("DELETE", true);
  checkLevelCompleteLater(g);
}

void BREAK_UP_PLANE(GameRoot&, FlyingObject&) {}
void RED_FLASH(GameRoot&) {}
void SHAKE_LITTLE(GameRoot&) {}
void SHAKE_SCREEN_DO(GameRoot& g) { g.SHAKE_COUNT = 0; }
void SMOKE_MOVE(GameRoot&, const rt::Value&, int) {}
void EXPLOSION_MOVE(GameRoot&, const rt::Value&, int) {}
void RUBBLE_MOVE(GameRoot&, const rt::Value&, int) {}
void FIRES_MOVE(GameRoot&, const rt::Value&, int) {}
void BREAK_UP_PLANE2(GameRoot&, const rt::Value&, int) {}
void PARACHUTE_OPEN(GameRoot&, const rt::Value&, int) {}

void PICKUPS_MANAGE(GameRoot&, FlyingObject&, int) {}
void PICKUPS_FX_MANAGE(GameRoot&, const rt::Value&, int) {}
void PICKUP_OPEN_BUY_POWERUPS_SCREEN(GameRoot&) {}

void BOSS_DRAW_TOWCABLE(GameRoot&, FlyingObject&) {}

}  // namespace skyrend
