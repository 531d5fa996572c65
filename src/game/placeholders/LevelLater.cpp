#include "game/Routines.h"

#include "game/GameRoot.h"
#include "game/assets/ObjectManager.h"
#include "game/flight/LevelGoals.h"
#include "game/ui/TabletControls.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"
#include "rt/event/Event.h"
#include "rt/time/Clock.h"

namespace skyrend {

void ADD_RANDOM_PICKUPS(GameRoot&) {}

void BOSS_TOWED(GameRoot&, FlyingObject&) {}

}  // namespace skyrend
