#pragma once
// The aircraft and object table AIRPLANES: positional rows shared by every reader, the
// lookup by link id and the four ratings in percent.
#include <string_view>

#include "game/state/GameState.h"

namespace skyrend {

// Field positions of an AIRPLANES row. Rows 0 to 21 stop after TYPE.
namespace aircraft {
enum Field { LNK, WINGSPAN, TOPSPEED, WEIGHT, FIREPOWER, FIREDELAY, ALIGNMENT, NATION, NICKNAME, TYPE, ENGINE_SOUND, GUN_SOUND };
}

// Builds the 57 rows into g.AIRPLANES.
void BUILD_AIRPLANES(GameState& g);

// The shared row with that link id, or a new empty row whose every field reads as none.
rt::List GET_PLANERECORD(const GameState& g, std::string_view lnk);

// Highest value of the column from the first row that is no object and no balloon on;
// with gunPower the rows are ranked by GET_GUNPOWER instead.
double GET_BEST_VAR(const GameState& g, int column, bool gunPower = false);
// Lowest value of the column in `rows` from the first flyable, non-boss row of AIRPLANES on.
double GET_LOWEST_VAR(const GameState& g, const rt::List& rows, int column);

// FIREPOWER / (FIREDELAY / 2) x the gun markers in the kind's drawing; 0 without a delay,
// without markers or without a drawing.
double GET_GUNPOWER(const GameState& g, std::string_view lnk);
// Gun power in percent of the best; 0 when either is 0.
int GET_FIREPOWER(GameState& g, std::string_view lnk);
int GET_SPEED(GameState& g, std::string_view lnk);
int GET_LIFE(GameState& g, std::string_view lnk);
double GET_TURNSPEED(GameState& g, std::string_view lnk);

}  // namespace skyrend
