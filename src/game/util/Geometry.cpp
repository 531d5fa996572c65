/*
 * Works out headings, distances, random picks and camera positions for the game's objects and
 * lists. Functions that take a display object may also write to its properties: the time-based
 * ones keep their last clock reading there, and FOCUS_CAMERA stores the layer's origin and extent
 * on the layer. MOVE_INTO_DIRECTION does not move the object; it returns a list that its calls
 * share, so the result has to be read before the next call.
 */
#include "game/util/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/state/GameState.h"
#include "rt/display/DisplayObjectContainer.h"
#include "rt/display/Stage.h"
#include "rt/time/Clock.h"

namespace skyrend {

namespace {

constexpr double kDegrees = 180 / std::numbers::pi;

double numberProp(const rt::DisplayObject& o, const char* key) { return rt::Value(o.props()).get(key).toNumber(); }
void setProp(const rt::DisplayObject& o, const char* key, const rt::Value& v) { (*o.props())[key] = v; }

// Milliseconds since the key's last reading (0 on the first), and the key set to now.
double elapsedSince(const rt::DisplayObject& o, const char* key) {
  double now = rt::Clock::nowMs();
  rt::Value last = rt::Value(o.props()).get(key);
  setProp(o, key, now);
  return last.isNone() ? 0 : now - last.toNumber();
}

// Held within [lowest, 0]; a layer smaller than the stage ends at 0.
double keepWithin(double v, double lowest) {
  if (v < lowest) v = lowest;
  return v > 0 ? 0 : v;
}

// Expects 0 to 360: 200 gives quadrant 3 with offset 20, and 360 stays in quadrant 4 with offset
// 90.
int quadrant(double h, double& offset) {
  int q = h < 90 ? 1 : h < 180 ? 2 : h < 270 ? 3 : 4;
  offset = h - (q - 1) * 90;
  return q;
}

}  // namespace

// The + 1 makes both ends reachable for whole numbers: with 1 and 6, r = 0.99 gives floor(5.94) +
// 1 = 6.
double randRange(rt::Random& random, double a, double b) { return std::floor(random.nextDouble() * (b - a + 1)) + a; }

double roundNumber(double value, int decimals) {
  double p = std::pow(10.0, decimals);
  return std::floor(value * p + 0.5) / p;
}

rt::List mix_array(rt::Random& random, const rt::List& list) {
  auto copy = std::make_shared<rt::ListData>(*list);
  double n = double(copy->size());
  // An empty list never enters the loop, so no index is drawn from the range 0 to -1. The list
  // itself must not be null.
  for (std::size_t i = 0; i < copy->size(); ++i) std::swap((*copy)[i], (*copy)[std::size_t(randRange(random, 0, n - 1))]);
  return copy;
}

bool in_array(const rt::Value& value, const rt::List& list) {
  return list && std::any_of(list->begin(), list->end(), [&](const rt::Value& v) { return v == value; });
}

double GET_LOWEST_VAR_FROM_ARRAY(const rt::List& rows, int column) {
  double lowest = 0;
  for (std::size_t i = 1; i < rows->size(); ++i) {
    double v = (*rows)[i].at(column).toNumber();
    if (v < lowest || lowest == 0) lowest = v;
  }
  return lowest;
}

double GET_HIGHEST_VAR_FROM_ARRAY(const rt::List& rows, int column) {
  // Starting at 0 means the result is never below 0, and a table with nothing after row 0 gives 0
  // too.
  double highest = 0;
  for (std::size_t i = 1; i < rows->size(); ++i) highest = std::max(highest, (*rows)[i].at(column).toNumber());
  return highest;
}

std::string str_replace(std::string_view search, std::string_view replacement, std::string_view text) {
  std::string out;
  // An empty search text would match at the same spot forever in the loop below. Here the
  // replacement goes between the characters instead: "abc" with "-" gives "a-b-c".
  if (search.empty()) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (i) out += replacement;
      out += text[i];
    }
    return out;
  }
  std::size_t from = 0;
  // The search goes on behind the match and never looks at inserted text, so replacing "a" by "aa"
  // comes to an end.
  for (std::size_t at; (at = text.find(search, from)) != std::string_view::npos; from = at + search.size()) {
    out += text.substr(from, at - from);
    out += replacement;
  }
  out += text.substr(from);
  return out;
}

double GET_ANGLE(const rt::Point& a, const rt::Point& b) {
  // The vector runs from b to a. With b straight above a, atan2 gives 90 and the heading is 0;
  // with b below and to the right at 45 degrees it gives -135, then -225, which wraps to 135.
  double d = std::atan2(a.y - b.y, a.x - b.x) * kDegrees - 90;
  return d < -180 ? d + 360 : d;
}

double GET_DISTANCE(const rt::Point& a, const rt::Point& b) { return std::hypot(b.x - a.x, b.y - a.y); }

rt::Point positionOf(const rt::DisplayObject& object) { return {object.x(), object.y()}; }

