#pragma once
// BULLET: one entry of the level's list BULLETS. A pool bullet (a small container holding the
// bullet picture, its origin at the picture's bottom centre; hidden = free) or a rocket: a
// flying object's rocket mount (the rocket picture centred in a container) that leaves its
// plane for the world layer when fired.
#include <memory>
#include <string>

#include "game/flight/PropertyKinds.h"
#include "game/flight/PropertyTable.h"

namespace skyrend {

#define SKYREND_BULLET_PROPERTIES(X)    \
  X(Text, ALIGNMENT, std::nullopt)      \
  X(Number, TRAVELLED, 0)               \
  X(Bool, DELETE, false)                \
  X(Number, FIREPOWER, 0)               \
  X(Link, FIRED_BY, {})                 \
  X(Bool, MISS, false)                  \
  X(Whole, FIRECOUNT, 0)                \
  /* rockets */                         \
  X(Bool, ROCKET, false)                \
  X(Text, LNK, std::nullopt)            \
  X(Display, SMOKEPOINT, nullptr)       \
  X(Number, WIDTH, 0)                   \
  X(Number, HEIGHT, 0)                  \
  X(Number, MAXSPEED, 0)                \
  X(Number, DISTANCE, 0)                \
  X(Bool, IS_PLAYER, false)

class Bullet final : public PropertySprite<Bullet> {
 public:
  Bullet() = default;
  std::string className() const override { return "BULLET"; }

  // The table of the properties below, by name.
  static const PropertyTable<Bullet>& properties();

  // The shooter while it exists, or nullptr.
  FlyingObject* firedBy() const;

#define SKYREND_BULLET_MEMBER(kind, name, initial) prop::kind name = initial;
  SKYREND_BULLET_PROPERTIES(SKYREND_BULLET_MEMBER)
#undef SKYREND_BULLET_MEMBER
};

}  // namespace skyrend
