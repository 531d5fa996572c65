#pragma once
// The level editor's slot grid over the title menu: a button for each editor slot that fits the
// stage, never more than the save keeps, showing its mission's scenery, clouds and time of day.
// A press opens the slot in the editor; a press on an empty one opens the lowest free slot.
#include <memory>
#include <string>

#include "rt/display/Sprite.h"

#include "rt/value/Value.h"

namespace rt {
class Event;
class TextField;
}  // namespace rt

namespace skyrend {

class GameRoot;

// A slot's button: the frame picture behind the slot picture; LEVEL is the slot number.
class EditorSlotButton : public rt::Sprite {
 public:
  std::string className() const override { return "EDITOR_SLOT_BUTTON"; }
  int LEVEL = 0;
};

inline constexpr const char* kSlotGridName = "TITLE_EDITOR";

// A slot without objects: no table, or the header alone.
bool isEmptyEditorSlot(GameRoot& g, int slot);
// The label a slot's picture carries: scenery and time of day with the weather of a filled
// slot's header, "EMPTY SLOT" without one.
std::shared_ptr<rt::TextField> editorSlotLabel(const rt::List& header);
// The slot's button; a header-only table is cleared from memory on the way.
std::shared_ptr<EditorSlotButton> TITLE_EDITOR_BUTTON(GameRoot& g, int slot);
void EDITORBUTTON_CLICK(GameRoot& g, rt::Event& event);
void EDITORBUTTON_ROO(GameRoot& g, rt::Event& event);
void EDITORBUTTON_ROU(GameRoot& g, rt::Event& event);

}  // namespace skyrend
