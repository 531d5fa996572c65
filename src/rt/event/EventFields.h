#pragma once
// Shared pieces of the event classes: the classic toString() texts and clone().
#include <memory>
#include <string>

#include "rt/event/Event.h"

namespace rt {

class EventDispatcher;

namespace eventfields {

std::string flag(bool b);
std::string number(double d);
// "null" or "[object ClassName]".
std::string object(const EventDispatcher* o);

// A fresh, undispatched copy of an event class E whose payload lives in its base struct Fields.
template <class E, class Fields>
std::unique_ptr<Event> cloneWithFields(const E& event) {
  auto copy = std::make_unique<E>(event.type(), event.bubbles(), event.cancelable());
  static_cast<Fields&>(*copy) = static_cast<const Fields&>(event);
  return copy;
}

}  // namespace eventfields
}  // namespace rt
