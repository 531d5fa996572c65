/*
 * Runs pickups in play, from the periodic contact test to the effect on the plane that takes them.
 * PICKUPS_MANAGE finds a taker and calls PICKED_UP, which applies the kind's effect, plays the
 * sound and burst, and takes the pickup off the list and the stage. The kind is the link name
 * without its prefix. The effect runs while the pickup is still in PICKUPS, an order the buoy
 * count depends on.
 */
#include "game/flight/Pickups.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/Hud.h"
#include "game/flight/PickupBanner.h"
#include "game/flight/PickupSparkle.h"
#include "game/flight/PlayEnd.h"
#include "game/flight/PlayTimers.h"
#include "game/flight/PowerUpShop.h"
#include "game/flight/SoundMix.h"
#include "game/flight/TutorialCards.h"
#include "game/util/Geometry.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"

namespace skyrend {

namespace {

constexpr int kClockTop = 5;
constexpr int kShieldFrames = 900;
constexpr int kSpeedPickupsOutOfRange = 3;
constexpr double kDotGrowth = 1.2;
constexpr double kDotFade = 0.02;
// 1.2 a frame for 50 frames would take the dot past 90,000 px; beyond the largest picture side
// it covers any stage, so it stops growing there and only fades.
constexpr double kDotLargest = 8191;
constexpr std::string_view kPrefix = "PICKUP_";

// The growing, fading dot drawing a collected pickup leaves behind, centred on ORGX, ORGY.
class CollectedDot : public rt::Sprite {
 public:
  std::string className() const override { return "PICKED_UP_FX"; }
  double ORGX = 0;
  double ORGY = 0;
};

bool isPowerUp(std::string_view kind) {
  return kind == "SPEED" || kind == "AGILITY" || kind == "STRENGTH" || kind == "POWER" || kind == "LIFE";
}

// The taker's height on the world layer: its sprite's box turned by its rotation.
double heightOnWorld(const FlyingObject& taker) {
  // Width and height swap roles as the plane turns: with W 40 and H 60 the result is 60 at
  // rotation 0 and 40 at rotation 90.
  double r = taker.rotation() * 3.14159265358979323846 / 180;
  return std::abs(taker.W * std::sin(r)) + std::abs(taker.H * std::cos(r));
}

bool reaches(const FlyingObject& taker, const FlyingObject& pickup) {
  double dx = taker.x() - pickup.x(), dy = taker.y() - pickup.y();
  double h = heightOnWorld(taker);
  // Compares squares to spare the root. The radius is the taker's height alone; the pickup's size
  // plays no part.
  return dx * dx + dy * dy < h * h;
}

void collectedDotFrame(void*, rt::Event& e) {
  auto* dot = dynamic_cast<CollectedDot*>(e.currentTarget());
  if (!dot) return;
  // A dot 10 px wide is 12 px after one frame and meets the limit on the 37th.
  double w = std::min(dot->width() * kDotGrowth, kDotLargest);
  dot->setWidth(w);
  dot->setHeight(w);
  // The position is set again each frame because the size grows from the top left corner; this
  // keeps the centre on ORGX, ORGY.
  dot->setX(dot->ORGX - w / 2);
  dot->setY(dot->ORGY - w / 2);
  dot->setAlpha(dot->alpha() - kDotFade);
  if (dot->alpha() <= 0) OBJECTMAN_REMOVE(dot->self());
}

void leaveCollectedDot(GameRoot& g, const FlyingObject& pickup, std::string_view kind) {
  if (!g.STAGE) return;
  // Drawn into a picture once: the dot grows to thousands of pixels, which a picture scales cheaply.
  auto picture = createBitmapDataFromClip(std::string("PICKUP_DOT_") + std::string(kind));
  if (!picture) return;
  auto dot = std::make_shared<CollectedDot>();
  dot->addChild(std::make_shared<rt::Bitmap>(picture, rt::PixelSnapping::Never, true));
  dot->ORGX = pickup.x();
  dot->ORGY = pickup.y();
  dot->setX(dot->ORGX - dot->width() / 2);
  dot->setY(dot->ORGY - dot->height() / 2);
  g.STAGE->addChild(dot);
  OBJECTMAN_ADDLISTENER(*dot, rt::Event::ENTER_FRAME, rt::Handler(&collectedDotFrame, &g));
}

void v1Frame(void* context, rt::Event& e) {
  if (auto* bomb = dynamic_cast<FlyingObject*>(e.currentTarget())) V1_OUTOFRANGE(*static_cast<GameRoot*>(context), *bomb);
}

void speedUp(GameRoot& g, FlyingObject& taker) {
  double before = taker.MAXSPEED;
  // A MAXSPEED of 10 becomes 13, since 12.5 is rounded up, unless the cap is lower; SLOWER then
  // holds the gain of 3.
  double after = std::min(std::ceil(before * 1.25), g.ROCKET_SPEED * 0.85);
  taker.MAXSPEED = after;
  taker.SLOWER = after - before;
  if (taker.LNK != "V1") return;
  taker.PICKUPS += 1;
  // Tests for equality, so a fourth speed pickup does not add the listener again.
  if (taker.PICKUPS == kSpeedPickupsOutOfRange)
    OBJECTMAN_ADDLISTENER(taker, rt::Event::ENTER_FRAME, rt::Handler(&v1Frame, &g));
}

// Half the strength back, never above it; a plane built above its strength keeps what it has.
void repair(GameRoot& g, FlyingObject& taker) {
  taker.SMOKE.clear();
  // ORGLIFE is the reciprocal of the full strength. With 0.125 the strength is 8: LIFE 3 becomes
  // 7, LIFE 6 stops at 8 and LIFE 12 stays 12. A zero ORGLIFE gives infinity, and LIFE is left
  // alone.
  double strength = 1 / taker.ORGLIFE;
  if (std::isfinite(strength)) taker.LIFE = std::max(taker.LIFE, std::min(taker.LIFE + std::floor(strength / 2), strength));
  CREATE_LIFE_HUD(g);
}

// The last buoy of the level empties the goals and checks them 300 ms later.
void takeBuoy(GameRoot& g) {
  int buoys = 0;
  if (g.PICKUPS)
    for (const rt::Value& entry : *g.PICKUPS)
      if (FlyingObject* p = asFlying(entry); p && p->LNK == "PICKUP_BUOY") ++buoys;
  // The buoy being taken is still in PICKUPS, so a count of 1 means it is the last. Removing it
  // from the list before this call would break the test.
  if (buoys != 1) return;
  if (g.LEVELGOALS) CLEAR_ARRAY(g.LEVELGOALS);
  else g.LEVELGOALS = rt::makeList();
  checkLevelCompleteLater(g, 71);
}

// The kind's effect on the taker; false when the pickup stays where it is.
bool apply(GameRoot& g, std::string_view kind, FlyingObject& taker) {
  // STRENGTH sets the shield instead of adding to it, so a second one starts again at 900 frames.
  // A credit taken by a computer plane matches no branch and returns true: it is used up without
  // effect.
  if (kind == "SPEED") speedUp(g, taker);
  else if (kind == "AGILITY") taker.MAXTURNSPEED *= 1.25;
  else if (kind == "STRENGTH") taker.INVINCIBLE = kShieldFrames;
  else if (kind == "POWER") taker.FIREDELAY = std::max(1.0, taker.FIREDELAY - 2);
  else if (kind == "LIFE") repair(g, taker);
  else if (kind == "CREDIT" && taker.IS_PLAYER) {
    g.CREDITS += 1;
    PICKUP_SET_ACTIVE_BUYBUTTON(g, true);
  } else if (kind == "BUOY") {
    if (!taker.IS_PLAYER) return false;
    takeBuoy(g);
  }
  if (taker.IS_PLAYER && isPowerUp(kind)) PICKUP_INFO(g, std::string("PICKUP_INFO_") + std::string(kind));
  return true;
}

}  // namespace

void PICKUPS_MANAGE(GameRoot& g, FlyingObject& pickup, int index) {
  FlyingObject* player = g.PLAYER.get();
  if (player) pickup.setRotation(player->rotation());
  pickup.TAKE_NO_ORDERS += 1;
  // The clock runs 1 to 5 and returns to 0 on the sixth frame, the one frame that gets past the
  // check below.
  if (pickup.TAKE_NO_ORDERS > kClockTop) {
    pickup.TAKE_NO_ORDERS = 0;
    if (g.DETAIL != "LOW") addPickupSparkle(g, pickup);
  }
  if (pickup.TAKE_NO_ORDERS != 0) return;
  if (player && reaches(*player, pickup)) {
    if (PICKED_UP(g, pickup, *player, index)) return;
  }
  if (!g.ALLPLANES) return;
  // Holds the list itself, so it outlives a change of ALLPLANES during a pickup's effect. The size
  // is read again on each turn.
  const rt::List planes = g.ALLPLANES;
  for (std::size_t i = 0; i < planes->size(); ++i) {
    FlyingObject* plane = asFlying((*planes)[i]);
    // A refused buoy returns false, and the search goes on with the next plane.
    if (plane && reaches(*plane, pickup) && PICKED_UP(g, pickup, *plane, index)) return;
  }
}

void leavePickups(GameRoot& g, const FlyingObject& pickup, int index) {
  const rt::List& list = g.PICKUPS;
  if (!list) return;
  auto is = [&](const rt::Value& v) { return v.isObject() && v.asObject().get() == &pickup; };
  // The index is trusted only if this pickup is really there; otherwise the list is searched, and
  // a pickup that is not found changes nothing.
  if (index >= 0 && std::size_t(index) < list->size() && is((*list)[std::size_t(index)])) list->erase(list->begin() + index);
  else if (auto it = std::find_if(list->begin(), list->end(), is); it != list->end()) list->erase(it);
}

bool PICKED_UP(GameRoot& g, FlyingObject& pickup, FlyingObject& taker, int index, bool bought) {
  // Removal from PICKUPS may drop the list's hold on the pickup, so this one keeps it alive until
  // the last step.
  const std::shared_ptr<rt::DisplayObject> held = pickup.self();
  slideOutInstruction(g);
  const std::string lnk = pickup.LNK.value_or("");
  if (lnk.starts_with("PICKUP_TUT")) {
    collectTutorialCard(g, pickup, index);
    return true;
  }
  const std::string_view kind = std::string_view(lnk).substr(lnk.starts_with(kPrefix) ? kPrefix.size() : 0);
  // Left before apply, which is fine for these kinds because only a buoy can be refused.
  if (kind != "CREDIT" && kind != "BUOY") leaveCollectedDot(g, pickup, kind);
  if (!apply(g, kind, taker)) return false;
  SET_SOUND(g, pickup, "pickup.wav");
  PICKUP_BALLS_EFFECT(g, lnk, pickup.x(), pickup.y(), 2 * pickup.width());
  if (!bought) leavePickups(g, pickup, index);
  OBJECTMAN_REMOVE(held);
  return true;
}

void V1_OUTOFRANGE(GameRoot& g, FlyingObject& bomb) {
  FlyingObject* player = g.PLAYER.get();
  if (!player || bomb.ALIGNMENT == player->ALIGNMENT) return;
  // Y grows downward, so a smaller y is ahead. The bomb must be visible and more than one stage
  // height ahead before the distance is measured.
  if (!(bomb.y() < player->y() - g.STAGEHEIGHT) || !bomb.visible()) return;
  if (GET_DISTANCE(positionOf(bomb), positionOf(*player)) <= 1.5 * g.STAGE_WH) return;
  // The listeners go first, so this check does not report the same bomb again on the next frame.
  OBJECTMAN_REMOVELISTENERS(bomb);
  LEVEL_FAILED(g, "FLYING BOMBS OUT OF RANGE");
}

}  // namespace skyrend
