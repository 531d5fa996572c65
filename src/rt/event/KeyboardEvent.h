#pragma once
// A key event: the key code, the character it typed (0 for none) and the modifier keys.
#include <cstdint>

#include "rt/event/Event.h"

namespace rt {

struct KeyboardFields {
  std::uint32_t charCode = 0;
  std::uint32_t keyCode = 0;
  std::uint32_t keyLocation = 0;
  bool ctrlKey = false;
  bool altKey = false;
  bool shiftKey = false;
};

class KeyboardEvent : public Event, public KeyboardFields {
 public:
  static constexpr const char* KEY_DOWN = "keyDown";
  static constexpr const char* KEY_UP = "keyUp";

  explicit KeyboardEvent(std::string type, bool bubbles = true, bool cancelable = false);

  std::unique_ptr<Event> clone() const override;
  std::string toString() const override;
};

// Key codes the runtime itself acts on.
namespace Keyboard {
constexpr std::uint32_t BACK = 16777238;
constexpr std::uint32_t MENU = 16777234;
constexpr std::uint32_t SEARCH = 16777247;
constexpr std::uint32_t BACKSPACE = 8;
constexpr std::uint32_t TAB = 9;
constexpr std::uint32_t ENTER = 13;
constexpr std::uint32_t SHIFT = 16;
constexpr std::uint32_t CONTROL = 17;
constexpr std::uint32_t ESCAPE = 27;
constexpr std::uint32_t SPACE = 32;
constexpr std::uint32_t LEFT = 37;
constexpr std::uint32_t UP = 38;
constexpr std::uint32_t RIGHT = 39;
constexpr std::uint32_t DOWN = 40;
constexpr std::uint32_t DELETE = 46;
}  // namespace Keyboard

}  // namespace rt
