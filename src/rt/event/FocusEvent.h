#pragma once
// Focus moving between interactive objects; relatedObject is the other side of the move.
#include <cstdint>

#include "rt/event/Event.h"

namespace rt {

struct FocusFields {
  EventDispatcher* relatedObject = nullptr;
  bool shiftKey = false;
  std::uint32_t keyCode = 0;
};

class FocusEvent : public Event, public FocusFields {
 public:
  static constexpr const char* FOCUS_IN = "focusIn";
  static constexpr const char* FOCUS_OUT = "focusOut";
  static constexpr const char* MOUSE_FOCUS_CHANGE = "mouseFocusChange";
  static constexpr const char* KEY_FOCUS_CHANGE = "keyFocusChange";

  explicit FocusEvent(std::string type, bool bubbles = true, bool cancelable = false);

  std::unique_ptr<Event> clone() const override;
  std::string toString() const override;
};

}  // namespace rt
