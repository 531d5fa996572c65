#pragma once
// The 48 built-in mission tables LEVEL1 to LEVEL48 with their companions ALLOWED, STORY
// and NOPICKUPS, and readers of the table format shared with the editor slots.
#include <optional>
#include <string>

#include "game/state/GameState.h"

namespace skyrend {

namespace mission {
enum HeaderField { LOCATION, WEATHER, TIME_OF_DAY, MISSION_MESSAGE };
enum RowField { LNK, CONTROLLER, X, Y };
constexpr int kCount = 48;
}  // namespace mission

// Builds every table and companion. Mission 1's steering-lesson sign follows the
// steering choice in force now (g.ACCELEROMETER_SUPPORTED).
void BUILD_MISSIONS(GameState& g);

// The header a mission without a table starts from: THE_NETHERLANDS, "clouds1.png", "MIDDAY".
rt::List defaultMissionHeader();

// "DAMAGED" or "HEAVYDAMAGED" when a row of 5 to 7 fields ends on one of them.
std::optional<std::string> startDamage(const rt::List& row);

}  // namespace skyrend
