#pragma once
// A pointer event: where it happened on the stage and relative to its target, the buttons
// and modifier keys, the wheel delta, and the object left or entered for over/out events.
#include "rt/event/Event.h"

namespace rt {

struct MouseFields {
  double localX = 0;
  double localY = 0;
  double stageX = 0;
  double stageY = 0;
  EventDispatcher* relatedObject = nullptr;
  bool ctrlKey = false;
  bool altKey = false;
  bool shiftKey = false;
  bool buttonDown = false;
  int delta = 0;
};

class MouseEvent : public Event, public MouseFields {
 public:
  static constexpr const char* CLICK = "click";
  static constexpr const char* DOUBLE_CLICK = "doubleClick";
  static constexpr const char* MOUSE_DOWN = "mouseDown";
  static constexpr const char* MOUSE_UP = "mouseUp";
  static constexpr const char* MOUSE_MOVE = "mouseMove";
  static constexpr const char* MOUSE_OVER = "mouseOver";
  static constexpr const char* MOUSE_OUT = "mouseOut";
  static constexpr const char* MOUSE_WHEEL = "mouseWheel";
  static constexpr const char* ROLL_OVER = "rollOver";
  static constexpr const char* ROLL_OUT = "rollOut";

  explicit MouseEvent(std::string type, bool bubbles = true, bool cancelable = false);

  std::unique_ptr<Event> clone() const override;
  std::string toString() const override;
};

}  // namespace rt
