/*
 * Builds FlyingObject's property table from a macro list and defines its constructor and
 * destructor.
 */
#include "game/flight/FlyingObject.h"

#include "rt/display/BitmapData.h"

namespace skyrend {

SKYREND_PROPERTY_TABLE(FlyingObject, SKYREND_FLYING_OBJECT_PROPERTIES)

FlyingObject::FlyingObject() = default;
FlyingObject::~FlyingObject() = default;

}  // namespace skyrend
