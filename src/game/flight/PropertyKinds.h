#pragma once
// The value kinds of flying objects, gun mounts and bullets beyond those of the game record:
// weak links to other flying objects (targets and tow partners never keep each other alive),
// routines, plain display objects, points, and the typed lists of mounts and smoke sources.
#include <memory>
#include <vector>

#include "game/state/FieldTypes.h"
#include "rt/geom/Point.h"

namespace rt {
class DisplayObject;
}

namespace skyrend {

class FlyingObject;
class GunMount;
class Bullet;

// A damage smoke source: a point in the object's own coordinates and the frames to its next puff.
struct SmokePoint {
  rt::Point at;
  double countdown = 0;
};

namespace prop {

using field::Bool;
using field::Layer;
using field::Number;
using field::Picture;
using field::Text;
using field::Whole;
using Display = std::shared_ptr<rt::DisplayObject>;
using Link = std::weak_ptr<FlyingObject>;
using Routine = rt::Fn;
using Guns = std::vector<std::shared_ptr<GunMount>>;
using Rockets = std::vector<std::shared_ptr<Bullet>>;
using Smoke = std::vector<SmokePoint>;
using PointXY = rt::Point;

using field::assign;
using field::toValue;

rt::Value toValue(const Link& link);
void assign(Link& link, const rt::Value& v);
inline rt::Value toValue(const Routine& fn) { return fn ? rt::Value(fn) : rt::Value(); }
void assign(Routine& fn, const rt::Value& v);
rt::Value toValue(const PointXY& p);
void assign(PointXY& p, const rt::Value& v);
// Lists by name are fresh lists of the entries; writing one keeps the entries of the right kind
// and throws rt::TypeError on any other.
rt::Value toValue(const Guns& guns);
void assign(Guns& guns, const rt::Value& v);
rt::Value toValue(const Rockets& rockets);
void assign(Rockets& rockets, const rt::Value& v);
// Each source reads as [point, countdown].
rt::Value toValue(const Smoke& smoke);
void assign(Smoke& smoke, const rt::Value& v);

}  // namespace prop
}  // namespace skyrend
