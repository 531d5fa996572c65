/*
 * Steers the computer's planes by giving them a target, a heading and a turn per frame.
 * COMPUTER_PLANES is the entry: while TAKE_NO_ORDERS is above zero it only counts down, and at
 * zero it drops a lost target, looks for a new one or gives a fighter its orders. SET_TARGET picks
 * the enemy, SET_HEADING points at it, and SET_STEERING turns HEADING into TURNAMOUNT, so a new
 * heading has no effect until steering runs.
 */
#include "game/flight/Pilots.h"

#include <algorithm>
#include <cmath>

#include "game/GameRoot.h"
#include "game/flight/FlightStats.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/Guns.h"
#include "game/tables/Airplanes.h"
#include "game/util/Geometry.h"
#include "rt/time/Clock.h"

namespace skyrend {

namespace {

bool fighterLike(const field::Text& type) { return type == "F" || type == "D" || type == "P"; }
bool bomberLike(const field::Text& type) { return type == "B" || type == "D" || type == "T" || type == "V" || type == "P"; }

double topSpeed(GameRoot& g, const field::Text& lnk) {
  rt::List row = GET_PLANERECORD(g, lnk.value_or(""));
  return row->size() > aircraft::TOPSPEED ? (*row)[aircraft::TOPSPEED].toNumber() : std::nan("");
}

// The target is lost: a far stealth plane, a target without a kind, or one no longer visible.
bool targetLost(GameRoot& g, const FlyingObject& plane) {
  // The caller must have checked that the plane has a target.
  const FlyingObject& target = *plane.target();
  if (target.LNK == "HO_IX" && GET_DISTANCE(positionOf(plane), positionOf(target)) > g.STAGE_WH * g.HORTEN_RADAR_DISTANCE)
    return true;
  return !target.TYPE || target.TYPE->empty() || !target.visible();
}

// True when b is surely no nearer to a than `limit`: a test without the square root, with room
// for its rounding, so that only the candidates that may win are measured exactly.
bool surelyNotNearer(const rt::Point& a, const rt::Point& b, double limit) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  return dx * dx + dy * dy > limit * limit * (1 + 1e-9);
}

bool missionAboutBombers(GameRoot& g) {
  for (const char* goal : {"PROTECT_BOMBERS", "PROTECT_TRANSPORTERS", "DESTROY_BOMBERS", "DESTROY_TRANSPORTERS"})
    if (in_array(rt::Value(goal), g.LEVELGOALS)) return true;
  return false;
}

void fighterOrders(GameRoot& g, FlyingObject& plane) {
  const double fps = rt::Clock::frameRate();
  FlyingObject& target = *plane.target();
  if (GET_DISTANCE(positionOf(plane), positionOf(target)) < 2 * plane.width()) {
    // The target's top speed as a percentage of the plane's own: 300 against 500 gives 60, so the
    // plane stops turning and flies straight on for 5 to 15 seconds. A missing table value gives
    // NaN, which fails the comparison and leaves the normal orders in force.
    double p = std::trunc(topSpeed(g, target.LNK) * 100 / topSpeed(g, plane.LNK));
    if (p <= 60) {
      plane.TURNAMOUNT = 0;
      plane.STRAIGHT_FLIGHT = true;
      plane.TAKE_NO_ORDERS = int(randRange(g.random(), 5 * fps, 15 * fps));
      return;
    }
  }
  bool perfect = g.BALLOON_BATTLE;
  // One draw picks at most one of heading and steering, so a fighter reacts unevenly. A balloon
  // battle does both on each call and skips the lapses below. A plane with no LIFE left gets 0,
  // which matches neither.
  double o = randRange(g.random(), 0, 8);
  if (plane.LIFE <= 0) o = 0;
  if (o == 1 || perfect) SET_HEADING(g, plane);
  if (o == 2 || perfect) SET_STEERING(g, plane);
  if (perfect) return;
  o = randRange(g.random(), 0, 1250);
  if (o < 15) plane.TARGET.reset();
  // The target is asked for again because the line above may have cleared it. In bomber missions a
  // target that is neither B nor T is given up more readily, below 100 instead of 15.
  if (plane.target() && plane.target()->TYPE != "B" && plane.target()->TYPE != "T" && missionAboutBombers(g) && o < 100)
    plane.TARGET.reset();
  if (o == 200) {
    plane.TAKE_NO_ORDERS = int(randRange(g.random(), 0, 100));
    plane.TURNAMOUNT = -plane.TURNAMOUNT;
  }
  if (o == 300) {
    plane.TAKE_NO_ORDERS = int(randRange(g.random(), 0, 100));
    plane.TURNAMOUNT = 0;
  }
}

}  // namespace

