/*
 * Pairs a plain payload struct with an event class that inherits it, so code sets the fields
 * directly on the event and clone() copies them as one unit.
 */
#pragma once
// A touch point event: which touch point, whether it is the primary one, where it is.
#include "rt/event/Event.h"

namespace rt {

struct TouchFields {
  int touchPointID = 0;
  bool isPrimaryTouchPoint = false;
  double localX = 0;
  double localY = 0;
  double stageX = 0;
  double stageY = 0;
  // Size and pressure start at 1, not 0, so an event whose sender leaves them unset still
  // describes a contact.
  double sizeX = 1;
  double sizeY = 1;
  double pressure = 1;
  EventDispatcher* relatedObject = nullptr;
  bool ctrlKey = false;
  bool altKey = false;
  bool shiftKey = false;
};

class TouchEvent : public Event, public TouchFields {
 public:
  static constexpr const char* TOUCH_BEGIN = "touchBegin";
  static constexpr const char* TOUCH_END = "touchEnd";
  static constexpr const char* TOUCH_MOVE = "touchMove";
  static constexpr const char* TOUCH_TAP = "touchTap";
  static constexpr const char* TOUCH_OVER = "touchOver";
  static constexpr const char* TOUCH_OUT = "touchOut";
  static constexpr const char* TOUCH_ROLL_OVER = "touchRollOver";
  static constexpr const char* TOUCH_ROLL_OUT = "touchRollOut";

  // cloneWithFields calls this constructor with exactly type, bubbles and cancelable, so that form
  // must stay available.
  explicit TouchEvent(std::string type, bool bubbles = true, bool cancelable = false);

  std::unique_ptr<Event> clone() const override;
  std::string toString() const override;
};

}  // namespace rt
