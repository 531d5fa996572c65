#pragma once
// A gun mount of a flying object: an invisible fresh instance of its marker kind, placed at
// the marker's point in the object's coordinates. Its rotation is the turret's angle relative
// to the plane (0 for forward guns); its parent is the plane.
#include <memory>
#include <string>

#include "game/flight/PropertyKinds.h"
#include "game/flight/PropertyTable.h"

namespace skyrend {

#define SKYREND_GUN_MOUNT_PROPERTIES(X) \
  X(Bool, GUN, true)                    \
  X(Bool, DEFAULT_GUN, false)           \
  X(Bool, FULL_TURRET, false)           \
  X(Bool, HALF_TURRET, false)           \
  X(Number, RANGE, 0)                   \
  X(Bool, FIRING, false)                \
  X(Whole, FIRECOUNT, 0)

class GunMount : public PropertySprite<GunMount> {
 public:
  GunMount() = default;
  std::string className() const override { return "GUN_MOUNT"; }

  // The table of the properties below, by name.
  static const PropertyTable<GunMount>& properties();

#define SKYREND_GUN_MOUNT_MEMBER(kind, name, initial) prop::kind name = initial;
  SKYREND_GUN_MOUNT_PROPERTIES(SKYREND_GUN_MOUNT_MEMBER)
#undef SKYREND_GUN_MOUNT_MEMBER
};

}  // namespace skyrend
