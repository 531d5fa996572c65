#pragma once
// The value kinds of declared GAME_ROOT fields and how each converts to and from rt::Value.
// Every kind starts at its empty value: NaN for numbers, 0 for whole and unsigned numbers,
// false for booleans, null for everything else.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "rt/geom/Point.h"
#include "rt/value/Error.h"
#include "rt/value/Value.h"

namespace rt {
class DisplayObjectContainer;
class BitmapData;
class Bitmap;
class SoundChannel;
}  // namespace rt

namespace skyrend {
class FlyingObject;
}

namespace skyrend::field {

using Bool = bool;
using Number = double;
using Whole = std::int32_t;
using Unsigned = std::uint32_t;
using Text = std::optional<std::string>;
using ListRef = rt::List;
using Any = rt::Value;
using PointXY = std::optional<rt::Point>;
// A runtime object held by reference (layers, pictures, channels).
template <class T>
using Ref = std::shared_ptr<T>;
using Layer = Ref<rt::DisplayObjectContainer>;
using Picture = Ref<rt::BitmapData>;
using Bitmap = Ref<rt::Bitmap>;
using Channel = Ref<rt::SoundChannel>;
using Flying = Ref<FlyingObject>;

template <class T>
T emptyValue() {
  if constexpr (std::is_same_v<T, Number>) return std::numeric_limits<double>::quiet_NaN();
  else return T{};
}

inline rt::Value toValue(Bool b) { return b; }
inline rt::Value toValue(Number d) { return d; }
inline rt::Value toValue(Whole i) { return int(i); }
inline rt::Value toValue(Unsigned u) { return u; }
inline rt::Value toValue(const Text& t) { return t ? rt::Value(*t) : rt::Value(); }
inline rt::Value toValue(const ListRef& l) { return l ? rt::Value(l) : rt::Value(); }
inline rt::Value toValue(const Any& v) { return v; }
rt::Value toValue(const PointXY& p);
template <class T>
rt::Value toValue(const Ref<T>& r) {
  return r ? rt::Value(r) : rt::Value();
}

inline void assign(Bool& f, const rt::Value& v) { f = v.truthy(); }
inline void assign(Number& f, const rt::Value& v) { f = v.toNumber(); }
inline void assign(Whole& f, const rt::Value& v) { f = v.toInt(); }
inline void assign(Unsigned& f, const rt::Value& v) { f = v.toUInt(); }
inline void assign(Text& f, const rt::Value& v) {
  if (v.isNone()) f.reset();
  else f = v.toString();
}
void assign(ListRef& f, const rt::Value& v);
inline void assign(Any& f, const rt::Value& v) { f = v; }
void assign(PointXY& f, const rt::Value& v);
template <class T>
void assign(Ref<T>& f, const rt::Value& v) {
  if (v.isNone()) {
    f.reset();
    return;
  }
  auto typed = v.as<T>();
  if (!typed) throw rt::TypeError("Type Coercion failed: cannot convert " + v.toString() + " to the field's type", 1034);
  f = std::move(typed);
}

}  // namespace skyrend::field
