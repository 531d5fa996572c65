#pragma once
// The hangar pictures (the airfield with its parked aircraft, the endless runway behind it and
// the aircraft's info card) and the two screens that show them: the unlocked-aircraft screen
// and the choose-aircraft screen.
#include <memory>
#include <string_view>

#include "rt/event/EventDispatcher.h"

namespace rt {
class DisplayObjectContainer;
class Event;
}  // namespace rt

namespace skyrend {

class GameRoot;

// The aircraft parked on its apron among the ground crew's vehicles, flattened into one picture
// at least as wide as the stage, in a new container at (0, 0).
std::shared_ptr<rt::DisplayObjectContainer> GET_AIRFIELD(GameRoot& g, std::string_view lnk);
// The concrete apron centred on `x`; its tiles lie in the canvas's coordinates shifted by `offset`.
std::shared_ptr<rt::DisplayObjectContainer> GET_PARKING(GameRoot& g, double x, double offset = 0);
// Grass, the runway's concrete edge and leaves, `width` px wide and as high as the stage.
std::shared_ptr<rt::DisplayObjectContainer> UNLOCKED_RUNWAY(GameRoot& g, double width);
// The strip that scrolls with the airfield picture's slides, into RUNWAY at the bottom of CONTAINER.
void ADD_SCROLLING_RUNWAY(GameRoot& g);
// One frame of the scrolling strip.
void UNLOCKED_RUNWAY_SCROLL(GameRoot& g, rt::DisplayObjectContainer& strip);
// The aircraft's card: name, air force and role, ratings, rocket mounts and flag, placed at the
// bottom left.
std::shared_ptr<rt::DisplayObjectContainer> UNLOCKED_INFO(GameRoot& g, std::string_view lnk);
// The card's drawing with its texts, rocket marks and flag filled in, before it is flattened.
std::shared_ptr<rt::DisplayObjectContainer> infoCardDrawing(GameRoot& g, std::string_view lnk);

// UNLOCKED_PLANE becomes the airfield of `lnk`, added on top of CONTAINER and sliding in from
// `side`; once it stands, the card of UNLOCKED_LNK slides in from the right, `cardBelowTop`
// items below the top of CONTAINER.
void slideInAircraft(GameRoot& g, std::string_view lnk, std::string_view side, int cardBelowTop);

// The unlocked-aircraft screen of one aircraft; the header phase comes first in a batch.
void UNLOCKED(GameRoot& g, std::string_view lnk, bool headerPhase = false);
// DONE: the next aircraft of the batch, or the campaign step once the batch is over.
void UNLOCKED_CLOSE(GameRoot& g);
void UNLOCKED_REDRAW(GameRoot& g);
// The stage-resize handlers of the two screens, as they add them and others take them off.
rt::Handler UNLOCKED_REDRAW_HANDLER(GameRoot& g);
rt::Handler CHOOSE_REDRAW_HANDLER(GameRoot& g);

// The choose-aircraft screen of the current mission and its resize handler.
void CHOOSE_PLANE(GameRoot& g);
void CHOOSE_REDRAW(GameRoot& g);
// Slides the airfield of `lnk` in from "LEFT" or "RIGHT", then its card from the right.
void CHOOSE_SLIDEIN(GameRoot& g, std::string_view lnk, std::string_view side);
void CHOOSE_ROO(GameRoot& g, rt::Event& event);
void CHOOSE_ROU(GameRoot& g, rt::Event& event);

}  // namespace skyrend
