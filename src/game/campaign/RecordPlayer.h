#pragma once
// The desk's record player: pre-rendered parts, a label that turns while the desk music plays
// and a flickering shine.
#include <memory>

namespace rt {
class DisplayObjectContainer;
}

namespace skyrend {

class GameRoot;

// Built about an origin that the desk puts beyond its right edge, turned half round, so that
// the player reaches in from the right.
std::shared_ptr<rt::DisplayObjectContainer> RECORD_PLAYER(GameRoot& g);
// One frame: the label 15 degrees on, the shine at 90 to 100 % opacity.
void RECORD_PLAYER_ANIM(GameRoot& g, rt::DisplayObjectContainer& player);

}  // namespace skyrend
