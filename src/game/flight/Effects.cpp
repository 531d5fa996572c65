/*
 * Builds combat effects as sprite containers on g.STAGE and advances them one frame per call. The
 * NEW_ functions, fireballs and rubble put a container on the stage and push its entry into a list
 * of GameRoot; the matching _MOVE function ages that entry, changes its size, angle or opacity,
 * and hands it to drop once it has faded. EXPLOSION ties together the boss check, the shake, the
 * fireballs and the rubble. The shake lives in SHAKE_COUNT and SHAKE_FORCE, which SHAKE_SCREEN,
 * SHAKE_LITTLE and RED_FLASH set and SHAKE_SCREEN_DO spends.
 */
#include "game/flight/Effects.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/GameRoot.h"
#include "game/assets/ObjectManager.h"
#include "game/flight/Bosses.h"
#include "game/flight/Bullet.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/PlayTimers.h"
#include "game/flight/Wrecks.h"
#include "game/flight/Hud.h"
#include "game/util/Geometry.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"

namespace skyrend {

namespace {

// Compared with CNT, which starts at 0 and is raised before the test, so the fourth ENTER_FRAME
// hides the flash.
constexpr int kRedFlashFrames = 4;

// A container holding the picture placed at the offset, or an empty one while the picture is missing.
std::shared_ptr<rt::Sprite> holding(const std::shared_ptr<rt::BitmapData>& picture, double dx, double dy) {
  auto box = std::make_shared<rt::Sprite>();
  if (picture) {
    auto bitmap = std::make_shared<rt::Bitmap>(picture);
    // The offset shifts the picture inside the container, so later turning and scaling work about
    // the container's origin and not the picture's corner.
    bitmap->setX(dx);
    bitmap->setY(dy);
    box->addChild(bitmap);
  }
  return box;
}

void setSize(rt::DisplayObject& object, double size) {
  object.setWidth(size);
  object.setHeight(size);
}

// Grows the object's own, unturned size: read back through a turned object's bounds, the size
// would compound from frame to frame into effects millions of pixels wide.
void grow(rt::DisplayObject& object, double by) {
  // The step is turned into a share of the unscaled size: 3 px on a picture 160 px wide adds
  // 0.01875 to scaleX. An empty container has no size, and the tests keep it from dividing by
  // zero.
  const rt::Rectangle own = object.getBounds(&object);
  if (own.width > 0) object.setScaleX(object.scaleX() + by / own.width);
  if (own.height > 0) object.setScaleY(object.scaleY() + by / own.height);
}

void moveAlong(GameRoot& g, rt::DisplayObject& object, double speed, double offset = 0) {
  rt::List next = MOVE_INTO_DIRECTION(g, object, speed, offset);
  object.setX((*next)[0].toNumber());
  object.setY((*next)[1].toNumber());
}

// The point in the object's coordinates, in the world layer's.
rt::Point onWorld(GameRoot& g, const rt::DisplayObject& object, const rt::Point& local) {
  // Without a STAGE the point comes back unconverted.
  return g.STAGE ? g.STAGE->globalToLocal(object.localToGlobal(local)) : local;
}

void onTop(GameRoot& g, const std::shared_ptr<rt::DisplayObject>& object) {
  if (g.STAGE) g.STAGE->addChild(object);
}

// Takes the entry at its index out of its list (when it is still there) and removes its object.
void drop(const rt::List& list, int index, const rt::Value& entry, const std::shared_ptr<rt::DisplayObject>& object) {
  // Comparing the entry guards against an index that no longer fits: then the list stays as it is,
  // but the object is still removed from display.
  if (list && index >= 0 && std::size_t(index) < list->size() && (*list)[std::size_t(index)] == entry)
    list->erase(list->begin() + index);
  if (object) OBJECTMAN_REMOVE(object);
}

std::shared_ptr<rt::DisplayObject> displayAt(const rt::Value& entry, std::size_t slot) {
  if (!entry.isList() || entry.asList()->size() <= slot) return nullptr;
  return (*entry.asList())[slot].as<rt::DisplayObject>();
}

// Neither accessor checks the entry, so movers call displayAt first to learn that it is a list;
// the later slots rely on the entry having been pushed complete.
double numberAt(const rt::Value& entry, std::size_t slot) { return (*entry.asList())[slot].toNumber(); }
void setNumberAt(const rt::Value& entry, std::size_t slot, double v) { (*entry.asList())[slot] = v; }

// What an explosion reads of the object blowing up.
struct Exploding {
  std::string lnk;
  double width = 0, height = 0, maxSpeed = 0;
  // planeI is also 0 for things that are no plane, so this flag decides whether the number counts.
  bool hasPlane = false;
  double planeI = 0;
};

Exploding explodingOf(const rt::DisplayObject& object) {
  if (auto* plane = dynamic_cast<const FlyingObject*>(&object))
    return {plane->LNK.value_or(""), plane->WIDTH, plane->HEIGHT, plane->MAXSPEED, true, plane->PLANE_I};
  if (auto* bullet = dynamic_cast<const Bullet*>(&object))
    return {bullet->LNK.value_or(""), bullet->WIDTH, bullet->HEIGHT, bullet->MAXSPEED, false, 0};
  if (auto* wreck = dynamic_cast<const Wreck*>(&object)) return {"", wreck->WIDTH, wreck->HEIGHT, wreck->MAXSPEED, false, 0};
  // Other objects carry these values as dynamic properties; one without PLANE_I gets hasPlane
  // false and releaseChasers then skips it.
  rt::Value planeI = object.getProperty("PLANE_I");
  return {object.getProperty("LNK").toString(), object.getProperty("WIDTH").toNumber(),
          object.getProperty("HEIGHT").toNumber(), object.getProperty("MAXSPEED").toNumber(), !planeI.isNone(),
          planeI.toNumber()};
}

bool isRocket(const rt::DisplayObject& object) {
  auto* bullet = dynamic_cast<const Bullet*>(&object);
  return bullet && bullet->ROCKET;
}

// Must look in the same place as markDelete for each class, or an exploded object would not be
// recognised the next time. A Wreck keeps its mark as a property.
bool markedDelete(const rt::DisplayObject& object) {
  if (auto* plane = dynamic_cast<const FlyingObject*>(&object)) return plane->DELETE;
  if (auto* bullet = dynamic_cast<const Bullet*>(&object)) return bullet->DELETE;
  return object.getProperty("DELETE").truthy();
}

void markDelete(rt::DisplayObject& object) {
  if (auto* plane = dynamic_cast<FlyingObject*>(&object)) plane->DELETE = true;
  else if (auto* bullet = dynamic_cast<Bullet*>(&object)) bullet->DELETE = true;
  else object.setProperty("DELETE", true);
}

void fireballs(GameRoot& g, rt::DisplayObject& object, const Exploding& e) {
  // Balloons and rockets get half the fireballs, rounded up, and size adds one per 8000 square px:
  // an object of 200 by 150 gives 3.75, so 3 more.
  double limit = e.lnk == "BALLOON" || isRocket(object) ? std::ceil(g.EXPLOSION_DENSITY1 / 2) : g.EXPLOSION_DENSITY1;
  limit += std::floor(e.width * e.height * 0.000125);
  double b = std::floor(g.STAGEWIDTH * 0.1);
  for (int made = 0; made < limit; ++made) {
    double dx = randRange(g.random(), 0, e.width) - e.width / 2;
    double dy = randRange(g.random(), 0, e.height) - e.height / 2;
    // The size follows the stage width: at 1000 px b is 100 and balls measure 50 to 150; at 600 px
    // b is 60 and the lower bound is held at 30.
    double size = randRange(g.random(), std::max(b - 50, 30.0), b + 50);
    auto ball = holding(g.EXPLOSION_DATA, -80, -83);
    // The random point lies in the object's own coordinates, so the balls cover its outline
    // however it is turned.
    rt::Point at = onWorld(g, object, {dx, dy});
    ball->setX(at.x);
    ball->setY(at.y);
    setSize(*ball, size);
    onTop(g, ball);
    // The rotation is stored now because the object may be gone while the ball still moves;
    // EXPLOSION_MOVE uses it as the angle offset.
    if (g.EXPLOSIONS) g.EXPLOSIONS->push_back(rt::Value(rt::makeList({rt::Value(ball), 0, e.maxSpeed, object.rotation()})));
  }
}

void rubble(GameRoot& g, rt::DisplayObject& object, const Exploding& e) {
  // rfind with position 0 tests for a prefix, so every link name beginning with BOSS is left out.
  if (!g.DETAIL_RUBBLE || e.lnk == "BALLOON" || e.lnk.rfind("BOSS", 0) == 0) return;
  rt::Point at = onWorld(g, object, {0, 0});
  for (int k = 0; k < g.EXPLOSION_DENSITY2; ++k) {
    double size = randRange(g.random(), 5, 10);
    auto fragment = holding(g.SMOKE_B_DATA, -size / 2, -size / 2);
    // The picture is resized inside the container so that its offset of half the size centres it;
    // a missing picture leaves no child to resize.
    if (fragment->numChildren() > 0) setSize(*fragment->getChildAt(0), size);
    fragment->setRotation(randRange(g.random(), 0, 360));
    fragment->setX(at.x);
    fragment->setY(at.y);
    onTop(g, fragment);
    // A MAXSPEED of 3 gives 3 to 6, held to at least 4; a MAXSPEED of 10 always ends at 8.
    double speed = std::clamp(e.maxSpeed * randRange(g.random(), 100, 200) / 100, 4.0, 8.0);
    if (g.RUBBLES) g.RUBBLES->push_back(rt::Value(rt::makeList({rt::Value(fragment), 0, speed})));
  }
}

// Matches targets by PLANE_I, since Exploding holds copied values and no pointer to the object.
void releaseChasers(GameRoot& g, const Exploding& e) {
  if (!e.hasPlane || !g.ALLPLANES) return;
  for (const rt::Value& entry : *g.ALLPLANES) {
    FlyingObject* plane = asFlying(entry);
    if (plane && plane->target() && plane->target()->PLANE_I == e.planeI) plane->TARGET.reset();
  }
}

void redFlashFrame(void* context, rt::Event&) {
  auto& g = *static_cast<GameRoot*>(context);
  auto flash = g.RED_FLASH_MC;
  if (!flash) return;
  double count = flash->getProperty("CNT").toNumber() + 1;
  flash->setProperty("CNT", count);
  if (count >= kRedFlashFrames) {
    // Names the same function and context that RED_FLASH registered, so the removal finds that
    // listener.
    flash->removeEventListener(rt::Event::ENTER_FRAME, rt::Handler(&redFlashFrame, &g));
    flash->setVisible(false);
    g.RED_FLASH_SET = false;
  }
  CREATE_LIFE_HUD(g);
}

}  // namespace

void NEW_SMOKE(GameRoot& g, rt::DisplayObject& object, const rt::Point& point, bool white, bool forced) {
  if (!g.DETAIL_SMOKE && !forced) return;
  auto puff = holding(white ? g.SMOKE_W_DATA : g.SMOKE_B_DATA, -22.5, -22.5);
  rt::Point at = onWorld(g, object, point);
  puff->setX(at.x);
  puff->setY(at.y);
  double size = randRange(g.random(), 0.00625 * g.STAGE_WH, 0.0125 * g.STAGE_WH);
  // The size is set before the rotation, because the width and height of a turned object are those
  // of its bounds. With STAGE_WH at 1000, black puffs measure 6.25 to 12.5 px and white ones half
  // that.
  setSize(*puff, white ? size / 2 : size);
  puff->setRotation(randRange(g.random(), 0, 360));
  // Starts invisible; SMOKE_MOVE sets full opacity at age 2.
  puff->setAlpha(0);
  if (g.SMOKES) g.SMOKES->push_back(rt::Value(rt::makeList({rt::Value(puff), white ? "WHITE" : "BLACK", 0})));
  onTop(g, puff);
  if (!white && g.DETAIL == "HIGH") NEW_FIRE(g, at.x, at.y);
}

void NEW_FIRE(GameRoot& g, double x, double y) {
  if (!g.SECOND_FIRE_NONE) {
    g.SECOND_FIRE_NONE = true;
    return;
  }
  g.SECOND_FIRE_NONE = false;
  auto fire = holding(g.FIRE_DATA, -20, -21);
  fire->setX(x);
  fire->setY(y);
  setSize(*fire, randRange(g.random(), 0.00625 * g.STAGE_WH, 0.0125 * g.STAGE_WH));
  if (g.STAGE) {
    // NEW_SMOKE has just put its puff on top, so half of the fires land directly under that puff
    // and half above it. The child count test prevents an index of -1.
    bool below = g.random().nextDouble() < 0.5 && g.STAGE->numChildren() > 0;
    g.STAGE->addChildAt(fire, below ? g.STAGE->numChildren() - 1 : g.STAGE->numChildren());
  }
  if (g.FIRES) g.FIRES->push_back(rt::Value(fire));
}

void SMOKE_MOVE(GameRoot& g, const rt::Value& entry, int index) {
  // A copy, since entry may refer into the list, where drop's erase would change or invalidate it
  // while it is still in use. The other movers do the same.
  rt::Value kept = entry;
  auto puff = displayAt(kept, 0);
  if (!puff || !puff->visible()) return;
  puff->setRotation(randRange(g.random(), 0, 360));
  bool white = (*kept.asList())[1] == rt::Value("WHITE");
  grow(*puff, white ? 0.5 : 1);
  // From full opacity at age 2 a black puff lasts about 40 more frames and a white one about 25.
  // With smoke detail off the extra 0.04 clears puffs already made in about 16 and 13.
  double alpha = puff->alpha() - (white ? 0.04 : 0.025);
  if (!g.DETAIL_SMOKE) alpha -= 0.04;
  double age = numberAt(kept, 2) + 1;
  setNumberAt(kept, 2, age);
  if (age == 2) alpha = 1;
  puff->setAlpha(alpha);
  // The age test is needed because opacity is already below zero at age 1, before the puff has
  // been shown.
  if (age > 10 && alpha <= 0) drop(g.SMOKES, index, kept, puff);
}

void FIRES_MOVE(GameRoot& g, const rt::Value& fire, int index) {
  rt::Value kept = fire;
  auto shown = kept.as<rt::DisplayObject>();
  if (!shown) return;
  grow(*shown, 4);
  shown->setRotation(randRange(g.random(), 0, 360));
  // A fire has no age; opacity is its clock, and removal comes one call after it reaches zero.
  if (shown->alpha() > 0) shown->setAlpha(shown->alpha() - 0.1);
  else drop(g.FIRES, index, kept, shown);
}

void EXPLOSION(GameRoot& g, rt::DisplayObject& object, bool keep) {
  if (markedDelete(object)) return;
  // Runs before the mark is set, and also when keep is given.
  if (auto* plane = dynamic_cast<FlyingObject*>(&object)) BOSS_KILLED(g, *plane);
  Exploding e = explodingOf(object);
  SHAKE_SCREEN(g, object);
  fireballs(g, object, e);
  rubble(g, object, e);
  // With keep the object stays unmarked, so a later call can explode it again.
  if (keep) return;
  releaseChasers(g, e);
  // For a plane this mark is what makes the next MOVE_PLANE take it out of play.
  markDelete(object);
  checkLevelCompleteLater(g);
}

void EXPLOSION_MOVE(GameRoot& g, const rt::Value& entry, int index) {
  rt::Value kept = entry;
  auto ball = displayAt(kept, 0);
  if (!ball) return;
  ball->setRotation(ball->rotation() + 2);
  double speed = numberAt(kept, 2);
  moveAlong(g, *ball, speed, numberAt(kept, 3));
  grow(*ball, 3);
  // The ball slows to a stop: from speed 5 it takes about 25 frames.
  if (speed > 0) setNumberAt(kept, 2, speed - 0.2);
  double age = numberAt(kept, 1) + 1;
  setNumberAt(kept, 1, age);
  // Full opacity holds through age 12, then 20 steps of 0.05 end the ball at about age 32.
  if (age <= 12) return;
  ball->setAlpha(ball->alpha() - 0.05);
  if (ball->alpha() <= 0) drop(g.EXPLOSIONS, index, kept, ball);
}

void RUBBLE_MOVE(GameRoot& g, const rt::Value& entry, int index) {
  rt::Value kept = entry;
  auto fragment = displayAt(kept, 0);
  if (!fragment) return;
  double speed = numberAt(kept, 2);
  moveAlong(g, *fragment, speed);
  // Fading ends at about age 30, when a fragment has lost only 1.5 of its 4 to 8, so rubble
  // vanishes while still moving.
  if (speed > 0) setNumberAt(kept, 2, speed - 0.05);
  double age = numberAt(kept, 1) + 1;
  setNumberAt(kept, 1, age);
  if (age <= 10) return;
  fragment->setAlpha(fragment->alpha() - 0.05);
  if (fragment->alpha() <= 0) drop(g.RUBBLES, index, kept, fragment);
}

void SHAKE_SCREEN(GameRoot& g, const rt::DisplayObject& object) {
  double r = 0.8 * g.STAGE_WH;
  double d = GET_DISTANCE(onWorld(g, object, {0, 0}), {g.PLAYER_LAST_X, g.PLAYER_LAST_Y});
  // Full force within r, then 1 less for each 4 px. With STAGE_WH at 1000, r is 800: a distance of
  // 1000 gives 50, and from 1200 on nothing is felt. The last stored player position serves even
  // when PLAYER is gone.
  g.SHAKE_FORCE = d < r ? 100 : std::max(0.0, 100 - (d - r) * 0.25);
  g.SHAKE_COUNT = 25;
}

void SHAKE_SCREEN_DO(GameRoot& g) {
  // The swing shrinks with the count: a SHAKE_COUNT of 10 gives 5 px either way, and a force of 50
  // halves that to 2.5. The count has no floor here, so callers should call only while it is above
  // zero.
  double dx = g.SHAKE_COUNT / 2 * (g.random().nextDouble() < 0.5 ? -1 : 1);
  double dy = g.SHAKE_COUNT / 2 * (g.random().nextDouble() < 0.5 ? -1 : 1);
  g.SHAKE_COUNT -= 1;
  // A force that is NaN or infinite counts as none, which keeps such values out of the stage
  // position.
  double share = std::isfinite(g.SHAKE_FORCE) ? g.SHAKE_FORCE / 100 : 0;
  if (g.STAGE) {
    g.STAGE->setX(g.STAGE->x() + dx * share);
    g.STAGE->setY(g.STAGE->y() + dy * share);
  }
  if (g.CRSHAIR) {
    // The crosshair is set to the opposite offset, not shifted by it, so its offsets do not add up
    // as the stage's do.
    g.CRSHAIR->setX(-dx * share);
    g.CRSHAIR->setY(-dy * share);
  }
}

void SHAKE_LITTLE(GameRoot& g) {
  auto* player = g.PLAYER.get();
  if (g.DO_SHAKE_LITTLE && player) {
    double full = player->MAXSPEED * g.PLANE_MAXSPEED * 2;
    // Turbo as a share of its full value, scaled to 80: half turbo gives 40. While DO_SHAKE_LITTLE
    // is off this is skipped, and the last value runs down by one per call.
    g.SHAKE_CNT = full > 0 ? std::floor(player->TURBOVAR * 80 / full) : 0;
  }
  // Waiting until fewer than 5 frames remain keeps the tremble going without cutting off a
  // stronger shake. A SHAKE_CNT of 40 gives a force between 3.75 and 6.25.
  if (g.SHAKE_COUNT < 5 && g.SHAKE_CNT > 25) {
    g.SHAKE_COUNT = 10;
    g.SHAKE_FORCE = randRange(g.random(), (g.SHAKE_CNT - 25) * 0.25, (g.SHAKE_CNT - 15) * 0.25);
  }
  if (g.SHAKE_CNT > 0) g.SHAKE_CNT -= 1;
}

void RED_FLASH(GameRoot& g) {
  if (g.RED_FLASH_SET) return;
  g.RED_FLASH_SET = true;
  if (auto flash = g.RED_FLASH_MC) {
    flash->setVisible(true);
    // The previous flash left CNT at its end value, so it must restart at 0.
    flash->setProperty("CNT", 0);
    flash->addEventListener(rt::Event::ENTER_FRAME, rt::Handler(&redFlashFrame, &g));
  }
  g.SHAKE_COUNT = 10;
  g.SHAKE_FORCE = randRange(g.random(), 30, 50);
}

}  // namespace skyrend
