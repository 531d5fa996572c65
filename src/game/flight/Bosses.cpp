/*
 * Runs the towed-glider bosses and their weapons. BOSS_TOWED steers the pair and counts DEPLOY up
 * until BOSS_DEPLOY launches a weapon, which gets BOSS_CONTROL as its own control. From then on
 * the weapon ages, drifts and homes by itself until it explodes. Tug and glider are joined by two
 * links, GIGANT on the tug and ZWILLING on the glider, which BOSS_KILLED clears on both sides.
 */
#include "game/flight/Bosses.h"

#include <cmath>
#include <algorithm>
#include <memory>
#include <string>

#include "game/GameRoot.h"
#include "game/flight/BulletPool.h"
#include "game/flight/Effects.h"
#include "game/flight/FlightStats.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/Pilots.h"
#include "game/flight/PlaneBuild.h"
#include "game/flight/SoundMix.h"
#include "game/util/Geometry.h"
#include "rt/display/Graphics.h"
#include "rt/display/Shape.h"

namespace skyrend {

namespace {

constexpr double kWeaponNumber = 999;

// The static empty string lets an object without LNK return a valid reference that matches no boss
// name.
const std::string& linkOf(const FlyingObject& object) {
  static const std::string none;
  return object.LNK ? *object.LNK : none;
}

std::shared_ptr<FlyingObject> selfOf(FlyingObject& object) {
  return std::static_pointer_cast<FlyingObject>(object.self());
}

void moveTo(FlyingObject& object, const rt::List& point) {
  object.setX((*point)[0].toNumber());
  object.setY((*point)[1].toNumber());
}

// The glider's nose in world-layer coordinates (its origin without a nose or a world layer).
rt::Point noseOnWorld(GameRoot& g, FlyingObject& glider) {
  if (!glider.NOSE || !g.STAGE) return positionOf(glider);
  return g.STAGE->globalToLocal(glider.NOSE->localToGlobal({0, 0}));
}

// A stand-alone object used as a movable aim point for the glider, made on first use and then
// shared by later tows.
const std::shared_ptr<FlyingObject>& gigantTarget(GameRoot& g) {
  if (!g.GIGANT_TARGET) {
    g.GIGANT_TARGET = std::make_shared<FlyingObject>();
    if (g.STAGE) g.STAGE->addChild(g.GIGANT_TARGET);
  }
  return g.GIGANT_TARGET;
}

void towPair(GameRoot& g, FlyingObject& glider, FlyingObject& tug) {
  // An unset counter starts 30 short of DEPLOY_TIME, so the first launch comes on the 31st frame
  // instead of after a full wait.
  if (glider.DEPLOY == 0 || std::isnan(glider.DEPLOY)) glider.DEPLOY = g.DEPLOY_TIME - 30;
  const std::shared_ptr<FlyingObject>& holder = gigantTarget(g);
  tug.TURBO = false;
  glider.TURBO = false;
  SET_HEADING(g, tug);
  // Outside level 33 the tug flies directly away from the heading SET_HEADING chose.
  if (g.CURRENT_LEVEL != "33") tug.HEADING += 180;
  SET_STEERING(g, tug);
  tug.TAKE_NO_ORDERS = 30;
  // The holder is put on the tug before the glider's heading is set, so that the glider steers
  // after the tug's present position.
  holder->setX(tug.x());
  holder->setY(tug.y());
  glider.TARGET = holder;
  glider.TAKE_NO_ORDERS = 0;
  SET_HEADING(g, glider);
  SET_STEERING(g, glider);
  // The distance is floored, so a whole TOWINGDISTANCE leaves a slack of one unit: at 120, a
  // distance of 120.7 needs no correction. Outside it the glider creeps 0.1 a frame forwards or
  // backwards.
  double d = std::floor(GET_DISTANCE(positionOf(glider), positionOf(tug)));
  if (d > glider.TOWINGDISTANCE) moveTo(glider, MOVE_INTO_DIRECTION(g, glider, 0.1));
  else if (d < glider.TOWINGDISTANCE) moveTo(glider, MOVE_INTO_DIRECTION(g, glider, 0.1, 180 - glider.rotation()));
}

void unlink(FlyingObject& tug, FlyingObject& glider) {
  tug.GIGANT.reset();
  glider.ZWILLING.reset();
}

void burst(GameRoot& g, FlyingObject& weapon, int bullets) {
  auto shooter = selfOf(weapon);
  for (int k = 0; k < bullets; ++k)
    GUNS_NEW_BULLET(g, weapon.x(), weapon.y(), randRange(g.random(), 0, 360), weapon.ALIGNMENT, 1, shooter, false);
  SET_SOUND(g, weapon, "explosion2.wav");
  // GUNS_NEW_BULLET counts each bullet as a shot of the weapon; the burst is taken out of that
  // count again.
  weapon.SHOTS_FIRED = 0;
}

// A mine drifts away from its launch, slowing by 5 a frame and curving with its rotation.
void mineDrift(GameRoot& g, FlyingObject& mine) {
  if (mine.LAUNCHSPEED > 0) {
    mine.LAUNCHSPEED -= 5;
    if (mine.LAUNCHSPEED > 0) {
      // homeIn stored the position before its tremble; going back to it keeps the random offsets
      // from adding up in the drift. Zero or NaN means nothing is stored yet.
      if (mine.ORGX != 0 && !std::isnan(mine.ORGX)) {
        mine.setX(mine.ORGX);
        mine.setY(mine.ORGY);
      }
      moveTo(mine, MOVE_INTO_DIRECTION(g, mine, mine.LAUNCHSPEED * g.PLANE_MAXSPEED_NODIVIDE, mine.LAUNCHDIR));
    }
  }
  mine.setRotation(mine.rotation() + 2);
}

// Mines and flying bombs close in on the nearest enemy, tremble inside three trigger radii and
// detonate inside one.
void homeIn(GameRoot& g, FlyingObject& weapon, bool flyingBomb) {
  SET_TARGET(g, weapon);
  // Stored before the tremble, which is an offset from this position.
  weapon.ORGX = weapon.x();
  weapon.ORGY = weapon.y();
  FlyingObject* target = weapon.target();
  if (!target) return;
  double d = GET_DISTANCE(positionOf(weapon), positionOf(*target));
  // For a target 60 high and a weapon 20 wide, r is 30 + 40 = 70 and the alert radius 210. At a
  // distance of 110 shake is 50, so the weapon trembles by up to 50 / 20 = 2.5 each way.
  double r = target->HEIGHT * 0.5 + weapon.WIDTH * 2;
  if (flyingBomb) r *= 0.75;
  double alert = 3 * r;
  if (d < alert && weapon.WIDTH > 0) {
    double shake = (alert - d) / 2;
    weapon.setX(weapon.ORGX + randRange(g.random(), -shake, shake) / weapon.WIDTH);
    weapon.setY(weapon.ORGY + randRange(g.random(), -shake, shake) / weapon.WIDTH);
  }
  if (d < r) {
    EXPLOSION(g, weapon);
    // A negative lifespan marks the weapon as spent: BOSS_CONTROL returns early on it, so it does
    // not home or explode again.
    weapon.LIFESPAN = -1;
  }
}

}  // namespace

// The routine keeps a bare pointer to the game, which must outlive it. A call without arguments,
// or with something that is no flying object, does nothing.
prop::Routine customControl(GameRoot& g, void (*control)(GameRoot&, FlyingObject&)) {
  GameRoot* game = &g;
  return rt::Fn([game, control](const rt::Args& args) {
    if (auto* object = args.empty() ? nullptr : asFlying(args[0])) control(*game, *object);
    return rt::Value();
  });
}

void BOSS_TOWED(GameRoot& g, FlyingObject& glider) {
  if (FlyingObject* tug = glider.zwilling()) towPair(g, glider, *tug);
  glider.DEPLOY += 1;
  if (glider.DEPLOY > g.DEPLOY_TIME) {
    // Restarting at 1 makes the following launch come exactly DEPLOY_TIME frames later.
    glider.DEPLOY = 1;
    BOSS_DEPLOY(g, glider);
  }
}

void BOSS_DRAW_TOWCABLE(GameRoot& g, FlyingObject& glider) {
  FlyingObject* tug = glider.zwilling();
  if (!tug || !g.STAGE) return;
  auto cable = g.TOWCABLE.as<rt::Shape>();
  // A cable left on a former world layer is replaced by a new one on the current layer.
  if (!cable || cable->parent() != g.STAGE.get()) {
    cable = std::make_shared<rt::Shape>();
    g.STAGE->addChildAt(cable, std::min(1, g.STAGE->numChildren()));
    g.TOWCABLE = rt::Value(cable);
  }
  rt::Point hook = cable->globalToLocal(tug->localToGlobal({0, -0.1 * tug->height()}));
  rt::Point nose = cable->globalToLocal(glider.NOSE ? glider.NOSE->localToGlobal({0, 0}) : glider.localToGlobal({0, 0}));
  rt::Graphics& line = cable->graphics();
  line.lineStyle(1, 0x422E0F, 1);
  line.moveTo(hook.x, hook.y);
  line.lineTo(nose.x, nose.y);
}

void BOSS_KILLED(GameRoot& g, FlyingObject& object) {
  const std::string& lnk = linkOf(object);
  if (lnk == "HE_111Z") {
    if (FlyingObject* glider = object.gigant()) unlink(object, *glider);
    // Also clears a link whose glider no longer exists, which unlink was not called for.
    object.GIGANT.reset();
  } else if (lnk == "ME_321") {
    if (FlyingObject* tug = object.zwilling()) unlink(*tug, object);
    object.ZWILLING.reset();
  } else if (lnk == "BOSS_MINE") {
    burst(g, object, 20);
  } else if (lnk == "BOSS_V1") {
    burst(g, object, 30);
  }
}

void BOSS_DEPLOY(GameRoot& g, FlyingObject& glider) {
  ++flightStats().launches;
  auto weapon = CREATE_PLANE(g, g.BOSS_WEAPON.value_or(""), g.PLANE_INGAME_SCALE, false);
  weapon->CUSTOM_CONTROL = customControl(g, BOSS_CONTROL);
  rt::Point nose = noseOnWorld(g, glider);
  weapon->setX(nose.x);
  weapon->setY(nose.y);
  // A fan of 120 degrees around the glider's reverse direction: at rotation 0, from 120 to 240.
  weapon->LAUNCHDIR = randRange(g.random(), glider.rotation() + 120, glider.rotation() + 240);
  weapon->LAUNCHSPEED = randRange(g.random(), 0, 500);
  weapon->LIFESPAN = g.DEPLOYEE_MAXLIFE;
  weapon->PLANE_I = kWeaponNumber;
  if (g.ALLPLANES) g.ALLPLANES->push_back(rt::Value(weapon));
  if (!g.STAGE) return;
  // Taking the glider's own index pushes the glider up by one, so the weapon is drawn beneath it.
  if (glider.parent() == g.STAGE.get()) g.STAGE->addChildAt(weapon, g.STAGE->getChildIndex(&glider));
  else g.STAGE->addChild(weapon);
}

void BOSS_CONTROL(GameRoot& g, FlyingObject& weapon) {
  // Zero or NaN means the weapon does not age. A lifespan of 1 drops to 0 here and explodes; one
  // already negative skips drift and homing.
  if (weapon.LIFESPAN != 0 && !std::isnan(weapon.LIFESPAN)) {
    weapon.LIFESPAN -= 1;
    if (weapon.LIFESPAN == 0) {
      SET_SOUND(g, weapon, "explosion2.wav");
      EXPLOSION(g, weapon);
      return;
    }
    if (weapon.LIFESPAN < 0) return;
  }
  const std::string& lnk = linkOf(weapon);
  bool mine = lnk == "BOSS_MINE";
  if (mine) mineDrift(g, weapon);
  if (mine || lnk == "BOSS_V1") homeIn(g, weapon, !mine);
}

}  // namespace skyrend
