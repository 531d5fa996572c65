#pragma once
// Slide transitions: a display object moves in from a stage edge to its own place, or out
// by an edge, all stepped by one per-frame driver in CONTAINER.
#include <functional>
#include <memory>
#include <string_view>

#include "rt/value/Value.h"

namespace rt {
class DisplayObject;
}

namespace skyrend {

class GameRoot;

// direction "IN" or "OUT"; edge "LEFT", "RIGHT", "TOP" or "BOTTOM"; done runs once at the end.
void TRANSITION_SLIDEIN(GameRoot& g, const std::shared_ptr<rt::DisplayObject>& object, std::string_view direction,
                        std::string_view edge, std::function<void()> done, double speed = 3);
// Drops every running slide (their done actions never run) and the driver.
void TRANSITIONS_KILL_ALL(GameRoot& g);
// One frame of every running slide, in start order.
void TRANSITIONS_LOOP(GameRoot& g);
// One step of one record; true when the slide ended (the record is then taken out).
bool TRANSITIONS_DO_SLIDEIN(GameRoot& g, const rt::Record& record);

}  // namespace skyrend
