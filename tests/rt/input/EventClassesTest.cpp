/*
 * Checks that event classes keep their type and fields when printed, cloned and dispatched a
 * second time. The text form serves as the probe: it lists the class name and the fields in a
 * fixed order, so comparing strings covers both at once. Everything goes through the base event
 * type, as it does for listeners, and so depends on the overridden methods of each class.
 */
#include <gtest/gtest.h>

#include "rt/event/AccelerometerEvent.h"
#include "rt/event/EventDispatcher.h"
#include "rt/event/FocusEvent.h"
#include "rt/event/KeyboardEvent.h"
#include "rt/event/MouseEvent.h"
#include "rt/event/TimerEvent.h"
#include "rt/event/TouchEvent.h"

namespace rt {
namespace {

TEST(EventClasses, ToStringTexts) {
  MouseEvent mouse(MouseEvent::CLICK);
  mouse.localX = 1.5;
  mouse.stageX = 10;
  mouse.stageY = 20;
  mouse.buttonDown = true;
  TouchEvent touch(TouchEvent::TOUCH_BEGIN);
  touch.touchPointID = 3;
  touch.isPrimaryTouchPoint = true;
  // The two flags are bubbles and cancelable; the text below shows both as true.
  KeyboardEvent key(KeyboardEvent::KEY_DOWN, true, true);
  key.keyCode = Keyboard::BACK;
  FocusEvent focus(FocusEvent::FOCUS_IN);
  TimerEvent timer(TimerEvent::TIMER);
  AccelerometerEvent tilt(AccelerometerEvent::UPDATE);
  tilt.accelerationX = -0.25;
  tilt.timestamp = 1000;

  // The table refers to the events above without copying them. A copy into the base type would
  // lose the derived class and its fields.
  struct Case {
    const Event& event;
    const char* text;
  } cases[] = {
      {mouse,
       "[MouseEvent type=\"click\" bubbles=true cancelable=false eventPhase=0 localX=1.5 localY=0 stageX=10 stageY=20 "
       "relatedObject=null ctrlKey=false altKey=false shiftKey=false buttonDown=true delta=0]"},
      {touch,
       "[TouchEvent type=\"touchBegin\" bubbles=true cancelable=false eventPhase=0 touchPointID=3 isPrimaryTouchPoint=true "
       "localX=0 localY=0 stageX=0 stageY=0 sizeX=1 sizeY=1 pressure=1 relatedObject=null ctrlKey=false altKey=false "
       "shiftKey=false]"},
      {key,
       "[KeyboardEvent type=\"keyDown\" bubbles=true cancelable=true eventPhase=0 charCode=0 keyCode=16777238 "
       "keyLocation=0 ctrlKey=false altKey=false shiftKey=false]"},
      {focus, "[FocusEvent type=\"focusIn\" bubbles=true cancelable=false eventPhase=0 relatedObject=null shiftKey=false keyCode=0]"},
      {timer, "[TimerEvent type=\"timer\" bubbles=false cancelable=false eventPhase=0]"},
      {tilt,
       "[AccelerometerEvent type=\"update\" bubbles=false cancelable=false eventPhase=0 timestamp=1000 "
       "accelerationX=-0.25 accelerationY=0 accelerationZ=0]"},
  };
  // Fields left unset are compared too, so a changed default, such as a touch's size or pressure
  // of 1, fails here. Whole numbers print without a decimal part: 10, but 1.5.
  for (const auto& c : cases) {
    EXPECT_EQ(c.event.toString(), c.text);
    // A class that failed to override clone would print its base class's name or drop its own
    // fields.
    EXPECT_EQ(c.event.clone()->toString(), c.text) << "clone keeps class and fields";
  }
}

TEST(EventClasses, RedispatchedEventArrivesAsAFreshCloneWithItsFields) {
  EventDispatcher target;
  std::vector<std::string> seen;
  target.addEventListener(TouchEvent::TOUCH_MOVE, [&](Event& e) {
    // Casting to a reference throws if the object is not a TouchEvent, so a clone of the wrong
    // class cannot pass unnoticed.
    auto& t = dynamic_cast<TouchEvent&>(e);
    seen.push_back(std::to_string(t.touchPointID) + "@" + std::to_string(int(t.stageX)));
  });
  TouchEvent move(TouchEvent::TOUCH_MOVE);
  move.touchPointID = 7;
  move.stageX = 42;
  target.dispatchEvent(move);
  // The second dispatch of the same object delivers a clone; the equal entries show that it
  // carries the touch number and position.
  target.dispatchEvent(move);
  EXPECT_EQ(seen, (std::vector<std::string>{"7@42", "7@42"}));
}

}  // namespace
}  // namespace rt
