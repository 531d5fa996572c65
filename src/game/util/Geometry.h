#pragma once
// The game's arithmetic on positions, headings and lists. Headings are display rotations
// in degrees: 0 points up, positive turns clockwise.
#include <string>
#include <string_view>

#include "rt/core/Random.h"
#include "rt/geom/Point.h"
#include "rt/value/Value.h"

namespace rt {
class DisplayObject;
}

namespace skyrend {

class GameState;

// floor(r x (b - a + 1)) + a with r uniform in [0, 1).
double randRange(rt::Random& random, double a, double b);
// Rounded to `decimals` places, halves toward plus infinity.
double roundNumber(double value, int decimals);
// A shuffled copy; the list given is not changed.
rt::List mix_array(rt::Random& random, const rt::List& list);
bool in_array(const rt::Value& value, const rt::List& list);
// Over rows 1 to the end of a mission table; a current result of 0 counts as no value yet.
double GET_LOWEST_VAR_FROM_ARRAY(const rt::List& rows, int column);
double GET_HIGHEST_VAR_FROM_ARRAY(const rt::List& rows, int column);
std::string str_replace(std::string_view search, std::string_view replacement, std::string_view text);

// Heading from a toward b, in [-180, 180).
double GET_ANGLE(const rt::Point& a, const rt::Point& b);
double GET_DISTANCE(const rt::Point& a, const rt::Point& b);
rt::Point positionOf(const rt::DisplayObject& object);

// The object's next position along its rotation minus the offset, 2 x speed px away,
// written into g.mArray (one shared two-slot list) and returned. With time correction the
// speed counts per 1/25 s since the last call (key START_TIME on the object).
rt::List MOVE_INTO_DIRECTION(GameState& g, rt::DisplayObject& object, double speed, double offset = 0,
                             bool timeCorrected = false);
// Turns the object by degrees per frame, scaled by the real time since the last call.
void ROTATE_BY(rt::DisplayObject& object, double degreesPerFrame);
double GET_SPEEDX_FROMANGLE(double heading);
double GET_SPEEDY_FROMANGLE(double heading);
// Turns the object so that a point given in its own coordinates keeps its place on the stage.
void ROTATE_AROUND_POINT(rt::DisplayObject& object, double degrees, const rt::Point& point);
// Moves the object's parent layer so that the object sits at the stage's horizontal centre,
// 20 % of the stage height below its vertical centre.
void FOCUS_CAMERA(const GameState& g, rt::DisplayObject& object, bool clamp);
// "LEFT" or "RIGHT", the shorter turn; equal headings give "RIGHT", opposite ones "LEFT".
std::string FASTEST_ROTATION_ROUTE(double from, double to);

}  // namespace skyrend
