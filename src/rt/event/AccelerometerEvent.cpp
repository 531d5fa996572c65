/*
 * Builds, clones and prints an accelerometer reading; the values are public fields that start at
 * 0, since the constructor takes only the event's own arguments.
 */
#include "rt/event/AccelerometerEvent.h"

#include "rt/event/EventFields.h"

namespace rt {

AccelerometerEvent::AccelerometerEvent(std::string type, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable) {}

std::unique_ptr<Event> AccelerometerEvent::clone() const {
  return eventfields::cloneWithFields<AccelerometerEvent, AccelerometerFields>(*this);
}

std::string AccelerometerEvent::toString() const {
  using namespace eventfields;
  // Passed as the extra text, so the fields follow eventPhase, each later piece bringing its own
  // leading space.
  return formatToString("AccelerometerEvent", "timestamp=" + number(timestamp) +
                                                  " accelerationX=" + number(accelerationX) +
                                                  " accelerationY=" + number(accelerationY) +
                                                  " accelerationZ=" + number(accelerationZ));
}

}  // namespace rt