rt::List MOVE_INTO_DIRECTION(GameState& g, rt::DisplayObject& object, double speed, double offset, bool timeCorrected) {
  // 40 ms at speed 3 give 40 * 3 * 25 / 1000 = 3, the uncorrected value. The first call has no
  // earlier reading, so the speed is 0 and the current position comes back.
  if (timeCorrected) speed = elapsedSince(object, "START_TIME") * speed * 25 / 1000;
  double h = (object.rotation() - offset) / kDegrees;
  if (!g.mArray) g.mArray = rt::makeList();
  g.mArray->resize(2);
  (*g.mArray)[0] = object.x() + std::sin(h) * 2 * speed;
  (*g.mArray)[1] = object.y() - std::cos(h) * 2 * speed;
  return g.mArray;
}

void ROTATE_BY(rt::DisplayObject& object, double degreesPerFrame) {
  // A key of its own: sharing START_TIME with MOVE_INTO_DIRECTION would let each call cut short
  // the other's elapsed time.
  double elapsed = elapsedSince(object, "START_TIME2");
  object.setRotation(object.rotation() + elapsed * degreesPerFrame * rt::Clock::frameRate() / 1000);
}

double GET_SPEEDX_FROMANGLE(double h) {
  if (h <= 0) h += 180;
  if (h > 360) return 0;
  // Straight lines stand in for a sine, within -90 to 90: 45 and 135 both give 45, while 225 and
  // 315 give -45.
  if (h < 90) return h;
  if (h < 270) return 180 - h;
  return h - 360;
}

double GET_SPEEDY_FROMANGLE(double h) {
  if (h <= 0) h += 180;
  if (h > 360) return 0;
  if (h < 180) return h - 90;
  return 270 - h;
}

void ROTATE_AROUND_POINT(rt::DisplayObject& object, double degrees, const rt::Point& point) {
  rt::Point before = object.localToGlobal(point);
  setProp(object, "POINT", rt::makeRecord({{"x", before.x}, {"y", before.y}}));
  object.setRotation(object.rotation() + degrees);
  rt::Point after = object.localToGlobal(point);
  // The shift is measured on the stage but applied in the parent's coordinates, so the two agree
  // when the parent is neither scaled nor rotated.
  object.setX(object.x() + before.x - after.x);
  object.setY(object.y() + before.y - after.y);
}

void FOCUS_CAMERA(const GameState& g, rt::DisplayObject& object, bool clamp) {
  rt::DisplayObjectContainer* layer = object.parent();
  if (!layer) return;
  // The layer's own key, set from `current` while it is unset; the layer's extent is read only
  // then, as it spans every object of the world.
  auto keyOr = [&](const char* key, auto current) {
    // 0 and NaN both count as unset. The STAGEWIDTH and STAGEHEIGHT keys on the layer hold the
    // layer's own extent, not the stage's.
    double v = numberProp(*layer, key);
    if (v == 0 || std::isnan(v)) setProp(*layer, key, current());
    return numberProp(*layer, key);
  };
  double orgX = keyOr("ORGX", [&] { return layer->x(); }), orgY = keyOr("ORGY", [&] { return layer->y(); });
  double extentW = keyOr("STAGEWIDTH", [&] { return layer->width(); });
  double extentH = keyOr("STAGEHEIGHT", [&] { return layer->height(); });
  // Back to the origin before measuring, or the shift from the last call would enter the sum
  // again. With origin 0, a stage 800 wide and the object at 1000, x becomes 400 - 1000 = -600.
  layer->setX(orgX);
  layer->setY(orgY);
  rt::Point seen = object.localToGlobal({0, 0});
  double x = orgX + (std::floor(g.STAGEWIDTH / 2) - seen.x);
  double offset = std::clamp(0.2 * g.STAGEHEIGHT, 0.0, g.STAGEHEIGHT / 2);
  double y = orgY + (std::floor(g.STAGEHEIGHT / 2) - seen.y) + std::floor(offset);
  if (clamp) {
    // A layer 2000 wide on a stage 800 wide may go down to -1200, where its right edge meets the
    // stage's.
    x = keepWithin(x, -(extentW - g.STAGEWIDTH));
    y = keepWithin(y, -(extentH - g.STAGEHEIGHT));
  }
  layer->setX(x);
  layer->setY(y);
}

std::string FASTEST_ROTATION_ROUTE(double from, double to) {
  if (from < 0) from += 360;
  if (to < 0) to += 360;
  double fromOffset, toOffset;
  int qf = quadrant(from, fromOffset), qt = quadrant(to, toOffset);
  if (qf == qt) return fromOffset > toOffset ? "LEFT" : "RIGHT";
  if (qt == qf % 4 + 1) return "RIGHT";
  if (qf == qt % 4 + 1) return "LEFT";
  // Opposite quadrants: the offsets tell which way is under 180. From 10 to 200 they are 10 and
  // 20, so LEFT (170 degrees); from 30 to 200 they are 30 and 20, so RIGHT (170 degrees).
  return fromOffset > toOffset ? "RIGHT" : "LEFT";
}

}  // namespace skyrend
