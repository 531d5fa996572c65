#pragma once
// The two scrolling background layers. A layer carries W and H (its repeating tile's size) and
// POINT (a child-less object whose position is the layer's scroll offset).
namespace rt {
class DisplayObjectContainer;
}

namespace skyrend {

class GameRoot;

// Moves the layer's offset opposite to the player's heading by its speed times the factor,
// wraps it and places the layer around the player (or its last position).
void MOVE_BACKGROUND(GameRoot& g, rt::DisplayObjectContainer& layer, double factor);

}  // namespace skyrend
