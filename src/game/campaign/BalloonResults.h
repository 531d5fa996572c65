#pragma once
// The two result pages of a balloon battle: the winner on the left page, places two to four on
// the right. A lost battle turns the campaign back to the battle and asks for a retry.
#include <memory>

#include "rt/value/Value.h"

namespace rt {
class DisplayObjectContainer;
}

namespace skyrend {

class GameRoot;

struct BalloonPages {
  std::shared_ptr<rt::DisplayObjectContainer> winner, others;
  bool won = false;
};

// The ranking without rockets, most downed first; among equal counts the player comes first, so
// a shared first place is the player's win whatever the order of the world layer.
rt::List rankedForResults(const rt::List& rank);
// The player is not first in the ranking.
bool balloonBattleLost(const rt::List& rank);

// The two pages' drawings for a ranking in result order.
BalloonPages balloonPages(GameRoot& g, const rt::List& ranked);
// Draws both pages from BALLOON_BATTLE_RANK into FLIPBOOK_BMP1 and FLIPBOOK_BMP2; after a loss
// lowers CINEMATICS_CNT by one, saves that position and sets BALLOON_BATTLE_FAILED.
void CREATE_BALLOON_BATTLE_PAGE(GameRoot& g);

}  // namespace skyrend
