#pragma once
// The target indicator at the top edge pointing at the nearest enemy just above the screen, and
// the health bars of hit computer planes.
namespace skyrend {

class GameRoot;
class FlyingObject;

// Offers the plane as this frame's indicator target (before it moves).
void SET_INDICATOR_OBJ(GameRoot& g, FlyingObject& plane);
// Shows or hides the indicator for the chosen target (after the player's move).
void SET_INDICATOR(GameRoot& g);
// Redraws the plane's health bar while HEALTHBAR_CNT runs.
void SET_HEALTH_INDICATOR(GameRoot& g, FlyingObject& plane);

}  // namespace skyrend
