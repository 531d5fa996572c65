/*
 * Converts native fields to script values and back. Reading a list or point builds a new list or
 * record, so changing that does not touch the field until it is assigned back, though the mounts
 * in a list are the same shared objects. A value of the wrong type raises a TypeError for links
 * and mount lists.
 */
#include "game/flight/PropertyKinds.h"

#include "game/flight/FlyingObject.h"

namespace skyrend::prop {

namespace {

template <class T>
rt::Value listOf(const std::vector<std::shared_ptr<T>>& entries) {
  auto list = rt::makeList();
  list->reserve(entries.size());
  for (const auto& e : entries) list->push_back(rt::Value(e));
  return list;
}

template <class T>
void assignList(std::vector<std::shared_ptr<T>>& entries, const rt::Value& v, const char* what) {
  // Cleared first, so None gives an empty list, and an entry of the wrong type leaves the field
  // holding just the entries before it.
  entries.clear();
  if (v.isNone()) return;
  if (!v.isList()) throw rt::TypeError("Type Coercion failed: cannot convert " + v.toString() + " to a list", 1034);
  for (const auto& item : *v.asList()) {
    auto typed = item.as<T>();
    if (!typed) throw rt::TypeError(std::string("Type Coercion failed: a list entry is not a ") + what, 1034);
    entries.push_back(std::move(typed));
  }
}

}  // namespace

// A link does not keep its object alive; once the object is gone, the link reads as None.
rt::Value toValue(const Link& link) {
  auto object = link.lock();
  return object ? rt::Value(object) : rt::Value();
}

void assign(Link& link, const rt::Value& v) {
  if (v.isNone()) {
    link.reset();
    return;
  }
  auto typed = v.as<FlyingObject>();
  if (!typed) throw rt::TypeError("Type Coercion failed: cannot convert " + v.toString() + " to FLYING_OBJECT", 1034);
  link = typed;
}

void assign(Routine& fn, const rt::Value& v) {
  if (v.isNone()) fn = {};
  else fn = v.asFn();
}

rt::Value toValue(const PointXY& p) { return rt::makeRecord({{"x", p.x}, {"y", p.y}}); }

void assign(PointXY& p, const rt::Value& v) { p = rt::Point(v.get("x").toNumber(), v.get("y").toNumber()); }

rt::Value toValue(const Guns& guns) { return listOf(guns); }
void assign(Guns& guns, const rt::Value& v) { assignList(guns, v, "gun mount"); }
rt::Value toValue(const Rockets& rockets) { return listOf(rockets); }
void assign(Rockets& rockets, const rt::Value& v) { assignList(rockets, v, "rocket mount"); }

rt::Value toValue(const Smoke& smoke) {
  auto list = rt::makeList();
  // Each point becomes a pair, [{x, y}, countdown], in the order that assign reads back by index.
  for (const auto& s : smoke) list->push_back(rt::makeList({toValue(s.at), s.countdown}));
  return list;
}

void assign(Smoke& smoke, const rt::Value& v) {
  smoke.clear();
  // Unlike the mount lists, a value that is no list empties the smoke instead of raising an error.
  if (!v.isList()) return;
  for (const auto& item : *v.asList()) {
    SmokePoint s;
    assign(s.at, item.at(0));
    s.countdown = item.at(1).toNumber();
    smoke.push_back(s);
  }
}

}  // namespace skyrend::prop
