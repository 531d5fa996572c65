/*
 * Builds, copies and prints focus events, with the payload held in FocusFields.
 */
#include "rt/event/FocusEvent.h"

#include "rt/event/EventFields.h"

namespace rt {

FocusEvent::FocusEvent(std::string type, bool bubbles, bool cancelable) : Event(std::move(type), bubbles, cancelable) {}

std::unique_ptr<Event> FocusEvent::clone() const { return eventfields::cloneWithFields<FocusEvent, FocusFields>(*this); }

std::string FocusEvent::toString() const {
  using namespace eventfields;
  // object() calls className() through the raw pointer, so relatedObject must be null or still
  // alive here.
  return formatToString("FocusEvent", "relatedObject=" + object(relatedObject) + " shiftKey=" + flag(shiftKey) +
                                          " keyCode=" + std::to_string(keyCode));
}

}  // namespace rt
