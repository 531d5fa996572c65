#include "game/campaign/DragMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/util/Geometry.h"

namespace skyrend::drag {

namespace {

constexpr double kFollowBelow = 10;   // a move shorter than this follows, a longer one flings
constexpr double kSpeedLoss = 10;     // per frame of glide
constexpr double kSnapBelow = 5;      // the grid holds once the glide is this slow
constexpr double kBounceSpeed = 100;  // the world's glide back from a bound: 110 px

// Puts the world layer back on each bound it crossed and sends it gliding inward; with
// `firstOnly` only the first crossing, in the order left, right, top, bottom, is handled.
bool bounceOffBounds(Body& body, double bound, bool firstOnly) {
  const struct {
    double* coordinate;
    double limit, inward;
  } sides[] = {{&body.at.x, -bound, 90}, {&body.at.x, bound, -90}, {&body.at.y, -bound, 180}, {&body.at.y, bound, 0}};
  bool crossed = false;
  for (const auto& side : sides) {
    const bool beyond = side.limit < 0 ? *side.coordinate < side.limit : *side.coordinate > side.limit;
    if (!beyond) continue;
    *side.coordinate = side.limit;
    body.slow = false;
    body.spd = kBounceSpeed;
    body.ang = side.inward;
    crossed = true;
    if (firstOnly) break;
  }
  return crossed;
}

void holdLocks(Body& body) {
  if (body.lockX) body.at.x = *body.lockX;
  if (body.lockY) body.at.y = *body.lockY;
}

// The object covers the stage along one axis: its far edge never inside, its near edge never past 0.
void coverStage(double& c, double size, double stageSize, Body& body) {
  if (c + size < stageSize) {
    c = stageSize - size;
    body.spd = 0;
  }
  if (c > 0) {
    c = 0;
    body.spd = 0;
  }
}

}  // namespace

double snapDown(double c, double grid) { return std::floor(c / grid + 1e-6) * grid; }

bool pointerMoved(Body& body, rt::Point pointerOwn, rt::Point pointerInParent, const Rules& rules) {
  if (body.isWorld && bounceOffBounds(body, rules.bounds, true)) return false;
  body.point2 = pointerOwn;
  body.ang = GET_ANGLE(body.point1, body.point2);
  body.spd = GET_DISTANCE(body.point1, body.point2);
  body.slow = *body.spd < kFollowBelow;
  if (body.slow) {
    body.at = {snapDown(pointerInParent.x - body.point1.x, rules.grid),
               snapDown(pointerInParent.y - body.point1.y, rules.grid)};
    holdLocks(body);
  }
  return true;
}

bool glide(Body& body) {
  if (body.permSpd != 0) {
    body.at.y += body.permSpd;
    return false;
  }
  if (body.slow || !body.spd || *body.spd == 0) return false;
  const double step = *body.spd / 5, heading = (body.ang + body.rotation) * std::numbers::pi / 180;
  body.at.x += std::sin(heading) * step;
  body.at.y -= std::cos(heading) * step;
  // A speed off the tens goes below 0 after its last step forward and takes one step back.
  if (*body.spd > 0) {
    *body.spd -= kSpeedLoss;
    return false;
  }
  body.spd = 0;
  return true;
}

View settle(Body& body, const Rules& rules) {
  View view = View::Apart;
  if (body.permSpd == 0) {
    if (body.spd && *body.spd <= kSnapBelow) {
      body.at.x = snapDown(body.at.x, rules.grid);
      body.at.y = snapDown(body.at.y, rules.grid);
    }
    if (rules.inEditorView) {
      view = View::Followed;
      if (!body.isWorld) {
        // Where the centre of the view can reach.
        const double reachX = rules.bounds + rules.stageWidth / 2, reachY = rules.bounds + rules.stageHeight / 2;
        body.at.x = std::clamp(body.at.x, rules.stageWidth / 2 - rules.bounds, reachX);
        body.at.y = std::clamp(body.at.y, rules.stageHeight / 2 - rules.bounds, reachY);
      } else if (bounceOffBounds(body, rules.bounds, false)) {
        view = View::Bounced;
      }
    }
  }
  holdLocks(body);
  if (body.limitWidth) coverStage(body.at.x, *body.limitWidth, rules.stageWidth, body);
  if (body.limitHeight) coverStage(body.at.y, *body.limitHeight, rules.stageHeight, body);
  return view;
}

}  // namespace skyrend::drag
