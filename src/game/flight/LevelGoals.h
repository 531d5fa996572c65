#pragma once
// A level's goals from its mission table, the balloon battle's table, the tutorial-skip button
// and the boss weapon of each level.
#include <string_view>

namespace rt {
class Event;
}

namespace skyrend {

class GameRoot;

// Rebuilds LEVELGOALS from LEVEL + id.
void SET_LEVELGOALS(GameRoot& g, std::string_view levelId);
// The skip button of the first tutorial mission, on the HUD.
void CREATE_LEVEL_SKIP_TUTORIAL(GameRoot& g);
// Its press: black fade, teardown, campaign step 3.
void CREATE_LEVEL_SKIP(GameRoot& g, rt::Event& press);
// BOSS_WEAPON, DEPLOY_TIME and MAX_DEPLOYS of the level.
void BOSS_SETTINGS(GameRoot& g, std::string_view levelId);

}  // namespace skyrend
