/*
 * Holds the shared state of one object in a level, which the gun, hit test and HUD code read and
 * write directly as plain members. One macro list gives each property its kind, name and starting
 * value, and expanding that list inside the class turns every entry into a public member. Control
 * code leaves values here for later steps to pick up: a steering key sets TURNAMOUNT, a hit lowers
 * LIFE and adds to SMOKE, and the life display is then worked out from LIFE and ORGLIFE.
 * References to other flying objects are links that must be locked before use, so a vanished
 * target reads as nullptr.
 */
#pragma once
// FLYING_OBJECT: everything that exists in a level (aircraft, balloons, ground objects,
// pickups, the parachute picture, boss weapons). A sprite whose properties are typed members
// with their game names, also reachable by name (getProperty/setProperty/hasProperty) for the
// touch controls, the campaign screens and library code. Hot loops read the members.
//
// Children, bottom to top: shield halo 1, the rocket mounts, the sprite holder PLANE_BMP, the
// gun mounts, shield halo 2 (objects of TYPE "OBJECT" have no halos).
#include <memory>

#include "game/flight/Bullet.h"
#include "game/flight/GunMount.h"
#include "game/flight/PropertyKinds.h"
#include "game/flight/PropertyTable.h"

namespace skyrend {

// X(kind, NAME, initial). Initial values are those a half-built object keeps: still, never hit,
// no goal (TYPE "OBJECT", LIFE 0).
#define SKYREND_FLYING_OBJECT_PROPERTIES(X)                                                  \
  /* identity */                                                                              \
  X(Text, LNK, std::string())                                                                 \
  X(Text, TYPE, std::string("OBJECT"))                                                        \
  X(Text, ALIGNMENT, std::nullopt)                                                            \
  X(Bool, IS_PLAYER, false)                                                                   \
  X(Number, PLANE_I, 0)                                                                       \
  /* sprite */                                                                                \
  X(Whole, W, 0)                                                                              \
  X(Whole, H, 0)                                                                              \
  X(Number, WIDTH, 0)                                                                         \
  X(Number, HEIGHT, 0)                                                                        \
  X(Layer, PLANE_BMP, nullptr)                                                                \
  /* mounts and damage */                                                                     \
  X(Guns, GUNS, {})                                                                           \
  X(Rockets, ROCKETS, {})                                                                     \
  X(Whole, BAILOUTS, 1)                                                                       \
  X(Smoke, SMOKE, {})                                                                         \
  /* flight */                                                                                \
  X(Number, MAXSPEED, 0)                                                                      \
  X(Number, MAXTURNSPEED, 0)                                                                  \
  X(Number, TURNAMOUNT, 0)                                                                    \
  X(Number, TURNSTEP, 0)                                                                      \
  X(Bool, TURBO, false)                                                                       \
  X(Number, TURBOVAR, 0)                                                                      \
  X(Whole, TURBOCLOCK, 0)                                                                     \
  X(Number, SLOWER, 0)                                                                        \
  /* pilot */                                                                                 \
  X(Number, HEADING, 0)                                                                       \
  X(Link, TARGET, {})                                                                         \
  X(Bool, STRAIGHT_FLIGHT, false)                                                             \
  X(Whole, TAKE_NO_ORDERS, 0)                                                                 \
  /* combat */                                                                                \
  X(Number, LIFE, 0)                                                                          \
  X(Number, STARTING_LIFE, 0)                                                                 \
  X(Number, ORGLIFE, 0)                                                                       \
  X(Whole, INVINCIBLE, 0)                                                                     \
  X(Number, FIREPOWER, 0)                                                                     \
  X(Number, FIREDELAY, 0)                                                                     \
  X(Whole, MAY_FIRE_ROCKET, 0)                                                                \
  X(Bool, DELETE, false)                                                                      \
  /* statistics */                                                                            \
  X(Whole, SHOTS_FIRED, 0)                                                                    \
  X(Whole, SHOTS_HIT, 0)                                                                      \
  X(Whole, PLANES_DOWNED, 0)                                                                  \
  /* HUD */                                                                                   \
  X(Layer, HEALTHBAR, nullptr)                                                                \
  X(Whole, HEALTHBAR_CNT, 0)                                                                  \
  X(PointXY, HEALTHBARPOINT, {})                                                              \
  /* tow pair */                                                                              \
  X(Link, GIGANT, {})                                                                         \
  X(Link, ZWILLING, {})                                                                       \
  X(Number, TOWINGDISTANCE, 0)                                                                \
  X(Routine, CUSTOM_CONTROL, {})                                                              \
  X(Display, NOSE, nullptr)                                                                   \
  /* boss glider and boss weapons */                                                          \
  X(Number, DEPLOY, 0)                                                                        \
  X(Number, LAUNCHDIR, 0)                                                                     \
  X(Number, LAUNCHSPEED, 0)                                                                   \
  X(Number, LIFESPAN, 0)                                                                      \
  X(Number, ORGX, 0)                                                                          \
  X(Number, ORGY, 0)                                                                          \
  /* flight model */                                                                          \
  X(Number, DISTANCE, 0)                                                                      \
  X(Bool, OUTOFRANGE, false)                                                                  \
  /* hit tests */                                                                             \
  X(Picture, HITCHECK_BITMAPDATA, nullptr)                                                    \
  X(Bool, IMPACT_SOUND, false)                                                                \
  /* guns */                                                                                  \
  X(Number, DELAY_AIM_GUNS, 0)                                                                \
  /* speed pickups taken by a flying bomb */                                                  \
  X(Number, PICKUPS, 0)                                                                       \
  /* editor label */                                                                          \
  X(Display, SIGN, nullptr)

// The members are public and have no setters, so nothing here checks a value or reacts when one
// changes; code that writes a member must keep the related ones in step itself. The class is
// final, so an object whose exact type is FlyingObject is the only kind there is, and asFlying can
// ask for exactly that type. A default object has LIFE 0, which the hit check treats as already
// dead: it cannot be hit until LIFE is raised above zero. It also has no PLANE_BMP, which rules
// out a hit as well.
class FlyingObject final : public PropertySprite<FlyingObject> {
 public:
  FlyingObject();
  ~FlyingObject() override;
  std::string className() const override { return "FLYING_OBJECT"; }

