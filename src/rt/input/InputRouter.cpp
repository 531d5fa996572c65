/*
 * Turns window input into display object events. deliver stores the modifier keys, maps the
 * position to the stage and calls the handler for the kind. Each pointer has a Track with its
 * hovered and pressed objects, and press, move and release all update the hover before they send
 * their own event. An EventFamily supplies the event names, so the same steps serve mouse and
 * touch. Keys go through dispatchKey, and focus changes arrive through the hook the constructor
 * sets on the stage.
 */
#include "rt/input/InputRouter.h"

#include <vector>

#include "rt/app/NativeApplication.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/event/FocusEvent.h"
#include "rt/event/KeyboardEvent.h"
#include "rt/event/MouseEvent.h"
#include "rt/event/TouchEvent.h"
#include "rt/input/Multitouch.h"
#include "rt/text/TextField.h"
#include "rt/text/TextInput.h"
#include "rt/text/Utf8.h"

namespace rt {

// The event types of one kind of pointer: the mouse, or a touch point.
struct EventFamily {
  // Selects TouchEvent or MouseEvent in dispatchPointer, and keeps press from changing the focus
  // for touches.
  bool touch;
  const char* down;
  const char* up;
  const char* move;
  // over and out bubble and go to the hovered object alone; rollOver and rollOut do not bubble and
  // are sent separately to each object entered or left.
  const char* over;
  const char* out;
  const char* rollOver;
  const char* rollOut;
  const char* tap;
};

namespace {

constexpr EventFamily kMouse{false,
                             MouseEvent::MOUSE_DOWN,
                             MouseEvent::MOUSE_UP,
                             MouseEvent::MOUSE_MOVE,
                             MouseEvent::MOUSE_OVER,
                             MouseEvent::MOUSE_OUT,
                             MouseEvent::ROLL_OVER,
                             MouseEvent::ROLL_OUT,
                             MouseEvent::CLICK};
constexpr EventFamily kTouch{true,
                             TouchEvent::TOUCH_BEGIN,
                             TouchEvent::TOUCH_END,
                             TouchEvent::TOUCH_MOVE,
                             TouchEvent::TOUCH_OVER,
                             TouchEvent::TOUCH_OUT,
                             TouchEvent::TOUCH_ROLL_OVER,
                             TouchEvent::TOUCH_ROLL_OUT,
                             TouchEvent::TOUCH_TAP};

// The object and its containers, innermost first.
std::vector<std::shared_ptr<DisplayObject>> chainOf(DisplayObject* object) {
  // The chain holds strong references, so its objects outlive listeners that remove them from the
  // display list.
  std::vector<std::shared_ptr<DisplayObject>> chain;
  for (DisplayObject* o = object; o; o = o->parent()) chain.push_back(o->self());
  return chain;
}

bool inChain(const std::vector<std::shared_ptr<DisplayObject>>& chain, const DisplayObject* o) {
  for (const auto& c : chain)
    if (c.get() == o) return true;
  return false;
}

// Clicking gives the keyboard focus to input text fields and tab-enabled objects only.
bool takesFocusOnClick(InteractiveObject& object) {
  if (object.tabEnabled()) return true;
  auto* field = dynamic_cast<TextField*>(&object);
  return field && field->isInput();
}

// Only the first character becomes the charCode: "ab" gives 97, empty text gives 0.
std::uint32_t firstCodePoint(const std::string& text) {
  auto chars = utf8ToCodePoints(text);
  return chars.empty() ? 0 : std::uint32_t(chars[0]);
}

}  // namespace

InputRouter::InputRouter(Stage& stage) : stage_(stage) {
  mouse_.primary = true;
  mouseTouch_.primary = true;
  // The hook captures this router, so the destructor has to clear it.
  stage_.onFocusChange = [this](InteractiveObject* previous, InteractiveObject* next) {
    dispatchFocusChange(previous, next);
  };
}

InputRouter::~InputRouter() { stage_.onFocusChange = nullptr; }

// The down flags of the mouse tracks stay set, so a later pointerUp still ends the simulated
// touch. No click follows, since the pressed object is forgotten. Touches are dropped whole, and
// later moves or ends for their ids are ignored.
void InputRouter::reset() {
  mouse_.hover.reset();
  mouse_.press.reset();
  mouseTouch_.hover.reset();
  mouseTouch_.press.reset();
  touches_.clear();
}

bool InputRouter::overHandCursorObject() const {
  // An object that has since been destroyed counts as not hovered. Walking up the parents lets a
  // child of a hand-cursor object show the hand too.
  auto hovered = mouse_.hover.lock();
  for (DisplayObject* o = hovered.get(); o; o = o->parent())
    if (InteractiveObject* i = o->asInteractive(); i && i->showsHandCursor()) return true;
  return false;
}

void InputRouter::deliver(const InputEvent& e) {
  using K = InputEvent::Kind;
  // Stored before dispatch because the events take their modifier flags from these members.
  // Handlers called directly use the flags of the last delivered event.
  shift_ = e.shift;
  ctrl_ = e.ctrl;
  alt_ = e.alt;
  Point p = stage_.windowToStage(e.x, e.y);
  switch (e.kind) {
    case K::PointerDown: pointerDown(p); break;
    case K::PointerMove: pointerMove(p); break;
    case K::PointerUp: pointerUp(p); break;
    case K::TouchBegin: touchBegin(e.touchId, p); break;
    case K::TouchMove: touchMove(e.touchId, p); break;
    case K::TouchEnd: touchEnd(e.touchId, p); break;
    case K::KeyDown: keyDown(e.keyCode, e.text); break;
    case K::KeyUp: keyUp(e.keyCode, e.text); break;
    case K::TextInput: textInput(e.text); break;
    default: break;
  }
}

// Falls back to the stage, so callers may use the result without a null test.
InteractiveObject* InputRouter::targetAt(const Point& p) {
  InteractiveObject* hit = stage_.hitTarget(p.x, p.y);
  return hit ? hit : &stage_;
}

void InputRouter::dispatchPointer(const EventFamily& family, const char* type, bool bubbles, DisplayObject& target,
                                  DisplayObject* related, const Track& track, const Point& p) {
  Point local = target.globalToLocal(p);
  if (family.touch) {
    TouchEvent e(type, bubbles);
    e.touchPointID = track.id;
    e.isPrimaryTouchPoint = track.primary;
    e.localX = local.x, e.localY = local.y, e.stageX = p.x, e.stageY = p.y;
    e.relatedObject = related;
    e.shiftKey = shift_, e.ctrlKey = ctrl_, e.altKey = alt_;
    target.dispatchEvent(e);
  } else {
    MouseEvent e(type, bubbles);
    e.localX = local.x, e.localY = local.y, e.stageX = p.x, e.stageY = p.y;
    e.relatedObject = related;
    // Taken from the track as it is now, so press sets down before the down event, and release
    // clears it before the up and click events.
    e.buttonDown = track.down;
    e.shiftKey = shift_, e.ctrlKey = ctrl_, e.altKey = alt_;
    target.dispatchEvent(e);
  }
}

// Sends out, then rollOut from the innermost object outwards, then over, then rollOver from the
// outermost inwards. Moving from A to B inside one panel rolls out of A and into B, while the
// panel and the stage hear neither roll event. A null target means the pointer has gone, so only
// the leaving half is sent.
void InputRouter::moveHover(const EventFamily& family, Track& track, InteractiveObject* target, const Point& p) {
  auto previous = track.hover.lock();
  if (previous.get() == target) return;
  // Updated before any listener runs, so a nested call sees the new hover. Both chains are also
  // built before dispatch, so changes to the display list do not alter who is told.
  track.hover = target ? target->self() : nullptr;
  auto oldChain = chainOf(previous.get());
  auto newChain = chainOf(target);
  if (previous) {
    dispatchPointer(family, family.out, true, *previous, target, track, p);
    for (const auto& o : oldChain)
      if (!inChain(newChain, o.get())) dispatchPointer(family, family.rollOut, false, *o, target, track, p);
  }
  if (target) {
    dispatchPointer(family, family.over, true, *target, previous.get(), track, p);
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
      if (!inChain(oldChain, it->get())) dispatchPointer(family, family.rollOver, false, **it, previous.get(), track, p);
  }
}

void InputRouter::press(const EventFamily& family, Track& track, const Point& p) {
  InteractiveObject* target = targetAt(p);
  auto keep = target->self();  // over and out listeners may take it off the list
  moveHover(family, track, target, p);
  track.down = true;
  track.press = target->self();
  // The focus moves before the down event, so down listeners find the new focus. Touches skip this
  // because the primary one also raises a mouse press, which does it.
  if (!family.touch) changeFocusOnPress(target);
  dispatchPointer(family, family.down, true, *target, nullptr, track, p);
}

void InputRouter::move(const EventFamily& family, Track& track, const Point& p) {
  InteractiveObject* target = targetAt(p);
  auto keep = target->self();
  moveHover(family, track, target, p);
  dispatchPointer(family, family.move, true, *target, nullptr, track, p);
}

void InputRouter::release(const EventFamily& family, Track& track, const Point& p) {
  InteractiveObject* target = targetAt(p);
  auto keep = target->self();
  moveHover(family, track, target, p);
  // The pressed object is locked and the track cleared before dispatch, so up listeners find the
  // press already finished. A press on A released over B gives an up on B and no click. An object
  // destroyed in between locks to null, which cannot equal the target.
  auto pressed = track.press.lock();
  bool wasDown = track.down;
  track.down = false;
  track.press.reset();
  dispatchPointer(family, family.up, true, *target, nullptr, track, p);
  if (wasDown && pressed.get() == target) dispatchPointer(family, family.tap, true, *target, nullptr, track, p);
}

void InputRouter::mouseDown(const Point& p) {
  stage_.setPointer(p);
  press(kMouse, mouse_, p);
}

void InputRouter::mouseMove(const Point& p) {
  stage_.setPointer(p);
  // Dragging is updated before move does its hit test, so the test sees the result of the drag.
  Sprite::updateDrag(p.x, p.y);
  move(kMouse, mouse_, p);
}

void InputRouter::mouseUp(const Point& p) {
  stage_.setPointer(p);
  release(kMouse, mouse_, p);
}

void InputRouter::pointerDown(const Point& p) {
  mouseDown(p);
  if (Multitouch::touchEventsEnabled()) press(kTouch, mouseTouch_, p);
}

void InputRouter::pointerMove(const Point& p) {
  mouseMove(p);
  // The mouse is a touch point only while its button is down.
  if (Multitouch::touchEventsEnabled() && mouseTouch_.down) move(kTouch, mouseTouch_, p);
}

void InputRouter::pointerUp(const Point& p) {
  mouseUp(p);
  // Tests the track and not the Multitouch mode, so a touch that was begun is still ended if the
  // mode changed meanwhile. The null hover target then sends out and rollOut, as the point no
  // longer exists.
  if (mouseTouch_.down) {
    release(kTouch, mouseTouch_, p);
    moveHover(kTouch, mouseTouch_, nullptr, p);
  }
}

bool InputRouter::touchPrimaryFree() const {
  if (mouseTouch_.down) return false;
  for (const auto& [id, t] : touches_)
    if (t.primary) return false;
  return true;
}

void InputRouter::touchBegin(int id, const Point& p) {
  if (touches_.count(id)) touchEnd(id, p);  // a lost end: close the old point first
  Track& track = touches_[id];
  track.id = id;
  // The new track is already in the map, but its primary flag is still false, so it does not block
  // itself. With fingers 1 and 2 down, 1 is primary; lifting 1 does not promote 2, but a third
  // finger put down then becomes primary.
  track.primary = touchPrimaryFree();
  if (Multitouch::touchEventsEnabled()) press(kTouch, track, p);
  // Only the primary touch raises mouse events, and they follow its touch events.
  if (track.primary) mouseDown(p);
}

void InputRouter::touchMove(int id, const Point& p) {
  auto found = touches_.find(id);
  // Unknown ids are ignored, such as those of touches forgotten by reset.
  if (found == touches_.end()) return;
  if (Multitouch::touchEventsEnabled()) move(kTouch, found->second, p);
  if (found->second.primary) mouseMove(p);
}

void InputRouter::touchEnd(int id, const Point& p) {
  auto found = touches_.find(id);
  if (found == touches_.end()) return;
  // Copied and erased before dispatch, so a listener that changes touches_ cannot invalidate the
  // track in use, and the id is free again.
  Track track = found->second;
  touches_.erase(found);
  if (Multitouch::touchEventsEnabled()) {
    release(kTouch, track, p);
    moveHover(kTouch, track, nullptr, p);  // the point is gone: out of whatever it was over
  }
  if (track.primary) mouseUp(p);
}

void InputRouter::changeFocusOnPress(InteractiveObject* target) {
  InteractiveObject* current = stage_.focus();
  // Pressing something that does not take focus gives null, which clears the focus unless a
  // listener prevents it.
  InteractiveObject* next = takesFocusOnClick(*target) ? target : nullptr;
  if (next == current) return;
  // Sent from the object that has the focus, or from the stage when none has. relatedObject is the
  // pressed object even when it will not take the focus.
  FocusEvent change(FocusEvent::MOUSE_FOCUS_CHANGE, true, true);
  change.relatedObject = target;
  change.shiftKey = shift_;
  (current ? static_cast<EventDispatcher&>(*current) : stage_).dispatchEvent(change);
  if (!change.isDefaultPrevented()) stage_.setFocus(next);
}

// Runs when the stage calls its focus hook. The loser hears first, each side names the other as
// relatedObject, and a null side is skipped.
void InputRouter::dispatchFocusChange(InteractiveObject* previous, InteractiveObject* next) {
  if (previous) {
    FocusEvent out(FocusEvent::FOCUS_OUT);
    out.relatedObject = next;
    previous->dispatchEvent(out);
  }
  if (next) {
    FocusEvent in(FocusEvent::FOCUS_IN);
    in.relatedObject = previous;
    next->dispatchEvent(in);
  }
}

void InputRouter::dispatchKey(const char* type, std::uint32_t keyCode, const std::string& text, bool& cancelled) {
  bool down = std::string_view(type) == KeyboardEvent::KEY_DOWN;
  KeyboardEvent stageEvent(type, true, down);
  stageEvent.keyCode = keyCode;
  stageEvent.charCode = firstCodePoint(text);
  stageEvent.shiftKey = shift_, stageEvent.ctrlKey = ctrl_, stageEvent.altKey = alt_;
  KeyboardEvent appEvent(type, true, down);
  // Copies just the key fields; the application event keeps its own dispatch state.
  static_cast<KeyboardFields&>(appEvent) = stageEvent;

  InteractiveObject* focus = stage_.focus();
  // Keeps the focused object alive if a key listener removes it.
  std::shared_ptr<DisplayObject> keep = focus ? focus->self() : nullptr;
  (focus ? static_cast<EventDispatcher&>(*focus) : stage_).dispatchEvent(stageEvent);
  // The application object hears the key after the stage, with the stage's cancel already on it.
  if (stageEvent.isDefaultPrevented()) appEvent.preventDefault();
  NativeApplication::nativeApplication().dispatchEvent(appEvent);
  // Read from the application event, so a cancel by either the display list or the application
  // counts.
  cancelled = appEvent.isDefaultPrevented();
}

bool InputRouter::keyDown(std::uint32_t keyCode, const std::string& text) {
  bool cancelled = false;
  dispatchKey(KeyboardEvent::KEY_DOWN, keyCode, text, cancelled);
  // Back returns here and never types text.
  if (keyCode == Keyboard::BACK) {
    if (!cancelled) NativeApplication::nativeApplication().exit(0);
    return cancelled;
  }
  // Shortcuts do not type: Ctrl+C arriving with the text "c" inserts nothing.
  if (!text.empty() && !ctrl_ && !alt_) textInput(text);
  return cancelled;
}

void InputRouter::keyUp(std::uint32_t keyCode, const std::string& text) {
  bool cancelled = false;
  dispatchKey(KeyboardEvent::KEY_UP, keyCode, text, cancelled);
}

void InputRouter::textInput(const std::string& text) { deliverTextInput(stage_, text); }

}  // namespace rt
