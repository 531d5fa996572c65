#pragma once
// SDL key codes to the runtime's key codes (the classic ones: letters 65-90, digits 48-57,
// arrows 37-40, F1 112 ...). Escape is the device Back key on the desktop.
#include <SDL2/SDL_keycode.h>

#include <cstdint>

namespace rt {

// 0 for keys the runtime has no code for.
std::uint32_t keyCodeFromSdl(SDL_Keycode key);

}  // namespace rt
