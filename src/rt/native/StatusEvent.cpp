/*
 * Implements the copying and text form of the event that carries a native side's code and level to
 * listeners.
 */
#include "rt/native/StatusEvent.h"

namespace rt {

StatusEvent::StatusEvent(std::string type, bool bubbles, bool cancelable, std::string code, std::string level)
    : Event(std::move(type), bubbles, cancelable), code_(std::move(code)), level_(std::move(level)) {}

// Builds a new event from the constructor's five values, so no other state of this event carries
// over.
std::unique_ptr<Event> StatusEvent::clone() const {
  return std::make_unique<StatusEvent>(type(), bubbles(), cancelable(), code_, level_);
}

std::string StatusEvent::toString() const {
  return formatToString("StatusEvent", "code=\"" + code_ + "\" level=\"" + level_ + "\"");
}

}  // namespace rt
