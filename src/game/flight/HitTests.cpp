/*
 * Finds out whether a projectile touches an object and applies everything that follows from it.
 * Candidates are gathered with their positions, thinned out by side and distance, and only then
 * tested pixel by pixel against a mask in the victim's own picture coordinates. A hit may mark the
 * mask, make the victim break off or change heading, lower its LIFE and add smoke sources, and it
 * ends in a kill once LIFE reaches zero. MANAGE_DAMAGE_SMOKE later puffs from those sources.
 */
#include "game/flight/HitTests.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/GameRoot.h"
#include "game/flight/FlightStats.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/Pilots.h"
#include "game/Routines.h"
#include "game/flight/Effects.h"
#include "game/flight/SoundMix.h"
#include "game/flight/Wrecks.h"
#include "game/util/Geometry.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"

namespace skyrend {

namespace {

// The victim's own copy of what its sprite holder shows. A holder showing just its sprite at
// full size gives a pixel copy of the sprite; anything else is drawn.
std::shared_ptr<rt::BitmapData> hitMaskOf(const FlyingObject& victim) {
  // At least one pixel each way, so an object whose size is still 0 gets a valid mask.
  const int w = std::max(int(victim.W), 1), h = std::max(int(victim.H), 1);
  const auto& holder = *victim.PLANE_BMP;
  if (holder.numChildren() == 1) {
    auto* shown = dynamic_cast<const rt::Bitmap*>(holder.getChildAt(0).get());
    const rt::Matrix& m = shown ? shown->matrix() : rt::Matrix();
    if (shown && shown->bitmapData() && shown->bitmapData()->width() == w && shown->bitmapData()->height() == h &&
        m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == 0 && m.ty == 0 && shown->alpha() == 1)
      return shown->bitmapData()->clone();
  }
  auto mask = std::make_shared<rt::BitmapData>(w, h, true, 0);
  mask->draw(*victim.PLANE_BMP, {}, nullptr, rt::BlendMode::Normal, nullptr, true);
  return mask;
}

bool fighterLike(const field::Text& type) { return type == "F" || type == "P" || type == "D"; }

// The mask pixel hit by the first of the three test points, or false.
bool findHitPixel(const rt::BitmapData& mask, const rt::Point points[3], int& hx, int& hy) {
  FlightStats& stats = flightStats();
  for (int i = 0; i < 3; ++i) {
    ++stats.pixelTests;
    // Rounds down and not towards zero: -0.5 becomes -1, outside the mask, where a plain cast
    // would give column 0.
    int x = int(std::floor(points[i].x)), y = int(std::floor(points[i].y));
    if (!mask.isTransparentAt(x, y)) {
      hx = x;
      hy = y;
      return true;
    }
  }
  return false;
}

void markHit(GameRoot& g, FlyingObject& victim, rt::BitmapData& mask, int x, int y) {
  std::uint32_t pixel = mask.getPixel32(x, y);
  int r = std::max(int((pixel >> 16) & 0xFF) - 50, 0);
  int gr = std::max(int((pixel >> 8) & 0xFF) - 50, 0);
  int b = std::max(int(pixel & 0xFF) - 50, 0);
  std::uint32_t marked = 0xFF000000u | (std::uint32_t(r) << 16) | (std::uint32_t(gr) << 8) | std::uint32_t(b);
  // Each colour loses 50, so red 200 becomes 150. Red 60 would become 10, and such dark marks turn
  // grey instead.
  if (r < 16) marked = 0xFF777777u;
  // One hit in 26 makes a hole. The mask is also what later tests read, so a projectile no longer
  // hits at that pixel.
  if (randRange(g.random(), 0, 25) == 1) marked = 0;
  mask.setPixel32(x, y, marked);
  if (!victim.PLANE_BMP) return;
  // Makes the first bitmap in the holder show the mask itself, so that this mark and later ones
  // appear on screen.
  for (const auto& child : victim.PLANE_BMP->children()) {
    if (auto* bitmap = dynamic_cast<rt::Bitmap*>(child.get())) {
      if (bitmap->bitmapData() != victim.HITCHECK_BITMAPDATA) bitmap->setBitmapData(victim.HITCHECK_BITMAPDATA);
      bitmap->setSmoothing(true);
      return;
    }
  }
}

void evade(GameRoot& g, FlyingObject& victim) {
  if (victim.IS_PLAYER || &victim == g.PLAYER.get() || !fighterLike(victim.TYPE)) return;
  bool breakOff = victim.TAKE_NO_ORDERS == 0 && randRange(g.random(), 0, 4) == 0;
  // A second chance for planes flying straight: 1/5 plus 4/5 of 1/5 gives 36 percent when
  // TAKE_NO_ORDERS is 0, and 20 percent otherwise.
  if (!breakOff && victim.STRAIGHT_FLIGHT) breakOff = randRange(g.random(), 0, 4) == 0;
  if (!breakOff) return;
  victim.STRAIGHT_FLIGHT = false;
  victim.TAKE_NO_ORDERS = int(randRange(g.random(), 0, 100));
  SET_HEADING(g, victim);
  SET_STEERING(g, victim);
  // Reverses the turn SET_STEERING has just chosen, so this must stay after that call.
  victim.TURNAMOUNT = -victim.TURNAMOUNT;
}

void dodge(GameRoot& g, FlyingObject& victim) {
  if ((victim.TYPE != "B" && victim.TYPE != "T") || !(victim.TAKE_NO_ORDERS < 250)) return;
  if (randRange(g.random(), 0, 10) != 0) return;
  // Blocks another dodge until the value has fallen below 250.
  victim.TAKE_NO_ORDERS = 400;
  if (victim.HEADING == 0) {
    double turn = 2 * randRange(g.random(), 5, 15);
    victim.HEADING = randRange(g.random(), 0, 1) == 0 ? -turn : turn;
  } else if (randRange(g.random(), 0, 4) == 0) {
    victim.HEADING = 0;
  } else {
    victim.HEADING = -victim.HEADING;
  }
}

void damage(GameRoot& g, FlyingObject& victim, Bullet& projectile, const rt::Point& p2) {
  if (!victim.IMPACT_SOUND) {
    victim.IMPACT_SOUND = true;
    SET_SOUND(g, victim, "bullet_impact" + std::to_string(int(randRange(g.random(), 1, 6))) + ".wav");
  }
  dodge(g, victim);
  // Moves the point from mask pixels to coordinates around the sprite's centre: (50, 20) on an 80
  // by 60 sprite becomes (10, -10).
  rt::Point at{p2.x - victim.W / 2.0, p2.y - victim.H / 2.0};
  victim.LIFE -= projectile.FIREPOWER;
  double health = victim.LIFE * 100 * victim.ORGLIFE;
  // Both conditions are settled before a source is added. A single hit that takes an undamaged
  // plane to 10 percent therefore adds two sources at the same spot, each with its own random
  // countdown; the plane never gets more than two here.
  bool first = health <= 50 && victim.SMOKE.empty();
  bool further = health <= 20 && victim.SMOKE.size() < 2;
  for (bool due : {first, further}) {
    if (!due) continue;
    SET_SOUND(g, victim, "damage.wav");
    victim.SMOKE.push_back({at, randRange(g.random(), 0, g.SMOKE_DELAY)});
  }
  if (FlyingObject* shooter = projectile.firedBy()) shooter->SHOTS_HIT += 1;
  NEW_SMOKE(g, victim, at, false, true);
}

void rocketExplodes(GameRoot& g, FlyingObject& victim, Bullet& rocket) {
  // The rocket takes on the victim's speed and its own distance to the player before it is handed
  // to the sound and explosion routines. When the player is gone, the last known position stands
  // in.
  rocket.MAXSPEED = victim.MAXSPEED;
  rt::Point player = g.PLAYER ? positionOf(*g.PLAYER) : rt::Point{g.PLAYER_LAST_X, g.PLAYER_LAST_Y};
  rocket.DISTANCE = GET_DISTANCE(positionOf(rocket), player);
  rocket.IS_PLAYER = false;
  SET_SOUND(g, rocket, "explosion2.wav");
  EXPLOSION(g, rocket);
}

void kill(GameRoot& g, FlyingObject& victim, Bullet& projectile) {
  const std::string lnk = victim.LNK.value_or("");
  // Balloons and bosses add to PLANES_DOWNED only in a balloon battle. A "V1" has the small
  // explosion sound but still counts.
  bool noCredit = lnk == "BALLOON" || lnk.starts_with("BOSS");
  FlyingObject* shooter = projectile.firedBy();
  if (shooter && (!noCredit || g.BALLOON_BATTLE)) shooter->PLANES_DOWNED += 1;
  bool small = lnk == "BALLOON" || lnk == "V1" || lnk.starts_with("BOSS");
  SET_SOUND(g, victim, small ? "explosion2.wav" : "explosion1.wav");
  if (g.DETAIL != "LOW") BREAK_UP_PLANE(g, victim);
  EXPLOSION(g, victim);
}

}  // namespace

int sideNumber(const field::Text& alignment) { return alignment == "ALLIE" ? 1 : alignment == "AXIS" ? 2 : 0; }

void collectHitCandidates(GameRoot& g, std::vector<HitCandidate>& out) {
  out.clear();
  auto add = [&](const std::shared_ptr<FlyingObject>& plane) {
    if (plane) out.push_back({plane, plane->x(), plane->y(), sideNumber(plane->ALIGNMENT)});
  };
  add(std::dynamic_pointer_cast<FlyingObject>(g.PLAYER));
  if (g.ALLPLANES)
    for (const auto& entry : *g.ALLPLANES) add(entry.as<FlyingObject>());
}

void GUNS_BULLET_HITTEST(GameRoot& g, Bullet& projectile) {
  std::vector<HitCandidate> candidates;
  collectHitCandidates(g, candidates);
  GUNS_BULLET_HITTEST(g, projectile, candidates);
}

void GUNS_BULLET_HITTEST(GameRoot& g, Bullet& projectile, const std::vector<HitCandidate>& candidates) {
  const double range = g.BULLET_HITTEST_RANGE;
  const double range2 = range * range;
  const double px = projectile.x(), py = projectile.y();
  const int side = sideNumber(projectile.ALIGNMENT);
  FlightStats& stats = flightStats();
  for (const HitCandidate& c : candidates) {
    // Compares side numbers, so objects without a side are tested against bullets of both sides,
    // but not against a projectile that has none either.
    if (c.side == side) continue;
    double dx = c.x - px, dy = c.y - py;
    // Compares squares to spare a root. An object exactly at the range is left out: 60 across and
    // 80 down against a range of 100.
    if (dx * dx + dy * dy >= range2) continue;
    ++stats.hitCandidates;
    GUNS_BULLET_HITCHECK(g, *c.plane, projectile);
  }
}

void GUNS_BULLET_HITCHECK(GameRoot& g, FlyingObject& victim, Bullet& projectile) {
  // Also keeps a victim from being killed twice, since LIFE at or below zero ends the check.
  if (victim.LIFE <= 0 || !victim.PLANE_BMP) return;
  // Chains sprite to plane to layer and inverts the result, which takes the projectile's position
  // straight to a mask pixel whatever the plane's rotation.
  rt::Matrix toSprite = victim.PLANE_BMP->matrix();
  toSprite.concat(victim.matrix());
  toSprite.invert();
  rt::Point p1 = toSprite.transformPoint(positionOf(projectile));
  // Built only when a projectile first comes near, then kept, so objects never approached cost no
  // memory for a mask.
  if (!victim.HITCHECK_BITMAPDATA) {
    victim.HITCHECK_BITMAPDATA = hitMaskOf(victim);
    flightStats().hitMaskBytes += std::uint64_t(victim.HITCHECK_BITMAPDATA->width()) * victim.HITCHECK_BITMAPDATA->height() * 4;
  }
  double h = -projectile.rotation() * std::numbers::pi / 180;
  rt::Point step{std::sin(h) * 4, -std::cos(h) * 4};
  const rt::Point points[3] = {p1, {p1.x + step.x, p1.y + step.y}, {p1.x - step.x, p1.y - step.y}};
  int hx = 0, hy = 0;
  if (!findHitPixel(*victim.HITCHECK_BITMAPDATA, points, hx, hy)) return;
  if (g.DETAIL == "HIGH") markHit(g, victim, *victim.HITCHECK_BITMAPDATA, hx, hy);
  evade(g, victim);
  bool isPlayer = &victim == g.PLAYER.get();
  if (isPlayer && victim.INVINCIBLE == 0) RED_FLASH(g);
  if (victim.INVINCIBLE == 0) damage(g, victim, projectile, points[1]);
  if (projectile.ROCKET) rocketExplodes(g, victim, projectile);
  if (victim.LIFE <= 0) kill(g, victim, projectile);
  else if (!isPlayer) victim.HEALTHBAR_CNT = 75;
  // Must come after damage and kill, which both ask the projectile for its shooter.
  projectile.FIRED_BY.reset();
  projectile.DELETE = true;
}

void MANAGE_DAMAGE_SMOKE(GameRoot& g, FlyingObject& plane) {
  for (auto& source : plane.SMOKE) {
    if (source.countdown == 0) {
      NEW_SMOKE(g, plane, source.at);
      // A source puffs every SMOKE_DELAY + 1 calls: with 3, three calls count down to 0 and the
      // fourth puffs.
      source.countdown = g.SMOKE_DELAY;
    } else {
      source.countdown -= 1;
    }
  }
}

}  // namespace skyrend
