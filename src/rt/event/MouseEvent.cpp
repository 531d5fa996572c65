/*
 * Builds, copies and prints pointer events, with the payload held in MouseFields.
 */
#include "rt/event/MouseEvent.h"

#include "rt/event/EventFields.h"

namespace rt {

MouseEvent::MouseEvent(std::string type, bool bubbles, bool cancelable) : Event(std::move(type), bubbles, cancelable) {}

// The copy shares the relatedObject pointer; the object itself is not duplicated.
std::unique_ptr<Event> MouseEvent::clone() const { return eventfields::cloneWithFields<MouseEvent, MouseFields>(*this); }

std::string MouseEvent::toString() const {
  using namespace eventfields;
  // std::to_string would print the double 1.5 as 1.500000, so coordinates go through number(),
  // while the integer delta can use it directly.
  return formatToString("MouseEvent", "localX=" + number(localX) + " localY=" + number(localY) +
                                          " stageX=" + number(stageX) + " stageY=" + number(stageY) +
                                          " relatedObject=" + object(relatedObject) + " ctrlKey=" + flag(ctrlKey) +
                                          " altKey=" + flag(altKey) + " shiftKey=" + flag(shiftKey) +
                                          " buttonDown=" + flag(buttonDown) + " delta=" + std::to_string(delta));
}

}  // namespace rt
