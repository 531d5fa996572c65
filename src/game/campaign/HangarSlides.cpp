// The hangar screens' slide-in: the airfield first, its card once the aircraft stands.
#include <algorithm>
#include <string>

#include "game/GameRoot.h"
#include "game/campaign/Hangar.h"
#include "game/ui/Transitions.h"
#include "rt/display/DisplayObjectContainer.h"

namespace skyrend {

// CONTAINER must exist when this is called; only the later callback checks for it.
void slideInAircraft(GameRoot& g, std::string_view lnk, std::string_view side, int cardBelowTop) {
  g.UNLOCKED_LNK = std::string(lnk);
  g.UNLOCKED_PLANE = GET_AIRFIELD(g, lnk);
  g.CONTAINER->addChild(g.UNLOCKED_PLANE);
  GameRoot* game = &g;
  TRANSITION_SLIDEIN(g, g.UNLOCKED_PLANE, "IN", side, [game, cardBelowTop] {
    if (!game->CONTAINER) return;
    // The name is read from UNLOCKED_LNK because the view `lnk` may no longer be valid when the
    // slide ends.
    game->UNLOCKED_INFOBMP = UNLOCKED_INFO(*game, game->UNLOCKED_LNK.value_or(""));
    // With five children and `cardBelowTop` 2 the card goes in at index 3, leaving two items above
    // it.
    const int depth = std::max(0, game->CONTAINER->numChildren() - cardBelowTop);
    game->CONTAINER->addChildAt(game->UNLOCKED_INFOBMP, depth);
    TRANSITION_SLIDEIN(*game, game->UNLOCKED_INFOBMP, "IN", "RIGHT", nullptr, 3);
  }, 3);
}

}  // namespace skyrend
