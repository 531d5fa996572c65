#pragma once
// The phase banner: "PHASE n - NAME" over "MISSION k OF m", counted from the campaign script,
// drawn when the level is built and shown once at the bottom centre of the screen.
#include <array>
#include <string>
#include <string_view>

namespace skyrend {

class GameRoot;

// The banner's two lines for the current campaign step, counted by dry runs of the script.
std::array<std::string, 2> MISSION_INFO_LINES(GameRoot& g);
// prepare: draws the banner for the scenery and clouds; otherwise shows the drawn banner.
void SHOW_MISSION_INFO(GameRoot& g, bool prepare = false, std::string_view scenery = "", std::string_view clouds = "");

}  // namespace skyrend
