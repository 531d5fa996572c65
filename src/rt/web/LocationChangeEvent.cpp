/*
 * Pairs an event's type and flags with a location; clone() rebuilds it from the accessors, so a
 * copy made through an Event pointer keeps its class and location.
 */
#include "rt/web/LocationChangeEvent.h"

namespace rt {

LocationChangeEvent::LocationChangeEvent(std::string type, bool bubbles, bool cancelable, std::string location)
    : Event(std::move(type), bubbles, cancelable), location_(std::move(location)) {}

std::unique_ptr<Event> LocationChangeEvent::clone() const {
  return std::make_unique<LocationChangeEvent>(type(), bubbles(), cancelable(), location_);
}

std::string LocationChangeEvent::toString() const {
  return formatToString("LocationChangeEvent", "location=\"" + location_ + "\"");
}

}  // namespace rt
