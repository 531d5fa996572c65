/*
 * Converts the point and list kinds of GameRoot fields to and from rt::Value: a point travels as a
 * record with x and y, and an empty value clears the field.
 */
#include "game/state/FieldTypes.h"

namespace skyrend::field {

// The record holds the two numbers as they are now, so changing it later does not move the point.
// The names "x" and "y" must match those read in the assign for points below.
rt::Value toValue(const PointXY& p) { return p ? rt::makeRecord({{"x", p->x}, {"y", p->y}}) : rt::Value(); }

// A value that is neither empty nor a list throws before the field is touched, so the old list
// stays in place.
void assign(ListRef& f, const rt::Value& v) {
  if (v.isNone()) f.reset();
  else if (v.isList()) f = v.asList();
  else throw rt::TypeError("Type Coercion failed: cannot convert " + v.toString() + " to a list", 1034);
}

// Nothing checks that the value really is a point; its x and y are read by name and turned into
// numbers.
void assign(PointXY& f, const rt::Value& v) {
  if (v.isNone()) f.reset();
  else f = rt::Point(v.get("x").toNumber(), v.get("y").toNumber());
}

}  // namespace skyrend::field
