/*
 * Builds, copies and prints key events, with the payload held in KeyboardFields.
 */
#include "rt/event/KeyboardEvent.h"

#include "rt/event/EventFields.h"

namespace rt {

KeyboardEvent::KeyboardEvent(std::string type, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable) {}

std::unique_ptr<Event> KeyboardEvent::clone() const {
  // Assigns the whole KeyboardFields base, so a field added there is cloned without a change here,
  // while toString() must be extended by hand.
  return eventfields::cloneWithFields<KeyboardEvent, KeyboardFields>(*this);
}

std::string KeyboardEvent::toString() const {
  using namespace eventfields;
  return formatToString("KeyboardEvent", "charCode=" + std::to_string(charCode) + " keyCode=" + std::to_string(keyCode) +
                                             " keyLocation=" + std::to_string(keyLocation) + " ctrlKey=" + flag(ctrlKey) +
                                             " altKey=" + flag(altKey) + " shiftKey=" + flag(shiftKey));
}

}  // namespace rt
