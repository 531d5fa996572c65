/*
 * Builds the by-name property table from the gun mount's member list.
 */
#include "game/flight/GunMount.h"

namespace skyrend {

SKYREND_PROPERTY_TABLE(GunMount, SKYREND_GUN_MOUNT_PROPERTIES)

}  // namespace skyrend
