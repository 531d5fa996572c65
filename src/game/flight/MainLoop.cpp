/*
 * Advances the flight by one step per ENTER_FRAME event and connects the level to the stage's
 * events. A running frame moves the computer planes, then the player, then clouds, bullets,
 * effects and pickups, and ends with shake and radar; later steps read positions that earlier ones
 * have written. While paused, only the shop keeps a reduced frame. Sounds are played at the end in
 * every case, and the handlers are added and removed as a matching pair of functions.
 */
#include "game/flight/MainLoop.h"

#include <exception>
#include <string>

#include "game/GameRoot.h"
#include "game/boot/HostLink.h"
#include "game/flight/Background.h"
#include "game/flight/FlightStats.h"
#include "game/flight/BulletPool.h"
#include "game/flight/FlightModel.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/Guns.h"
#include "game/flight/Indicators.h"
#include "game/flight/Pickups.h"
#include "game/flight/Pilots.h"
#include "game/flight/Radar.h"
#include "game/Routines.h"
#include "game/flight/Effects.h"
#include "game/flight/SoundMix.h"
#include "game/flight/Wrecks.h"
#include "game/ui/TabletControls.h"
#include "game/util/Geometry.h"
#include "rt/display/Graphics.h"
#include "rt/display/Shape.h"
#include "rt/display/Stage.h"
#include "rt/event/KeyboardEvent.h"

