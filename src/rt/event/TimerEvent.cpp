/*
 * Has no payload, so a clone needs only the type and the two flags.
 */
#include "rt/event/TimerEvent.h"

namespace rt {

TimerEvent::TimerEvent(std::string type, bool bubbles, bool cancelable) : Event(std::move(type), bubbles, cancelable) {}

std::unique_ptr<Event> TimerEvent::clone() const { return std::make_unique<TimerEvent>(type(), bubbles(), cancelable()); }

std::string TimerEvent::toString() const { return formatToString("TimerEvent"); }

}  // namespace rt
