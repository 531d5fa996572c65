#pragma once
// The campaign script CINEMATS: 60 steps from May 1940 to May 1945, each a routine without
// arguments calling one step routine with fixed arguments. The script is kept as a table of step
// records; BUILD_CINEMATS turns each into its routine. With DETECT_LEVEL set a step only records
// what it would start, which the dry runs below read.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "rt/value/Value.h"

namespace skyrend {

class GameRoot;

namespace campaign {
constexpr int kSteps = 60;

enum class StepKind { Date, Mission, Video, BalloonBattle, BonusAircraft, CampaignEnd };

struct BalloonBattle {
  // Computer, player, computer, computer.
  std::array<std::string_view, 4> aircraft;
  std::string_view location, weather, timeOfDay;
  int story;  // 1 or 2: which balloon-battle story is told
};

struct Step {
  StepKind kind;
  // Date: place and month. Mission: mission id and after-mission mode. Video: clip name.
  std::string_view first, second;
  bool withStory = false;
  const BalloonBattle* battle = nullptr;
};

// The 60 steps in their order.
std::span<const Step> script();
}  // namespace campaign

void BUILD_CINEMATS(GameRoot& g);

// The next mission id from CINEMATICS_CNT on ("1" to "48" or "_BALLOON"), or none.
rt::Value GET_NEXT_LEVEL(GameRoot& g);
// Indexes of the steps that start a balloon battle.
rt::List GET_BALLOONBATTLE_INDEXES(GameRoot& g);
// Pairs [step index, false] for the steps that start missions 10, 28, 29, 33 and 41.
rt::List GET_BOSSLEVEL_INDEXES(GameRoot& g);

// The step routines. In a dry run each returns at once, CREATE_LEVEL and
// CREATE_BALLOON_BATTLE after recording their mission id.
void CINEMATICS_DATE(GameRoot& g, std::string_view place, std::string_view month, bool asStep = true);
void CREATE_LEVEL(GameRoot& g, std::string_view levelId, bool withStory = false, std::string_view postMission = "");
void CREATE_BALLOON_BATTLE(GameRoot& g, std::string_view rival1, std::string_view player, std::string_view rival2,
                           std::string_view rival3, std::string_view location, std::string_view weather,
                           std::string_view timeOfDay, std::string_view story, bool withStory);
void OPEN_VIDEO(GameRoot& g, std::string_view clip, std::string_view narration);
void BONUS_AIRCRAFT(GameRoot& g);
void CAMPAIGN_END(GameRoot& g);

}  // namespace skyrend
