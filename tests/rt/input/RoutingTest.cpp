/*
 * Feeds pointer, touch and key input into a Harness and compares the events that display objects
 * receive with exact lists, order included. A test gives its input, calls step() and then looks at
 * the result. The fixture's tests share one layout of sprites whose listeners write to a log, and
 * they empty that log before the part they measure. The input mode and the application object are
 * shared by the whole process, so what a test changes there has to be put back before the next
 * one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rt/app/Harness.h"
#include "rt/app/NativeApplication.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/event/FocusEvent.h"
#include "rt/event/KeyboardEvent.h"
#include "rt/event/MouseEvent.h"
#include "rt/event/TouchEvent.h"
#include "rt/input/Multitouch.h"
#include "rt/text/TextField.h"

namespace rt {
namespace {

using K = InputEvent::Kind;

// The rectangle starts at the local origin, so x and y place its top left corner in the parent.
// With w and h of 0, as for panel, the sprite has no area of its own and can be reached only
// through its children.
std::shared_ptr<Sprite> box(const std::string& name, double x, double y, double w, double h) {
  auto s = std::make_shared<Sprite>();
  s->setName(name);
  s->graphics().beginFill(0x336699);
  s->graphics().drawRect(0, 0, w, h);
  s->graphics().endFill();
  s->setX(x);
  s->setY(y);
  return s;
}

// A stage with a panel (at 100,100) holding buttons a (0..100) and b (200..300), and c
// outside the panel. Every pointer and touch event on them is written down as
// "type@name" (touch events: "type#id@name", with "*" for the primary point).
class RoutingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The mode is static, so it is set before anything else and does not depend on the test that
    // ran before.
    Multitouch::setInputMode(Multitouch::GESTURE);
    // In stage coordinates a covers 100..200 by 100..200, b covers 300..400 by 100..200 and c
    // covers 600..700 by 400..500. So (150,150) hits a, (350,150) hits b, (650,450) hits c, while
    // (900,50) and (500,500) hit nothing but the stage.
    panel = box("panel", 100, 100, 0, 0);
    a = box("a", 0, 0, 100, 100);
    b = box("b", 200, 0, 100, 100);
    c = box("c", 600, 400, 100, 100);
    panel->addChild(a);
    panel->addChild(b);
    h.stage().addChild(panel);
    h.stage().addChild(c);
    // Each object gets listeners that carry its own pointer, which tells record() where the event
    // was heard. Raw pointers are enough because the fixture's members own the sprites and the
    // stage for the whole test.
    for (DisplayObject* o : std::initializer_list<DisplayObject*>{&h.stage(), panel.get(), a.get(), b.get(), c.get()})
      for (const char* type : kTypes) o->addEventListener(type, [this, o](Event& e) { record(e, *o); });
  }
  void TearDown() override { Multitouch::setInputMode(Multitouch::GESTURE); }

  // Only what reaches its own target is written down, once, not each bubbling step.
  void record(Event& e, DisplayObject& at) {
    // Without this check a click on a would be logged again by the listeners of panel and stage as
    // it bubbles. Roll events at panel still pass, since they are sent to panel itself.
    if (e.eventPhase() != Event::Phase::AtTarget) return;
    std::string entry = e.type();
    // One listener serves mouse and touch types, so the cast decides whether there is a point to
    // write. Primary point 5 beginning on a gives "touchBegin#5*@a", and point 6 on b gives
    // "touchBegin#6@b".
    if (auto* t = dynamic_cast<TouchEvent*>(&e)) entry += "#" + std::to_string(t->touchPointID) + (t->isPrimaryTouchPoint ? "*" : "");
    // The sprites all got a name from box(), so an empty name can only be the stage.
    entry += "@" + (at.name().empty() ? std::string("stage") : at.name());
    log.push_back(entry);
  }
  // Hands over the log and leaves it empty, so a call returns just what came in since the call
  // before.
  std::vector<std::string> take() { return std::exchange(log, {}); }

  // Plain moves are not listened for, so moving the pointer shows up only through over, out and
  // roll events.
  static constexpr const char* kTypes[] = {
      MouseEvent::MOUSE_DOWN,      MouseEvent::MOUSE_UP,       MouseEvent::CLICK,          MouseEvent::MOUSE_OVER,
      MouseEvent::MOUSE_OUT,       MouseEvent::ROLL_OVER,      MouseEvent::ROLL_OUT,       TouchEvent::TOUCH_BEGIN,
      TouchEvent::TOUCH_END,       TouchEvent::TOUCH_TAP,      TouchEvent::TOUCH_ROLL_OVER, TouchEvent::TOUCH_ROLL_OUT,
  };

  Harness h;
  std::shared_ptr<Sprite> panel, a, b, c;
  std::vector<std::string> log;
};

TEST_F(RoutingTest, ClickOnlyWhenDownAndUpHitTheSameTarget) {
  // The third case shows that only the two ends count: the pointer is over b in between, yet a
  // still gets its click. The fourth really starts without a button held, because the cases before
  // it end with an up.
  struct Case {
    const char* name;
    std::vector<std::pair<K, Point>> steps;
    bool clicked;
  } cases[] = {
      {"down and up on a", {{K::PointerDown, {150, 150}}, {K::PointerUp, {160, 160}}}, true},
      {"down on a, up on b", {{K::PointerDown, {150, 150}}, {K::PointerUp, {350, 150}}}, false},
      {"down on a, away and back", {{K::PointerDown, {150, 150}}, {K::PointerMove, {350, 150}}, {K::PointerUp, {150, 150}}}, true},
      {"up without a down", {{K::PointerUp, {150, 150}}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    h.pointerMove(900, 50);  // start from empty stage
    h.step();
    // Drops the out and over events that the move to the empty stage may have caused.
    take();
    for (auto [kind, p] : c.steps) h.feed({.kind = kind, .x = p.x, .y = p.y});
    h.step();
    auto events = take();
    bool clicked = std::find(events.begin(), events.end(), "click@a") != events.end();
    EXPECT_EQ(clicked, c.clicked);
    // Looking for "click@a" alone would miss a click sent elsewhere. Counting entries that begin
    // with "click" also proves that pressing a and releasing on b clicks neither of them, nor
    // panel.
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](auto& e) { return e.rfind("click", 0) == 0; }),
              c.clicked ? 1 : 0);
  }
}

TEST_F(RoutingTest, RollOverAndOutSkipCommonAncestors) {
  h.pointerMove(900, 50);
  h.step();
  take();
  h.pointerMove(150, 150);  // stage -> a: enters panel and a
  h.pointerMove(350, 150);  // a -> b: panel stays
  h.pointerMove(650, 450);  // b -> c: leaves panel
  h.step();
  // All three moves are handled in one step without being merged. Entering runs from the outside
  // in (panel, then a), leaving from the inside out (b, then panel). Between a and b the panel is
  // a common ancestor and gets no roll event, and the stage gets none at all because it contains
  // all the targets.
  EXPECT_EQ(take(), (std::vector<std::string>{
                        "mouseOut@stage", "mouseOver@a", "rollOver@panel", "rollOver@a",  //
                        "mouseOut@a", "rollOut@a", "mouseOver@b", "rollOver@b",          //
                        "mouseOut@b", "rollOut@b", "rollOut@panel", "mouseOver@c", "rollOver@c"}));
}

TEST_F(RoutingTest, SeveralTouchPointsEachWithTheirOwnTarget) {
  Multitouch::setInputMode(Multitouch::TOUCH_POINT);
  h.touch(K::TouchBegin, 5, 150, 150);  // primary: also the mouse
  h.touch(K::TouchBegin, 6, 350, 150);
  h.touch(K::TouchEnd, 5, 150, 150);
  h.touch(K::TouchEnd, 6, 650, 450);  // ended elsewhere: no tap
  h.step();
  auto events = take();
  // The mouse events of the primary point are dropped except for its click, which shows that the
  // mouse part ran and that it comes after the tap. rfind with position 0 is a test for a prefix.
  std::vector<std::string> touches;
  for (auto& e : events)
    if (e.rfind("touchBegin", 0) == 0 || e.rfind("touchEnd", 0) == 0 || e.rfind("touchTap", 0) == 0 ||
        e.rfind("click", 0) == 0)
      touches.push_back(e);
  // The end of point 6 goes to c, the object under it at that moment, not to b where it began.
  EXPECT_EQ(touches, (std::vector<std::string>{"touchBegin#5*@a", "touchBegin#6@b", "touchEnd#5*@a", "touchTap#5*@a",
                                               "click@a", "touchEnd#6@c"}));
}

TEST_F(RoutingTest, MouseRaisesTouchPointZeroOnlyInTouchPointMode) {
  struct Case {
    const char* mode;
    std::vector<std::string> expected;
  } cases[] = {
      {Multitouch::TOUCH_POINT, {"mouseDown@a", "touchBegin#0*@a", "mouseUp@a", "click@a", "touchEnd#0*@a", "touchTap#0*@a"}},
      {Multitouch::GESTURE, {"mouseDown@a", "mouseUp@a", "click@a"}},
      {Multitouch::NONE, {"mouseDown@a", "mouseUp@a", "click@a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    Multitouch::setInputMode(c.mode);
    // Brings the pointer onto a beforehand, so that the events of getting there are thrown away by
    // take() and the press starts from the same place in all three modes.
    h.pointerMove(150, 150);
    h.step();
    take();
    h.pointerDown(150, 150);
    h.pointerUp(150, 150);
    h.step();
    // Over, out and roll events are left out, since a touch point that comes and goes with the
    // button may bring its own. The search is case sensitive, so the "ou" in "mouse" and "touch"
    // does not match "Out".
    std::vector<std::string> presses;
    for (auto& e : take())
      if (e.find("Over") == std::string::npos && e.find("Out") == std::string::npos) presses.push_back(e);
    // Here the mouse event comes first and the touch event made from it follows: mouseUp and click
    // precede touchEnd and touchTap. For a real touch the order is the reverse, with the click
    // after the tap.
    EXPECT_EQ(presses, c.expected);
  }
}

// Point 1 goes down first and is therefore the primary one, which acts as the mouse in this mode
// too. If point 2 also drove the mouse, a mouseDown@b would appear in the list.
TEST_F(RoutingTest, TouchesWithoutTouchModeOnlyMoveTheMouse) {
  Multitouch::setInputMode(Multitouch::NONE);
  h.touch(K::TouchBegin, 1, 150, 150);
  h.touch(K::TouchBegin, 2, 350, 150);  // not primary: nothing at all
  h.touch(K::TouchEnd, 2, 350, 150);
  h.touch(K::TouchEnd, 1, 150, 150);
  h.step();
  std::vector<std::string> presses;
  for (auto& e : take())
    if (e.find("Over") == std::string::npos && e.find("Out") == std::string::npos) presses.push_back(e);
  EXPECT_EQ(presses, (std::vector<std::string>{"mouseDown@a", "mouseUp@a", "click@a"}));
}

TEST_F(RoutingTest, DraggedSpriteFollowsThePointer) {
  h.pointerDown(150, 150);
  // The press has to be handled before the drag begins, so that the drag is measured from
  // (150,150).
  h.step();
  a->startDrag(false);
  h.pointerMove(170, 190);
  h.step();
  // The pointer went 20 right and 40 down, and a started at (0,0) inside panel, so it lands at
  // (20,40) in panel's coordinates. The grabbed spot stays under the pointer; a does not jump to
  // it.
  EXPECT_DOUBLE_EQ(a->x(), 20);
  EXPECT_DOUBLE_EQ(a->y(), 40);
  a->stopDrag();
  // After stopDrag() the pointer no longer moves the sprite.
  h.pointerMove(500, 500);
  h.step();
  EXPECT_DOUBLE_EQ(a->x(), 20);
}

TEST_F(RoutingTest, ClickMovesFocusToTabEnabledObjectsOnly) {
  std::vector<std::string> focus;
  for (auto* o : {a.get(), b.get()})
    for (const char* type : {FocusEvent::FOCUS_IN, FocusEvent::FOCUS_OUT})
      o->addEventListener(type, [&focus, o](Event& e) { focus.push_back(e.type() + "@" + o->name()); });
  // Only a and b are made tab enabled. c stays as box() made it, which is why pressing it later
  // clears the focus instead of taking it.
  a->setTabEnabled(true);
  b->setTabEnabled(true);
  h.pointerDown(150, 150);
  h.pointerUp(150, 150);
  h.pointerDown(350, 150);
  h.pointerUp(350, 150);
  h.step();
  EXPECT_EQ(h.stage().focus(), b.get());
  h.pointerDown(650, 450);  // c takes no focus: the focus goes
  h.step();
  EXPECT_EQ(h.stage().focus(), nullptr);
  // When the focus passes from a to b, a hears of its loss before b hears of its gain.
  EXPECT_EQ(focus, (std::vector<std::string>{"focusIn@a", "focusOut@a", "focusIn@b", "focusOut@b"}));
}

TEST_F(RoutingTest, KeysGoToTheFocusedObjectThenTheApplication) {
  std::vector<std::string> keys;
  b->addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& e) {
    // Expects 98, the character code of "b", and not 66, the key code given with it.
    keys.push_back("b " + std::to_string(dynamic_cast<KeyboardEvent&>(e).charCode));
  });
  h.stage().addEventListener(KeyboardEvent::KEY_DOWN, [&](Event&) { keys.push_back("stage"); });
  auto& app = NativeApplication::nativeApplication();
  // Kept in a variable so that the same Handler can be given to removeEventListener. It refers to
  // locals of this test while the application object lives on, so it must be off the list before
  // the test returns.
  Handler onApp = [&](Event&) { keys.push_back("app"); };
  app.addEventListener(KeyboardEvent::KEY_DOWN, onApp);
  h.key(K::KeyDown, 65, "a");
  h.step();
  h.stage().setFocus(b.get());
  h.key(K::KeyDown, 66, "b");
  h.step();
  app.removeEventListener(KeyboardEvent::KEY_DOWN, onApp);
  // The first key finds no focus and starts at the stage. The second starts at b, bubbles to the
  // stage and reaches the application last.
  EXPECT_EQ(keys, (std::vector<std::string>{"stage", "app", "b 98", "stage", "app"}));
}

TEST(Typing, PressedInputFieldTakesTheFocusAndTheTyping) {
  Harness h;
  auto field = std::make_shared<TextField>();
  field->setType("input");
  field->setX(10);
  field->setY(10);
  field->setWidth(200);
  field->setHeight(30);
  auto label = std::make_shared<TextField>();  // dynamic text takes no typing
  label->setText("name");
  label->setX(10);
  label->setY(100);
  h.stage().addChild(field);
  h.stage().addChild(label);

  h.key(K::KeyDown, 65, "a");  // nothing has the focus yet
  h.step();
  // This first "a" has to be lost, not kept for later; otherwise the final text would be "aHi!".
  EXPECT_EQ(field->text(), "");
  h.press(*field);
  EXPECT_EQ(h.stage().focus(), field.get());
  h.key(K::KeyDown, 72, "H");
  h.key(K::KeyDown, 73, "i");
  h.feed({.kind = K::TextInput, .text = "!"});
  h.step();
  // Text arrives by two routes, with key events and as TextInput, and both append in the order
  // they were fed.
  EXPECT_EQ(field->text(), "Hi!");
  EXPECT_EQ(h.findByText("Hi!"), field);
  EXPECT_EQ(h.findByText("name"), label);
  h.press(*label);
  // Pressing the label gives it no focus but still takes the focus away from the field.
  EXPECT_EQ(h.stage().focus(), nullptr);
}

// The Back key: stage listeners run first; a cancel there or at the application object
// keeps the application running, and both see the same cancel state.
TEST(BackKey, SharedCancelFlagDecidesWhetherTheApplicationExits) {
  // Escape and Menu do not exit even when nobody cancels. In the third case the application
  // cancels, yet appSeesCancel is false, because the handler reads the flag before setting it.
  // Each case relies on starting with no exit request, although the first one ends with one.
  struct Case {
    bool stageCancels;
    bool appCancels;
    std::uint32_t key;
    bool exits;
    bool appSeesCancel;
  } cases[] = {
      {false, false, Keyboard::BACK, true, false},  {true, false, Keyboard::BACK, false, true},
      {false, true, Keyboard::BACK, false, false},  {true, true, Keyboard::BACK, false, true},
      {false, false, Keyboard::ESCAPE, false, false}, {false, false, Keyboard::MENU, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.stageCancels) + std::to_string(c.appCancels) + " key " + std::to_string(c.key));
    Harness h;
    auto& app = NativeApplication::nativeApplication();
    std::vector<std::string> order;
    bool appSawCancel = false;
    h.stage().addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& e) {
      order.push_back("stage");
      if (c.stageCancels) e.preventDefault();
    });
    Handler onApp = [&](Event& e) {
      order.push_back("app");
      appSawCancel = e.isDefaultPrevented();
      if (c.appCancels) e.preventDefault();
    };
    app.addEventListener(KeyboardEvent::KEY_DOWN, onApp);
    h.key(K::KeyDown, c.key);
    h.step();
    app.removeEventListener(KeyboardEvent::KEY_DOWN, onApp);
    // A cancel on the stage does not stop delivery: the application still hears the key and finds
    // the flag set.
    EXPECT_EQ(order, (std::vector<std::string>{"stage", "app"}));
    EXPECT_EQ(app.exitRequested(), c.exits);
    EXPECT_EQ(appSawCancel, c.appSeesCancel);
  }
}

// A listener that takes its own object off the list, where the list held the only reference,
// must not leave the router using a destroyed object for the events that follow.
TEST(Routing, AnObjectRemovedByItsOwnPointerListenerIsNotUsedAfterwards) {
  for (const char* type : {MouseEvent::MOUSE_OVER, MouseEvent::ROLL_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OUT,
                           MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP}) {
    SCOPED_TRACE(type);
    Harness h;
    std::weak_ptr<Sprite> watched;
    {
      // The sprite is made in an inner scope, so that the stage's child list holds the last
      // reference once the scope ends. The listener captures h and not s, since a captured
      // shared_ptr would keep the sprite alive.
      auto s = box("s", 0, 0, 50, 50);
      watched = s;
      h.stage().addChild(s);
      s->addEventListener(type, [&h](Event& e) {
        auto* self = static_cast<DisplayObject*>(e.currentTarget());
        // The parent check makes a repeated call harmless once the sprite is off the list.
        if (self->parent()) h.stage().removeChild(self);
      });
    }
    // Enter, leave, enter again, press and release: each of the six types occurs somewhere in this
    // sequence. The input after the removal goes to the spot where the sprite was.
    h.pointerMove(10, 10);
    h.pointerMove(100, 100);
    h.pointerMove(10, 10);
    h.feed({.kind = K::PointerDown, .x = 10, .y = 10});
    h.feed({.kind = K::PointerUp, .x = 10, .y = 10});
    h.step();
    EXPECT_EQ(h.stage().numChildren(), 0);
    // An expired pointer shows that nothing, the router included, still holds the sprite.
    EXPECT_TRUE(watched.expired());
  }
}

}  // namespace
}  // namespace rt
