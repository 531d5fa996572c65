#pragma once
// The HUD: the screen-fixed layer over the world of a level with the crosshair and its four lead
// dots, the red hit flash, the radar, the life indicator (also the pause button), the rocket
// button, the tutorial-skip and shop buttons; built with the level and again after a resize.
#include <memory>

#include "rt/display/Sprite.h"

namespace skyrend {

class GameRoot;

// A lead dot of the crosshair: its home x and its height above the crosshair.
class LeadDot : public rt::Sprite {
 public:
  std::string className() const override { return "LEAD_DOT"; }
  double X = 0;
  double D = 0;
};

// Builds the HUD and opens the level's story, mission message or phase banner.
void CREATE_HUD(GameRoot& g, bool withCinematics = false);
void CREATE_CROSSHAIR_DOT(GameRoot& g, double x, double y, double d);
// Bends a lead dot against the player's turn: x = X - 0.04 x TURNSTEP x (D / bullet speed)^2.
void POSITION_CROSSHAIR(GameRoot& g, LeadDot& dot);
// Replaces the life indicator with the picture of the player's health percent.
void CREATE_LIFE_HUD(GameRoot& g);

}  // namespace skyrend
