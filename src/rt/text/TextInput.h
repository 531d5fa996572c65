#pragma once
// How the shell hands the user's typing to the stage's focused input field: typed text through
// deliverTextInput; editing keys need nothing extra, the field acts on the key-down events the
// input router sends to the focused object.
#include <cstdint>
#include <string_view>

namespace rt {

class Stage;

// Key codes of the editing keys beyond rt::Keyboard's.
namespace EditKey {
constexpr std::uint32_t END = 35;
constexpr std::uint32_t HOME = 36;
}  // namespace EditKey

// False when no input field has the focus.
bool deliverTextInput(Stage& stage, std::string_view utf8);

}  // namespace rt
