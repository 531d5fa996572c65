/*
 * Carries invocation arguments, which clone() passes through the constructor because they are
 * private and have no setter.
 */
#include "rt/event/InvokeEvent.h"

namespace rt {

InvokeEvent::InvokeEvent(std::string type, bool bubbles, bool cancelable, Args arguments)
    : Event(std::move(type), bubbles, cancelable), arguments_(std::move(arguments)) {}

std::unique_ptr<Event> InvokeEvent::clone() const {
  return std::make_unique<InvokeEvent>(type(), bubbles(), cancelable(), arguments_);
}

std::string InvokeEvent::toString() const {
  // Prints only the count: three arguments give arguments=3.
  return formatToString("InvokeEvent", "arguments=" + std::to_string(arguments_.size()));
}

}  // namespace rt
