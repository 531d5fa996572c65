/*
 * Scatters random pickups around a mission's layout while the level is built. ADD_RANDOM_PICKUPS
 * derives the number from ALLPLANES, finds the layout's middle from the mission table, and draws
 * random places until one is clear of the obstacles. Each accepted pickup joins PICKUPS, the world
 * layer and the obstacle list, so later ones keep clear of it too. ALLPLANES and the world layer
 * must already be filled, since both the number and the obstacles are read from them.
 */
#include "game/flight/RandomPickups.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/GameRoot.h"
#include "game/boot/HostLink.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/PlaneBuild.h"
#include "game/tables/Missions.h"
#include "game/util/Geometry.h"
#include "rt/display/Sprite.h"

namespace skyrend {

namespace {

// Past this many draws a pickup is left out, so that a crowded layout cannot stall the build.
constexpr int kMaxDraws = 1000;
constexpr std::array<const char*, 3> kPowerUps = {"PICKUP_LIFE", "PICKUP_STRENGTH", "PICKUP_POWER"};

// An object already on the world layer that a new pickup keeps clear of.
struct Obstacle {
  rt::Point at;
  double clearance;
};

// World children that are no flying object, or that have no LNK, do not block a place. The
// clearance is twice the object's width, measured from its position.
std::vector<Obstacle> obstaclesOf(const GameRoot& g) {
  std::vector<Obstacle> out;
  for (const auto& child : g.STAGE->children()) {
    auto* object = dynamic_cast<const FlyingObject*>(child.get());
    if (object && object->LNK && !object->LNK->empty()) out.push_back({positionOf(*object), 2 * object->width()});
  }
  return out;
}

bool clearOf(const std::vector<Obstacle>& obstacles, const rt::Point& point) {
  return std::none_of(obstacles.begin(), obstacles.end(),
                      [&](const Obstacle& o) { return GET_DISTANCE(point, o.at) < o.clearance; });
}

// The middle of the smallest box holding (0, 0) and every row's position, halves dropped toward zero.
rt::Point centreOf(const rt::List& table) {
  double left = 0, right = 0, top = 0, bottom = 0;
  // Row 0 is skipped, and a null table leaves the middle at (0, 0). Rows at x = 100 and x = 401
  // give a box from 0 to 401, whose middle 200.5 becomes 200.
  for (std::size_t i = 1; table && i < table->size(); ++i) {
    const rt::Value& row = (*table)[i];
    double x = row.at(mission::X).toNumber(), y = row.at(mission::Y).toNumber();
    if (!std::isfinite(x) || !std::isfinite(y)) continue;
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  return {std::trunc((left + right) / 2), std::trunc((top + bottom) / 2)};
}

std::optional<rt::Point> clearPlace(GameRoot& g, rt::DisplayObject& mover, const rt::Point& centre,
                                    const std::vector<Obstacle>& obstacles) {
  const double reach = g.STAGEHEIGHT != 0 ? g.STAGEHEIGHT : g.STAGEWIDTH;
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    // The mover goes back to the centre before each draw, so that a rejected draw does not shift
    // the start of the next.
    mover.setX(centre.x);
    mover.setY(centre.y);
    double distance = randRange(g.random(), reach, 3 * reach);
    double direction = randRange(g.random(), 0, 359);
    rt::List at = MOVE_INTO_DIRECTION(g, mover, distance, -direction);
    rt::Point point{(*at)[0].toNumber(), (*at)[1].toNumber()};
    if (clearOf(obstacles, point)) return point;
  }
  return std::nullopt;
}

}  // namespace

void ADD_RANDOM_PICKUPS(GameRoot& g) {
  const std::string level = g.CURRENT_LEVEL.value_or("");
  if (g.BALLOON_BATTLE || g.RETURN_TO_EDITOR || g.has("NOPICKUPS" + level)) return;
  if (!g.ALLPLANES || !g.PICKUPS || !g.STAGE) return;
  // The division drops the remainder: 4 planes give 0, 5 to 9 give 2, and 10 or more give 3 after
  // the cap. The loop below then tries twice that number, one half for each sort.
  const int each = std::min(int(g.ALLPLANES->size() / 5) * 2, 3);
  if (each == 0) return;
  const rt::Point centre = centreOf(g.missionTable(level));
  std::vector<Obstacle> obstacles = obstaclesOf(g);
  rt::Sprite mover;
  int accepted = 0;
  for (int k = 0; k < 2 * each; ++k) {
    std::optional<rt::Point> at = clearPlace(g, mover, centre, obstacles);
    if (!at) {
      GAME_LOG(g, "random pickup " + std::to_string(k + 1) + " left out: no clear place in " +
                      std::to_string(kMaxDraws) + " draws");
      continue;
    }
    // The sort follows the accepted count and not k, so a pickup left out does not break the
    // alternation.
    const char* lnk = accepted % 2 == 0 ? kPowerUps[std::size_t(randRange(g.random(), 0, 2))] : "PICKUP_CREDIT";
    ++accepted;
    auto pickup = CREATE_PLANE(g, lnk, g.PLANE_INGAME_SCALE);
    pickup->setX(at->x);
    pickup->setY(at->y);
    g.PICKUPS->push_back(rt::Value(pickup));
    g.STAGE->addChild(pickup);
    obstacles.push_back({*at, 2 * pickup->width()});
  }
}

}  // namespace skyrend
