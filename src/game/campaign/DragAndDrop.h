#pragma once
// Dragging display objects with the pointer, with inertia: the press on a draggable, the
// stage-wide move and release handlers, and each draggable's per-frame step. SET_DRAG_AND_DROP
// (game/Routines.h) makes an object draggable; the arithmetic is game/campaign/DragMotion.h.
namespace rt {
class DisplayObject;
class MouseEvent;
}  // namespace rt

namespace skyrend {

class GameRoot;

// A press on the draggable: the move counter starts again, the editor's press mode acts on an
// aircraft, anything else is anchored at the pointer and, when nothing is dragged yet, dragged.
void DRAG_AND_DROP_START(GameRoot& g, rt::DisplayObject& object);
// Every pointer move anywhere: follows or flings DRAG_OBJECT and counts the move.
void DRAG_AND_DROP(GameRoot& g, rt::MouseEvent& event);
// Every release anywhere: the drag ends, the released object glides on.
void DRAG_AND_DROP_STOP(GameRoot& g);
// One frame of a draggable: scroll or glide, grid, the editor's view, locks, limits.
void DRAG_AND_DROP_MOVE(GameRoot& g, rt::DisplayObject& object);
// Anchors the object at the pointer.
void DRAG_AND_DROP_SET_POINT(rt::DisplayObject& object);

}  // namespace skyrend