  // The table of the properties below, by name.
  static const PropertyTable<FlyingObject>& properties();

  // The target, tug or glider while it exists, or nullptr.
  FlyingObject* target() const { return TARGET.lock().get(); }
  // The lock lasts only for the call, so the pointer returned here and by its two neighbours owns
  // nothing. Use it at once and test it for nullptr each time. Code that must keep the object
  // alive across other calls should hold the result of lock() instead, as AIM_GUNS does with the
  // target it finds in the cone.
  FlyingObject* gigant() const { return GIGANT.lock().get(); }
  FlyingObject* zwilling() const { return ZWILLING.lock().get(); }

// Turns one list entry into a declaration: X(Whole, BAILOUTS, 1) becomes prop::Whole BAILOUTS = 1.
// The starting value is a single macro argument, so one with a comma outside parentheses would
// split into two and fail to compile. The helper is undefined right after use, while the list
// itself stays defined for files that include this header.
#define SKYREND_FLYING_OBJECT_MEMBER(kind, name, initial) prop::kind name = initial;
  // Some members need care. ORGLIFE is a factor, not an amount of life: health in percent is LIFE
  // * 100 * ORGLIFE, so LIFE 30 with ORGLIFE 0.01 is 30 percent. INVINCIBLE must be 0 for a hit to
  // cost life. MAY_FIRE_ROCKET must be 0 before a computer plane may launch. DELAY_AIM_GUNS counts
  // down to the next aiming, and 0 makes MANAGE_GUNS draw a new wait. HITCHECK_BITMAPDATA stays
  // null until the first projectile comes close, and then keeps its marks. An ALIGNMENT without a
  // value counts as side 0, which differs from both "ALLIE" and "AXIS".
  SKYREND_FLYING_OBJECT_PROPERTIES(SKYREND_FLYING_OBJECT_MEMBER)
#undef SKYREND_FLYING_OBJECT_MEMBER
};

// The flying object a list entry or field holds, or nullptr.
inline FlyingObject* asFlying(const rt::Value& v) { return v.isObject() ? FlyingObject::exactly(v.asObject().get()) : nullptr; }

}  // namespace skyrend
