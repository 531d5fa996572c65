/*
 * Turns an SDL key code into the runtime's numeric code in one stateless call. Ranges without gaps
 * in both numberings are handled first by adding an offset; the remaining keys go through a
 * switch, where several physical keys may share one result. A key that matches neither gives 0.
 */
#include "rt/backend/sdl/SdlKeys.h"

#include "rt/event/KeyboardEvent.h"

namespace rt {

std::uint32_t keyCodeFromSdl(SDL_Keycode key) {
  // SDL uses the lowercase character for a letter key, while the result is the capital's code:
  // SDLK_c gives 'A' + 2, which is 67.
  if (key >= SDLK_a && key <= SDLK_z) return std::uint32_t('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return std::uint32_t('0' + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + std::uint32_t(key - SDLK_F1);
  // SDL places keypad 0 after keypad 9, so it has its own case below; keypad 5 gives 97 + 4 = 101.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 97 + std::uint32_t(key - SDLK_KP_1);
  switch (key) {
    case SDLK_ESCAPE: return Keyboard::BACK;
    case SDLK_AC_BACK: return Keyboard::BACK;
    case SDLK_MENU: return Keyboard::MENU;
    case SDLK_BACKSPACE: return Keyboard::BACKSPACE;
    case SDLK_TAB: return Keyboard::TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Keyboard::ENTER;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Keyboard::SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Keyboard::CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return 18;
    case SDLK_PAUSE: return 19;
    case SDLK_CAPSLOCK: return 20;
    case SDLK_SPACE: return Keyboard::SPACE;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_END: return 35;
    case SDLK_HOME: return 36;
    case SDLK_LEFT: return Keyboard::LEFT;
    case SDLK_UP: return Keyboard::UP;
    case SDLK_RIGHT: return Keyboard::RIGHT;
    case SDLK_DOWN: return Keyboard::DOWN;
    case SDLK_INSERT: return 45;
    case SDLK_DELETE: return Keyboard::DELETE;
    case SDLK_KP_0: return 96;
    case SDLK_SEMICOLON: return 186;
    case SDLK_EQUALS: return 187;
    case SDLK_COMMA: return 188;
    case SDLK_MINUS: return 189;
    case SDLK_PERIOD: return 190;
    case SDLK_SLASH: return 191;
    case SDLK_BACKQUOTE: return 192;
    case SDLK_LEFTBRACKET: return 219;
    case SDLK_BACKSLASH: return 220;
    case SDLK_RIGHTBRACKET: return 221;
    case SDLK_QUOTE: return 222;
    default: return 0;
  }
}

}  // namespace rt