void COMPUTER_PLANES(GameRoot& g, FlyingObject& plane) {
  if (plane.LNK == "V1") return;
  bool fighter = fighterLike(plane.TYPE);
  if (plane.TAKE_NO_ORDERS == 0) {
    if (plane.target()) {
      bool lost;
      try {
        lost = targetLost(g, plane);
      } catch (const std::exception&) {
        // A target that cannot be examined counts as lost, so the search below replaces it.
        lost = true;
      }
      if (lost) plane.TARGET.reset();
    }
    if (!plane.target()) {
      // A plane that searches gets no orders on this call; they follow on a later one.
      SET_TARGET(g, plane);
    } else if (fighter) {
      fighterOrders(g, plane);
    }
  } else {
    plane.TAKE_NO_ORDERS -= 1;
  }
  if (plane.TYPE == "B" || plane.TYPE == "T") {
    // Bombers and transporters steer for heading 0, not for their target, yet SET_STEERING does
    // nothing without one.
    if (plane.TAKE_NO_ORDERS == 0) plane.HEADING = 0;
    SET_STEERING(g, plane);
  }
}

void SET_TARGET(GameRoot& g, FlyingObject& plane, bool cone) {
  FlightStats& stats = flightStats();
  ++stats.setTargetCalls;
  static const field::Text axis = std::string("AXIS"), allie = std::string("ALLIE");
  const field::Text& enemySide = plane.ALIGNMENT == "ALLIE" ? axis : allie;
  auto* player = g.PLAYER.get();
  bool prefer = false;
  // Starts false when the player is an enemy of type F, because the loop below looks only at
  // ALLPLANES.
  bool allBombers = !(player && player->TYPE == "F" && player->ALIGNMENT != plane.ALIGNMENT);
  const rt::ListData* planes = g.ALLPLANES ? g.ALLPLANES.get() : nullptr;
  if (planes) {
    for (const auto& v : *planes) {
      FlyingObject* e = asFlying(v);
      if (!e || e->ALIGNMENT != enemySide) continue;
      if (bomberLike(e->TYPE)) prefer = true;
      else allBombers = false;
      if (prefer && !allBombers) break;  // neither can change any more
    }
  }
  // While prefer holds, enemies of type F are passed over. It survives only a draw that reaches 2,
  // and the next line drops it when there is no other kind to pass over.
  if (prefer && randRange(g.random(), 0, 2) < 2) prefer = false;
  if (allBombers) prefer = false;

  const double stealthRange = g.STAGE_WH * g.HORTEN_RADAR_DISTANCE;
  rt::Point here = positionOf(plane);
  std::shared_ptr<FlyingObject> best;
  double bestDistance = 9999999;
  // The player is weighed first and sets the distance to beat, so another plane must be strictly
  // nearer to win.
  if (player && player->ALIGNMENT != plane.ALIGNMENT && player != &plane) {
    ++stats.setTargetCandidates;
    bool passed = (prefer && player->TYPE == "F") || (player->LNK == "HO_IX" && plane.DISTANCE > stealthRange);
    if (!passed && (!cone || !SET_OUT_OF_RANGE(g, plane, player))) {
      best = std::static_pointer_cast<FlyingObject>(player->self());
      bestDistance = GET_DISTANCE(here, positionOf(*player));
    }
  }
  if (planes) {
    for (const auto& v : *planes) {
      FlyingObject* e = asFlying(v);
      if (!e || e->ALIGNMENT != enemySide) continue;
      ++stats.setTargetCandidates;
      if ((prefer && e->TYPE == "F") || surelyNotNearer(here, positionOf(*e), bestDistance)) continue;
      double d = GET_DISTANCE(here, positionOf(*e));
      if (e->LNK == "HO_IX" && d > stealthRange) continue;
      // The cone test comes last, so it runs only for a candidate that is already nearer than the
      // best so far.
      if (d < bestDistance && (!cone || !SET_OUT_OF_RANGE(g, plane, e))) {
        best = std::static_pointer_cast<FlyingObject>(e->self());
        bestDistance = d;
      }
    }
  }
  // With no candidate this empties TARGET, and COMPUTER_PLANES searches again the next time its
  // counter is at zero.
  plane.TARGET = best;
}

void SET_HEADING(GameRoot& g, FlyingObject& plane) {
  if (FlyingObject* target = plane.target()) plane.HEADING = GET_ANGLE(positionOf(plane), positionOf(*target));
}

void SET_STEERING(GameRoot& g, FlyingObject& plane) {
  if (!plane.target()) return;
  std::string direction = FASTEST_ROTATION_ROUTE(plane.rotation(), plane.HEADING);
  double a = plane.rotation(), h = plane.HEADING;
  // Brings both angles to the range around zero before subtracting. Rotation 170 and heading 190
  // become 170 and -170, a difference of 340 that wraps to -20; with MAXTURNSPEED 5 the turn is 5.
  if (a > 180) a -= 360;
  if (h > 180) h -= 360;
  double e = a - h;
  if (e > 180) e -= 360;
  // Rotation 10 and heading 12 give a turn of 2 even at MAXTURNSPEED 5, so the plane does not
  // swing past its heading.
  e = std::min(std::abs(e), plane.MAXTURNSPEED);
  plane.TURNAMOUNT = direction == "LEFT" ? -e : e;
}

}  // namespace skyrend
