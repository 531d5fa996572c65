#pragma once
// The title menu: one panel over the title with the six entries, the round back and mute
// buttons and the aircraft pictures, sliding in from the right; and the actions of its entries.
#include <functional>
#include <memory>

namespace rt {
class Event;
class Sprite;
}  // namespace rt

namespace skyrend {

class GameRoot;

// The round back button at (x, y) of a title panel: a press slides the panel out, hover dims it.
std::shared_ptr<rt::Sprite> titleBackButton(GameRoot& g, double x, double y);
// Fades the title to black, closes it and runs `next` on a fresh CONTAINER.
void leaveTitle(GameRoot& g, std::function<void()> next);

// Opens the menu from a press on the title; while a panel is up a press does nothing.
void TITLE_MENU(GameRoot& g, rt::Event& event);
// NEW CAMPAIGN: from position 0 at once, else after the question; position and money start
// again in memory, unlocks and editor slots stay.
void TITLE_CAMPAIGN(GameRoot& g);
// CONTINUE: the campaign again from its position, never past the last phase-ending mission.
void TITLE_CONTINUE(GameRoot& g);

}  // namespace skyrend
