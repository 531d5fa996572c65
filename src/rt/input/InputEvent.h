#pragma once
// One piece of user input as the backends and the input script report it, before routing.
// Positions are window pixels; the router maps them onto the stage.
#include <cstdint>
#include <string>

namespace rt {

struct InputEvent {
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    TouchBegin,
    TouchMove,
    TouchEnd,
    KeyDown,
    KeyUp,
    TextInput,  // typed text without a key code (input methods)
    Tilt,       // accelerometer x reading in g
    Deactivate,
    Activate,
    Resize,
    WindowClose,  // the user closed the window
    DeviceStatus,  // a native side's status event: extension, statusCode, text (the level)
  };

  Kind kind = Kind::PointerMove;
  double x = 0, y = 0;      // pointer and touch position; tilt: x in g
  int touchId = 0;          // touch events
  std::uint32_t keyCode = 0;
  std::string text{};       // key events: the typed character(s), UTF-8; may be empty
  bool shift = false, ctrl = false, alt = false;
  int width = 0, height = 0;  // resize
  std::string extension{}, statusCode{};  // device status
};

}  // namespace rt
