#pragma once
// The briefing page of a mission, 300 x 400: paper, an overview map with a dot per aircraft,
// lines from each aircraft's button to its dot, the header with location and weather, and the
// aircraft buttons in the player's, friends' and enemies' colours.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rt/geom/Point.h"
#include "rt/value/Value.h"

namespace rt {
class BitmapData;
class DisplayObjectContainer;
}  // namespace rt

namespace skyrend {

class GameRoot;
class GameState;

struct BriefingRow {
  std::string lnk;
  int frame = 3;  // 1 the player, 2 a friend, 3 an enemy
  std::uint32_t colour = 0xFF0000;
  rt::Point dot;  // on the map
};

// The rows of the mission that are aircraft (balloons too), with their colours and map dots.
std::vector<BriefingRow> briefingRows(const GameState& g, const rt::List& table);
// The link id of the mission's (last) "PLAYER" row, "" when it has none.
std::string playerAircraft(const rt::List& table);
// The card of the mission's player aircraft; a blank page for a mission without one.
std::shared_ptr<rt::BitmapData> playerCard(GameRoot& g, const std::string& levelId);
// Where the n-th aircraft button (from 0) stands on the page.
rt::Point planeButtonPosition(int n);
// The header's second text: the location, then the weather line of the cloud picture.
std::string locationText(const rt::List& header);
// The goals listed in lower case with blanks, a line each.
std::string objectivesText(const rt::List& goals);

// Composes the page of LEVEL + id: the page's picture into LEVELMENU_PAGE, its buttons (a press
// turns the book to that aircraft) into BUTTONS_MC and the goals into OBJECTIVES_TEXT. The page
// container is returned with the buttons still on it.
std::shared_ptr<rt::DisplayObjectContainer> composeBriefingPage(GameRoot& g, const std::string& levelId);

}  // namespace skyrend
