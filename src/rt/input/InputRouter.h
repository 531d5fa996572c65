#pragma once
// Routes pointer, touch and key input to the display objects of one stage. The object under a
// point (the stage's hit test; the stage itself over empty space) gets the down, move and up
// events; a click (touch: tap) follows an up on the object that got the down. Moving onto
// another object raises out/over on the two objects and rollOut/rollOver on each object that
// the pointer left or entered, the common ancestors excepted. Key events go to the focused
// object (else the stage) and then to the application object with the same cancel state; an
// uncancelled Back key asks the application to exit.
#include <map>
#include <memory>
#include <string>

#include "rt/geom/Point.h"
#include "rt/input/InputEvent.h"

namespace rt {

class DisplayObject;
class InteractiveObject;
class Stage;
struct EventFamily;

class InputRouter {
 public:
  explicit InputRouter(Stage& stage);
  ~InputRouter();
  InputRouter(const InputRouter&) = delete;
  InputRouter& operator=(const InputRouter&) = delete;

  // Pointer, touch, key and text events (window pixels); other kinds are not the stage's.
  void deliver(const InputEvent& event);

  // Stage coordinates. The mouse also raises touch point 0 under Multitouch "touchPoint".
  void pointerDown(const Point& stagePoint);
  void pointerMove(const Point& stagePoint);
  void pointerUp(const Point& stagePoint);
  void touchBegin(int id, const Point& stagePoint);
  void touchMove(int id, const Point& stagePoint);
  void touchEnd(int id, const Point& stagePoint);
  // Returns whether the key's default action was cancelled.
  bool keyDown(std::uint32_t keyCode, const std::string& text);
  void keyUp(std::uint32_t keyCode, const std::string& text);
  // Typed text for the focused input text field.
  void textInput(const std::string& text);

  // Forgets every pressed and hovered object (the stage's content was replaced).
  void reset();
  // Whether the mouse is over an object that shows the hand cursor (a button-mode sprite).
  bool overHandCursorObject() const;

 private:
  struct Track {
    std::weak_ptr<DisplayObject> hover;
    std::weak_ptr<DisplayObject> press;
    bool down = false;
    bool primary = false;
    int id = 0;
  };

  // Mouse events alone (the primary touch point raises these too).
  void mouseDown(const Point& p);
  void mouseMove(const Point& p);
  void mouseUp(const Point& p);
  InteractiveObject* targetAt(const Point& stagePoint);
  void moveHover(const EventFamily& family, Track& track, InteractiveObject* target, const Point& p);
  void dispatchPointer(const EventFamily& family, const char* type, bool bubbles, DisplayObject& target,
                       DisplayObject* related, const Track& track, const Point& p);
  void press(const EventFamily& family, Track& track, const Point& p);
  void move(const EventFamily& family, Track& track, const Point& p);
  void release(const EventFamily& family, Track& track, const Point& p);
  void changeFocusOnPress(InteractiveObject* target);
  void dispatchFocusChange(InteractiveObject* previous, InteractiveObject* next);
  void dispatchKey(const char* type, std::uint32_t keyCode, const std::string& text, bool& cancelled);
  bool touchPrimaryFree() const;

  Stage& stage_;
  Track mouse_;
  Track mouseTouch_;  // touch point 0 raised by the mouse
  std::map<int, Track> touches_;
  bool shift_ = false, ctrl_ = false, alt_ = false;
};

}  // namespace rt
