/*
 * Passes typed text to the stage's focused object only if that is a text field of type "input";
 * otherwise nothing is typed.
 */
#include "rt/text/TextInput.h"

#include "rt/display/Stage.h"
#include "rt/text/TextField.h"

namespace rt {
namespace {
TextField* focusedInput(Stage& stage) {
  auto* field = dynamic_cast<TextField*>(stage.focus());
  return field && field->isInput() ? field : nullptr;
}
}  // namespace

bool deliverTextInput(Stage& stage, std::string_view utf8) {
  TextField* field = focusedInput(stage);
  return field && field->typeText(utf8);
}

}  // namespace rt
