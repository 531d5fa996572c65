/*
 * Builds, copies and prints touch events, with the payload held in TouchFields.
 */
#include "rt/event/TouchEvent.h"

#include "rt/event/EventFields.h"

namespace rt {

TouchEvent::TouchEvent(std::string type, bool bubbles, bool cancelable) : Event(std::move(type), bubbles, cancelable) {}

// Copies every TouchFields member in one assignment; dispatch state is not part of that struct, so
// the clone starts undispatched.
std::unique_ptr<Event> TouchEvent::clone() const { return eventfields::cloneWithFields<TouchEvent, TouchFields>(*this); }

std::string TouchEvent::toString() const {
  using namespace eventfields;
  // relatedObject is followed to get its class name, so it must be null or alive.
  return formatToString(
      "TouchEvent", "touchPointID=" + std::to_string(touchPointID) + " isPrimaryTouchPoint=" + flag(isPrimaryTouchPoint) +
                        " localX=" + number(localX) + " localY=" + number(localY) + " stageX=" + number(stageX) +
                        " stageY=" + number(stageY) + " sizeX=" + number(sizeX) + " sizeY=" + number(sizeY) +
                        " pressure=" + number(pressure) + " relatedObject=" + object(relatedObject) +
                        " ctrlKey=" + flag(ctrlKey) + " altKey=" + flag(altKey) + " shiftKey=" + flag(shiftKey));
}

}  // namespace rt
