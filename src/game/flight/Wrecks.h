#pragma once
// A downed aircraft's break-up: its sprite cut into three strips that fall as one wreck with
// drifting wings, smoking, shaking and spinning, dropping one crewman every 26 frames (at HIGH
// each under a parachute) and bursting when the last is out.
#include <memory>

#include "rt/display/Sprite.h"
#include "rt/value/Value.h"

namespace skyrend {

class GameRoot;
class FlyingObject;

// A wreck on the world layer. Children: left and right edge markers, left wing, fuselage, right wing.
class Wreck : public rt::Sprite {
 public:
  std::string className() const override { return "WRECK"; }

  double ORGX = 0, ORGY = 0;  // the fuselage strip's resting place
  double ROTA = 0;            // spin, -10..10
  double WIDTH = 0, HEIGHT = 0;  // the fuselage strip's size
  double MAXSPEED = 0;
  int PARAS = 0;  // crew still aboard
  int COUNT = 0;  // frames since the last bail-out
  bool LIMITSMOKE = false;

  std::shared_ptr<rt::DisplayObject> leftEdge, rightEdge, leftWing, fuselage, rightWing;
  std::shared_ptr<rt::BitmapData> fuselagePixels;
  bool leftEdgePlaced = false, rightEdgePlaced = false;
};

// A crewman's parachute, opening over 15 frames and then slowly shrinking away.
class Parachute : public rt::Sprite {
 public:
  std::string className() const override { return "PARACHUTE"; }

  int COUNT = 0;  // frames since it was made
  int DROP = 0;   // frame counter of the shrinking
  double WIDTH = 0;  // full width
};

// Replaces the aircraft by its wreck just under it (not for objects, boss weapons, flying bombs,
// balloons or an aircraft already marked DELETE).
void BREAK_UP_PLANE(GameRoot& g, FlyingObject& aircraft);
void BREAK_UP_PLANE2(GameRoot& g, const rt::Value& wreck, int index);
// A wing strip drifting outward (spin -4 left, 4 right) and back.
void BREAK_UP_PLANE_WING(rt::DisplayObject& strip, double speed, double spin);
void PARACHUTE_OPEN(GameRoot& g, const rt::Value& parachute, int index);

}  // namespace skyrend
