#pragma once
// The campaign script CINEMATS: 60 steps from May 1940 to May 1945, each a routine without
// arguments calling one step routine with fixed arguments. The script is kept as a table of step
// records; BUILD_CINEMATS turns each into its routine. With DETECT_LEVEL set a step only records
// what it would start, which the campaign's dry runs read.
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

// The last step: the title, then the credits.
void CAMPAIGN_END(GameRoot& g);

}  // namespace skyrend
