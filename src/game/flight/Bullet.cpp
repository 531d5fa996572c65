/*
 * Defines the bullet's property table and resolves its weak shooter link.
 */
#include "game/flight/Bullet.h"

#include "game/flight/FlyingObject.h"

namespace skyrend {

SKYREND_PROPERTY_TABLE(Bullet, SKYREND_BULLET_PROPERTIES)

FlyingObject* Bullet::firedBy() const { return FIRED_BY.lock().get(); }

}  // namespace skyrend
