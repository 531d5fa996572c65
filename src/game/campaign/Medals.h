#pragma once
// The medal case of the desk: one medal for each campaign phase whose closing boss mission has
// been passed, and the award of a newly won medal with a burst of sparkles.
#include <memory>
#include <string>

namespace rt {
class DisplayObjectContainer;
}

namespace skyrend {

class GameRoot;

// The medal of the n-th boss step (from 0): NL, FR, EN, US, then "NONE".
std::string medalOfBossStep(std::size_t n);
// Makes the case above the desk, fills it and starts its slide to overlap the book by 35 px.
std::shared_ptr<rt::DisplayObjectContainer> makeMedalCase(GameRoot& g);
// Shows the medals won before the boss step just completed, and that one once it is awarded.
void SET_MEDALS(GameRoot& g, rt::DisplayObjectContainer& medalCase);
// Awards the medal of the boss step just completed, at most once a run.
void CHECK_UNLOCKED_MEDALS(GameRoot& g, rt::DisplayObjectContainer& medalCase);

}  // namespace skyrend