namespace skyrend {

namespace {

FlyingObject* planeAt(const rt::List& list, std::size_t i) { return asFlying((*list)[i]); }

void movePlanes(GameRoot& g) {
  PhaseScope timed(PlayPhase::Planes);
  if (!g.ALLPLANES) return;
  // Level 1 and phases without GAMEPLAY leave out pilots, indicator and health bars, but the
  // planes still move.
  bool pilots = g.GAMEPLAY && g.CURRENT_LEVEL != "1";
  for (std::size_t i = 0; i < g.ALLPLANES->size(); ++i) {
    const rt::Value& listed = (*g.ALLPLANES)[i];
    if (!asFlying(listed)) continue;
    // Held while it moves: its own explosion may take it out of the list.
    auto entry = std::static_pointer_cast<FlyingObject>(listed.asObject());
    if (pilots && entry->LNK != "BALLOON" && entry->TYPE != "OBJECT") {
      // The indicator offer and the health bar come before MOVE_PLANE, so both use the plane's
      // position from before this frame's move.
      COMPUTER_PLANES(g, *entry);
      SET_INDICATOR_OBJ(g, *entry);
      SET_HEALTH_INDICATOR(g, *entry);
    }
    MOVE_PLANE(g, *entry, int(i));
  }
}

void movePlayer(GameRoot& g) {
  auto player = std::dynamic_pointer_cast<FlyingObject>(g.PLAYER);
  if (!player) return;
  // Saved before the move; movePickups later takes the difference to find how far the player has
  // flown in this frame.
  g.PLAYER_LAST_X = player->x();
  g.PLAYER_LAST_Y = player->y();
  g.PLAYER_LAST_ROT = player->rotation();
  // The world turns against the player, who thus stays upright on the screen: at a rotation of 30
  // the stage is set to -30.
  if (g.STAGE) g.STAGE->setRotation(-player->rotation());
  FOCUS_CAMERA(g, *player, false);
  MOVE_PLANE(g, *player, 0);
  // PLAYER is tested again after each step because a step may clear it. The local pointer keeps
  // the object alive until the function ends.
  if (g.PLAYER && g.BACKGROUND) MOVE_BACKGROUND(g, *g.BACKGROUND, g.BACKGROUND_SPEED);
  if (g.PLAYER) CHECK_OUT_OF_RANGE(g);
  if (g.PLAYER) SET_INDICATOR(g);
  if (g.ACCELEROMETER_SUPPORTED) ACCELEROMETER_STEER(g);
}

// Accepts a missing list. The size is read again on each turn, so a step may remove entries
// without the index running past the end.
template <class F>
void walk(const rt::List& list, F&& step) {
  if (!list) return;
  for (std::size_t i = 0; i < list->size(); ++i) step((*list)[i], int(i));
}

void moveEffects(GameRoot& g) {
  PhaseScope timed(PlayPhase::Effects);
  walk(g.SMOKES, [&](const rt::Value& e, int i) { SMOKE_MOVE(g, e, i); });
  walk(g.EXPLOSIONS, [&](const rt::Value& e, int i) { EXPLOSION_MOVE(g, e, i); });
  walk(g.RUBBLES, [&](const rt::Value& e, int i) { RUBBLE_MOVE(g, e, i); });
  walk(g.FIRES, [&](const rt::Value& e, int i) { FIRES_MOVE(g, e, i); });
  walk(g.PLANE_PARTS, [&](const rt::Value& e, int i) { BREAK_UP_PLANE2(g, e, i); });
  walk(g.PARACHUTES, [&](const rt::Value& e, int i) { PARACHUTE_OPEN(g, e, i); });
}

void movePickups(GameRoot& g) {
  PhaseScope timed(PlayPhase::Pickups);
  if (!g.PICKUPS) return;
  if (g.GAMEPLAY) {
    for (std::size_t i = 0; i < g.PICKUPS->size(); ++i) {
      if (FlyingObject* pickup = planeAt(g.PICKUPS, i)) {
        MOVE_PLANE(g, *pickup, int(i));
        PICKUPS_MANAGE(g, *pickup, int(i));
      }
    }
    walk(g.PICKUPS_FX, [&](const rt::Value& e, int i) { PICKUPS_FX_MANAGE(g, e, i); });
    return;
  }
  // Outside GAMEPLAY the pickups travel along with the player. If the player goes from y 500 to
  // 490, dy is 10 and a pickup at 300 moves to 290, keeping its distance ahead. This needs
  // movePlayer to have run first.
  double dy = g.PLAYER ? g.PLAYER_LAST_Y - g.PLAYER->y() : 0;
  rt::Point centre = g.PLAYER ? positionOf(*g.PLAYER) : rt::Point{g.PLAYER_LAST_X, g.PLAYER_LAST_Y};
  for (std::size_t i = 0; i < g.PICKUPS->size(); ++i) {
    if (FlyingObject* pickup = planeAt(g.PICKUPS, i)) {
      pickup->setY(pickup->y() - dy);
      pickup->DISTANCE = GET_DISTANCE(centre, positionOf(*pickup));
    }
  }
}

void shake(GameRoot& g) {
  if (auto* player = g.PLAYER.get()) {
    // With a MAXTURNSPEED of 5, turning faster than 4 either way adds 2 per frame, until the
    // counter has reached 60.
    double limit = 0.8 * player->MAXTURNSPEED;
    if ((player->TURNAMOUNT > limit || player->TURNAMOUNT < -limit) && g.SHAKE_CNT < 60) g.SHAKE_CNT += 2;
    SHAKE_LITTLE(g);
  }
  if (g.SHAKE_COUNT > 0) SHAKE_SCREEN_DO(g);
}

void radar(GameRoot& g) {
  PhaseScope timed(PlayPhase::Radar);
  try {
    MANAGE_RADAR(g);
  } catch (const std::exception&) {
    // A failed radar pass is tried once more with the flag set. If that throws as well, the
    // exception goes on to LOOP.
    MANAGE_RADAR(g, true);
  }
}

void runningFrame(GameRoot& g) {
  RESET_VOLUMES(g);
  g.INDICATOR_OBJECT = rt::Value();
  // Starts far beyond real distances so that the first suitable plane wins. These resets must
  // precede movePlanes, which makes the choice, and movePlayer, which shows it.
  g.INDICATOR_DIST = 999999;
  g.NO_INDICATOR = false;
  if (auto cable = g.TOWCABLE.as<rt::Shape>()) cable->graphics().clear();
  movePlanes(g);
  movePlayer(g);
  // The clouds move at five times the ground's speed, which makes them seem nearer to the viewer.
  if (g.CLOUDS) MOVE_BACKGROUND(g, *g.CLOUDS, g.BACKGROUND_SPEED * 5);
  updateBullets(g);
  moveEffects(g);
  movePickups(g);
  shake(g);
  radar(g);
}

// The power-up shop is open: only the engine loops go on, fading out.
void shopFrame(GameRoot& g) {
  // Grows by 4 on each frame the shop stays open.
  g.VOLUME_FADEOUT += 4;
  if (g.ALLPLANES) {
    for (std::size_t i = 0; i < g.ALLPLANES->size(); ++i)
      if (FlyingObject* plane = planeAt(g.ALLPLANES, i)) AIRPLANE_SOUNDS(g, *plane);
  }
  if (auto* player = g.PLAYER.get()) AIRPLANE_SOUNDS(g, *player);
  walk(g.BULLETS, [&](const rt::Value& e, int) {
    if (auto* rocket = bulletAt(e); rocket && rocket->ROCKET) SET_ENGINE_SOUND(g, *rocket, "rocket2.wav");
  });
}

void loopFrame(void* context, rt::Event&) { LOOP(*static_cast<GameRoot*>(context)); }
void redrawFrame(void* context, rt::Event&) { REDRAW_GAME(*static_cast<GameRoot*>(context)); }

}  // namespace

// An exception ends only the running frame: the steps after it are skipped, the sounds below still
// play and the next frame starts anew. It is logged only with TRACE_ERRORS. A pause without the
// shop goes straight to the sounds.
void LOOP(GameRoot& g) {
  if (!g.PAUSE) {
    try {
      runningFrame(g);
    } catch (const std::exception& e) {
      if (g.TRACE_ERRORS) GAME_LOG(g, std::string("LOOP: ") + e.what());
    }
  } else if (g.BUY_POWERUPS_SCREEN) {
    shopFrame(g);
  }
  PhaseScope timed(PlayPhase::Sound);
  PLAY_SOUNDS(g);
}

// Made from a plain function and a context pointer, so two calls with the same g carry the same
// pair. removeLevelStageHandlers relies on this: it builds the handlers again instead of keeping
// those that were added.
rt::Handler loopHandler(GameRoot& g) { return rt::Handler(&loopFrame, &g); }
rt::Handler redrawHandler(GameRoot& g) { return rt::Handler(&redrawFrame, &g); }

void addLevelStageHandlers(GameRoot& g) {
  rt::Stage* stage = g.stage();
  if (!stage) return;
  // In the editor LOOP is not attached, so nothing flies there, but resizing still redraws.
  if (!g.EDITOR_MODE) stage->addEventListener(rt::Event::ENTER_FRAME, loopHandler(g));
  stage->addEventListener(rt::Event::RESIZE, redrawHandler(g));
  if (!TABLET_CONTROLS(g)) {
    stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, steerKeyDownHandler(g));
    stage->addEventListener(rt::KeyboardEvent::KEY_UP, steerKeyUpHandler(g));
  }
}

// Asks for the removal of all four handlers without repeating the editor and tablet conditions, so
// a mode that changed since the level was built leaves none behind.
void removeLevelStageHandlers(GameRoot& g) {
  rt::Stage* stage = g.stage();
  if (!stage) return;
  stage->removeEventListener(rt::Event::ENTER_FRAME, loopHandler(g));
  stage->removeEventListener(rt::Event::RESIZE, redrawHandler(g));
  stage->removeEventListener(rt::KeyboardEvent::KEY_DOWN, steerKeyDownHandler(g));
  stage->removeEventListener(rt::KeyboardEvent::KEY_UP, steerKeyUpHandler(g));
}

}  // namespace skyrend
