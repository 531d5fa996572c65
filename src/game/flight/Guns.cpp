/*
 * Decides when a plane's guns and rockets fire, and launches what they fire. MANAGE_GUNS drives
 * each plane: at intervals AIM_GUNS picks a target, turns the mount and sets its FIRING flag, and
 * GUNS_FIRE turns that flag into bullets at the pace set by FIRECOUNT. The player's trigger sets
 * the same flag through SET_DEFAULT_FIRING, so both ways of firing meet in GUNS_FIRE. Rockets skip
 * the flag: FIRE_ROCKET moves the first one from the plane's mounts into the shared BULLETS list.
 */
#include "game/flight/Guns.h"

#include <cmath>

#include "game/GameRoot.h"
#include "game/assets/ObjectManager.h"
#include "game/flight/BulletPool.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/Pilots.h"
#include "game/flight/PowerUpShop.h"
#include "game/Routines.h"
#include "game/flight/Effects.h"
#include "game/flight/SoundMix.h"
#include "game/sound/Sound.h"
#include "game/tables/Airplanes.h"
#include "game/ui/PauseMenu.h"
#include "game/util/Geometry.h"
#include "rt/event/KeyboardEvent.h"

namespace skyrend {

namespace {

std::shared_ptr<FlyingObject> selfOf(FlyingObject& plane) { return std::static_pointer_cast<FlyingObject>(plane.self()); }

// A computer plane in range may fire a rocket: one chance in 51, at most once per 120 frames.
void maybeFireRocket(GameRoot& g, FlyingObject& plane, bool outOfRange) {
  if (plane.IS_PLAYER || &plane == g.PLAYER.get()) return;
  // The random draw comes last, so it is made only when a launch is otherwise possible. This runs
  // when a mount is aimed, so the chance applies to each aiming and not to each frame.
  if (!outOfRange && plane.MAY_FIRE_ROCKET == 0 && !plane.ROCKETS.empty() && randRange(g.random(), 0, 50) == 5) {
    plane.MAY_FIRE_ROCKET = 120;
    FIRE_ROCKET(g, plane);
  }
}

double distanceTo(const FlyingObject& plane, const FlyingObject& other) { return GET_DISTANCE(positionOf(plane), positionOf(other)); }

}  // namespace

void MANAGE_GUNS(GameRoot& g, FlyingObject& plane) {
  // A wait of k frames is drawn after each aiming. Drawing 1 aims again in this very call and 10
  // aims nine calls later; 0 drops to -1, is set to 10 and aims ten calls later. All mounts of the
  // plane aim in the same frame.
  if (plane.DELAY_AIM_GUNS == 0 || std::isnan(plane.DELAY_AIM_GUNS)) plane.DELAY_AIM_GUNS = randRange(g.random(), 0, 10);
  plane.DELAY_AIM_GUNS -= 1;
  if (plane.DELAY_AIM_GUNS < 0) plane.DELAY_AIM_GUNS = 10;
  for (std::size_t i = 0; i < plane.GUNS.size(); ++i) {
    GunMount& mount = *plane.GUNS[i];
    if (plane.DELAY_AIM_GUNS == 0) AIM_GUNS(g, plane, mount);
    if (mount.FIRING) GUNS_FIRE(g, plane, mount);
    // Counting down after firing makes FIREDELAY the full period: with 5, the shot sets 5, this
    // line leaves 4, and the mount fires again five frames later.
    if (mount.FIRECOUNT > 0) mount.FIRECOUNT -= 1;
  }
}

void AIM_GUNS(GameRoot& g, FlyingObject& plane, GunMount& mount) {
  bool isPlayer = &plane == g.PLAYER.get();
  // Leaves FIRING as the player's trigger set it. Without this return the aiming below would
  // overwrite the flag.
  if (mount.DEFAULT_GUN && isPlayer && g.ACCELEROMETER_SUPPORTED) return;
  if (mount.DEFAULT_GUN && isPlayer) SET_TARGET(g, plane, true);
  else if (!mount.DEFAULT_GUN) SET_TARGET(g, plane);
  bool outOfRange = true;
  double d = 0;
  if (FlyingObject* target = plane.target()) {
    outOfRange = false;
    d = distanceTo(plane, *target);
    if (!mount.DEFAULT_GUN) mount.setRotation(GET_ANGLE(positionOf(plane), positionOf(*target)) - plane.rotation());
    if (mount.DEFAULT_GUN) {
      // The search for a target in the cone overwrites TARGET, so the plane's own goal is saved
      // and put back. If the search finds nothing, SET_OUT_OF_RANGE falls back to the empty TARGET
      // and returns true, so inCone is never null where it is dereferenced. The remembered goal
      // gets its own test afterwards, with d still its distance.
      auto remembered = plane.TARGET;
      SET_TARGET(g, plane, true);
      auto inCone = plane.TARGET.lock();
      outOfRange = SET_OUT_OF_RANGE(g, plane, inCone.get());
      if (!outOfRange) d = distanceTo(plane, *inCone);
      plane.TARGET = remembered;
      if (outOfRange) outOfRange = SET_OUT_OF_RANGE(g, plane, remembered.lock().get());
      maybeFireRocket(g, plane, outOfRange);
    }
    if (mount.HALF_TURRET) {
      double r = mount.rotation();
      if (r < 0) r += 360;
      double range = mount.RANGE;
      if (range == 0) {
        if (r > 180 && r < 315) {
          r = 315;
          outOfRange = true;
        }
        if (r > 45 && r < 180) {
          r = 45;
          outOfRange = true;
        }
        maybeFireRocket(g, plane, outOfRange);
      } else {
        // The turret covers 45 degrees either side of RANGE. With RANGE 180 and a target at 100, r
        // stops at 135 and the mount holds its fire. The rotation is stored less RANGE, here -45,
        // and GUNS_FIRE adds the 180 back.
        if (r < range - 45) {
          r = range - 45;
          outOfRange = true;
        }
        if (r > range + 45) {
          r = range + 45;
          outOfRange = true;
        }
      }
      mount.setRotation(r - range);
    }
  }
  mount.FIRING = plane.target() && !outOfRange && d < g.IN_ENEMY_RANGE;
  if (isPlayer) plane.TARGET.reset();
}

bool SET_OUT_OF_RANGE(GameRoot& g, const FlyingObject& plane, const FlyingObject* other, bool wide) {
  double half = wide ? 40 : 30;
  const FlyingObject* object = other ? other : plane.target();
  if (!object) return true;
  // Brought into -180 to 180 below, so that a plane at 350 and an object at 10 differ by 20 and
  // not by -340.
  double diff = GET_ANGLE(positionOf(plane), positionOf(*object)) - plane.rotation();
  while (diff > 180) diff -= 360;
  while (diff < -180) diff += 360;
  return diff > half || diff < -half;
}

void GUNS_FIRE(GameRoot& g, FlyingObject& plane, GunMount& mount) {
  if (mount.FIRECOUNT != 0) return;
  double direction = plane.rotation() + mount.rotation() + (mount.HALF_TURRET ? mount.RANGE : 0);
  if (mount.DEFAULT_GUN) {
    rt::List row = GET_PLANERECORD(g, plane.LNK.value_or(""));
    rt::Value sound = row->size() > aircraft::GUN_SOUND ? (*row)[aircraft::GUN_SOUND] : rt::Value();
    if (sound.isString() && !sound.asString().empty()) SET_SOUND(g, plane, sound.asString(), true);
  } else {
    SET_SOUND(g, plane, "gun_light2.wav", true);
  }
  mount.FIRECOUNT = plane.FIREDELAY;
  rt::Point muzzle = plane.matrix().transformPoint({mount.x(), mount.y()});
  if (g.DETAIL_WHITE_SMOKE) NEW_SMOKE(g, mount, {0, 0}, true);
  double firepower = plane.FIREPOWER;
  bool miss = false;
  if (mount.HALF_TURRET) {
    firepower /= 2;
    miss = randRange(g.random(), 1, 2) == 2;
  }
  GUNS_NEW_BULLET(g, muzzle.x, muzzle.y, direction, plane.ALIGNMENT, firepower, selfOf(plane), miss);
}

void FIRE_ROCKET(GameRoot& g, FlyingObject& plane) {
  if (plane.ROCKETS.empty()) return;
  bool isPlayer = &plane == g.PLAYER.get();
  if (isPlayer) GELUID(g, "rocket1.wav", 0, 0, 1);
  else SET_SOUND(g, plane, "rocket1.wav");
  std::shared_ptr<Bullet> rocket = plane.ROCKETS.front();
  // Worked out before the rocket moves to the plane's layer, while its x and y are still in the
  // plane's coordinates. Inserting it at the plane's index puts it just beneath the plane.
  rt::Point at = plane.matrix().transformPoint({rocket->x(), rocket->y()});
  if (rt::DisplayObjectContainer* layer = plane.parent()) layer->addChildAt(rocket, layer->getChildIndex(&plane));
  rocket->setX(at.x);
  rocket->setY(at.y);
  rocket->setRotation(plane.rotation());
  rocket->SMOKEPOINT = std::make_shared<rt::DisplayObject>();
  rocket->WIDTH = rocket->width();
  rocket->HEIGHT = rocket->height();
  rocket->LNK = "ROCKET";
  rocket->ROCKET = true;
  rocket->ALIGNMENT = plane.ALIGNMENT;
  // Starts below zero: with BULLET_MAXTRAVEL 400 it begins at -800, which is 1200 short of 400.
  rocket->TRAVELLED = -2 * g.BULLET_MAXTRAVEL;
  rocket->DELETE = false;
  rocket->FIREPOWER = 50;
  rocket->FIRED_BY = selfOf(plane);
  rocket->MISS = false;
  rocket->MAXSPEED = g.ROCKET_SPEED;
  plane.SHOTS_FIRED += 1;
  if (!g.BULLETS) g.BULLETS = rt::makeList();
  g.BULLETS->push_back(rt::Value(rocket));
  plane.ROCKETS.erase(plane.ROCKETS.begin());
  if (isPlayer && plane.ROCKETS.empty() && g.ROCKET_MC) {
    OBJECTMAN_REMOVE(g.ROCKET_MC);
    g.ROCKET_MC.reset();
  }
}

void PLAYA_FIRE_ROCKET(GameRoot& g) {
  if (auto* player = g.PLAYER.get()) FIRE_ROCKET(g, *player);
}

void SET_DEFAULT_FIRING(GameRoot& g, FlyingObject& plane, bool on) {
  if (!g.PLAYER) return;
  for (auto& mount : plane.GUNS)
    if (mount->DEFAULT_GUN) mount->FIRING = on;
}

namespace {

// The game, and the key event with the player it steers when the keys steer a player now (never
// in the editor; both null otherwise).
struct SteeringKey {
  GameRoot& g;
  rt::KeyboardEvent* key;
  FlyingObject* player;
};
SteeringKey steeringKey(void* context, rt::Event& event) {
  GameRoot& g = *static_cast<GameRoot*>(context);
  auto* key = g.PLAYER && !g.EDITOR_MODE ? dynamic_cast<rt::KeyboardEvent*>(&event) : nullptr;
  return {g, key, key ? g.PLAYER.get() : nullptr};
}

void steerKeyDown(void* context, rt::Event& event) {
  auto [g, key, player] = steeringKey(context, event);
  if (!key) return;
  switch (key->keyCode) {
    case 37:
    case 65:
      if (g.GAMEPLAY) player->TURNAMOUNT = -player->MAXTURNSPEED;
      break;
    case 39:
    case 68:
      if (g.GAMEPLAY) player->TURNAMOUNT = player->MAXTURNSPEED;
      break;
    case 32:
      if (g.GAMEPLAY) SET_DEFAULT_FIRING(g, *player, true);
      break;
    case 77:
      if (g.GAMEPLAY) PLAYA_FIRE_ROCKET(g);
      break;
    case 66:
      if (!g.BUY_POWERUPS_SCREEN && !g.PAUSE) {
        PICKUP_OPEN_BUY_POWERUPS_SCREEN(g);
      } else {
        slideShopOut(g);
      }
      break;
    case 79:
    case 80:
    case 81:
    case 27:
      if (!g.BUY_POWERUPS_SCREEN) PAUSE_GAME(g);
      break;
    default:
      break;
  }
}

void steerKeyUp(void* context, rt::Event& event) {
  auto [g, key, player] = steeringKey(context, event);
  if (!key) return;
  switch (key->keyCode) {
    case 37:
    case 65:
    case 39:
    case 68:
      // Unlike the key-down cases, this does not ask for GAMEPLAY, so a key released after play
      // has stopped still ends the turn.
      player->TURNAMOUNT = 0;
      break;
    case 32:
      SET_DEFAULT_FIRING(g, *player, false);
      break;
    default:
      break;
  }
}

}  // namespace

rt::Handler steerKeyDownHandler(GameRoot& g) { return rt::Handler(&steerKeyDown, &g); }
rt::Handler steerKeyUpHandler(GameRoot& g) { return rt::Handler(&steerKeyUp, &g); }

}  // namespace skyrend
