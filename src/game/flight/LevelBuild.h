#pragma once
// Turning a mission table into a running level: per-level state, the objects of every row in
// the world layer (the player's aircraft apart), the towed gliders, goals and boss settings, the
// ground and cloud layers, the HUD, the handlers of play and the music.
#include "rt/value/Value.h"

namespace skyrend {

class GameRoot;

// INVASION_STRIPES from the table's scenery.
void SET_INVASIONSTRIPES(GameRoot& g, const rt::List& table);
// The level's music (none in the editor and in the second tutorial mission).
void BACKGROUND_MUSICI(GameRoot& g);
// The mission table the level build uses for `levelId`: built-in tables as they stand; an
// editor table (it comes from the save) keeps at most MAX_AIRPLANES rows of aircraft the
// table knows at finite positions, and a known scenery, cloud picture and time of day.
// Each change is logged.
rt::List checkedMissionTable(GameRoot& g, std::string_view levelId, const rt::List& table);

}  // namespace skyrend
