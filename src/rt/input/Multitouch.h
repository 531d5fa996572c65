#pragma once
// How touches reach the program. "touchPoint": every touch point raises touch events and the
// primary one also raises mouse events; "none" and "gesture" (no gestures are recognised): the
// primary touch point raises mouse events only. With "touchPoint" the desktop mouse also raises
// touch events as touch point 0.
#include <string>

namespace rt {

class Multitouch {
 public:
  static constexpr const char* NONE = "none";
  static constexpr const char* TOUCH_POINT = "touchPoint";
  static constexpr const char* GESTURE = "gesture";

  static const std::string& inputMode();
  // ArgumentError #2008 for any other mode.
  static void setInputMode(const std::string& mode);
  static bool touchEventsEnabled() { return inputMode() == TOUCH_POINT; }

  static bool supportsTouchEvents() { return true; }
  static bool supportsGestureEvents() { return false; }
  static int maxTouchPoints() { return 10; }
};

}  // namespace rt
