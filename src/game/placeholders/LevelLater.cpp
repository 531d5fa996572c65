#include "game/placeholders/LevelLater.h"

#include "game/GameRoot.h"

namespace skyrend {

void ADD_RANDOM_PICKUPS(GameRoot&) {}

void BOSS_TOWED(GameRoot&, FlyingObject&) {}

}  // namespace skyrend
