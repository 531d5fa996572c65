// Dragging through pointer input on a set-up game: which object a press drags, the move counter,
// and an object made draggable twice. The editor's world, aircraft and view marker are fixture
// objects built the way the editor lays them out.
#include <memory>
#include <string>

#include "FrontGame.h"
#include "game/Routines.h"
#include "game/flight/FlyingObject.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/event/MouseEvent.h"

namespace skyrend {
namespace {

class DragAndDrop : public FrontGame {
 protected:
  void SetUp() override {
    FrontGame::SetUp();
    g->STAGEWIDTH = stage().stageWidth();
    g->STAGEHEIGHT = stage().stageHeight();
  }

  // A w x h block at (x, y) in the parent, pressable all over.
  template <class T = rt::Sprite>
  std::shared_ptr<T> block(rt::DisplayObjectContainer& parent, double x, double y, double w, double h) {
    auto object = std::make_shared<T>();
    object->graphics().beginFill(0xFFFFFF, 0);
    object->graphics().drawRect(0, 0, w, h);
    object->graphics().endFill();
    object->setX(x);
    object->setY(y);
    parent.addChild(object);
    return object;
  }

  // The editor's layout: a world layer far larger than the stage, one aircraft and the view
  // marker in it, each made draggable, the world last.
  void editorWorld() {
    world = block(*g, 0, 0, 4000, 4000);
    world->graphics().beginFill(0xFFFFFF, 0);
    world->graphics().drawRect(-2000, -2000, 4000, 4000);
    world->graphics().endFill();
    world->setProperty("SPD", 0);
    world->setProperty("ANG", 0);
    world->setProperty("IS_STAGE", true);
    g->STAGE = world;
    aircraft = block<FlyingObject>(*world, 300, 200, 40, 40);
    aircraft->PLANE_I = 0;
    g->PLAYER = std::make_shared<FlyingObject>();
    world->addChild(g->PLAYER);
    SET_DRAG_AND_DROP(*g, *aircraft);
    SET_DRAG_AND_DROP(*g, *g->PLAYER);
    SET_DRAG_AND_DROP(*g, *world);
  }

  // Press at `from`, then `moves` moves of `by` each, one a frame.
  void drag(rt::Point from, rt::Point by, int moves) {
    harness().pointerMove(from.x, from.y);
    harness().pointerDown(from.x, from.y);
    step();
    for (int i = 1; i <= moves; ++i) {
      harness().pointerMove(from.x + i * by.x, from.y + i * by.y);
      step();
    }
  }
  void releaseAt(rt::Point at) {
    harness().pointerUp(at.x, at.y);
    step();
  }

  std::shared_ptr<rt::Sprite> world;
  std::shared_ptr<FlyingObject> aircraft;
};

TEST_F(DragAndDrop, APressDragsTheInnermostDraggableUnlessTheEditorsModeTakesTheAircraft) {
  const struct {
    const char* what;
    const char* mode;
    rt::Point at;
    bool aircraftMoves;
  } cases[] = {
      {"a press on an aircraft drags the aircraft, not the world behind it", "", {320, 220}, true},
      {"in the delete mode the aircraft is the mode's and the world is dragged", "DELETE", {320, 220}, false},
      {"a press beside it drags the world", "", {600, 400}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    editorWorld();
    g->set("EDITOR_Mode", c.mode);
    g->NEWPLN = true;
    drag(c.at, {5, 0}, 2);
    EXPECT_EQ(g->DRAG_OBJECT.as<rt::DisplayObject>().get(),
              c.aircraftMoves ? static_cast<rt::DisplayObject*>(aircraft.get()) : world.get());
    releaseAt({c.at.x + 10, c.at.y});
    EXPECT_TRUE(g->DRAG_OBJECT.isNone());
    EXPECT_EQ(aircraft->x(), c.aircraftMoves ? 310 : 300);
    EXPECT_EQ(world->x(), c.aircraftMoves ? 0 : 10);
    EXPECT_EQ(g->NEWPLN, c.aircraftMoves) << "a drag of the world lets the next aircraft be placed anywhere";
    const rt::Point centre = world->globalToLocal({512, 300});
    EXPECT_EQ(g->PLAYER->x(), centre.x) << "the marker keeps to the centre of the view";
    EXPECT_EQ(g->PLAYER->y(), centre.y);
  }
}

TEST_F(DragAndDrop, TheMoveCounterCountsMovesOnlyWhileSomethingIsDragged) {
  auto button = block(*g, 0, 0, 100, 50);
  auto panel = block(*g, 200, 200, 300, 300);
  SET_DRAG_AND_DROP(*g, *panel);
  for (int i = 0; i < 3; ++i) harness().pointerMove(10 + i, 10), step();
  EXPECT_EQ(g->DRAG_TIME, 0) << "moves with nothing pressed";
  drag({20, 20}, {3, 0}, 3);
  EXPECT_EQ(g->DRAG_TIME, 0) << "a press on a plain button";
  releaseAt({29, 20});
  drag({300, 300}, {3, 0}, 3);
  EXPECT_EQ(g->DRAG_TIME, 3);
  releaseAt({309, 300});
  EXPECT_EQ(g->DRAG_TIME, 0) << "a release starts it again";
  OBJECTMAN_REMOVE(panel);
  EXPECT_TRUE(stage().hasEventListener(rt::MouseEvent::MOUSE_MOVE)) << "the stage's handlers stay for the run";
  EXPECT_TRUE(stage().hasEventListener(rt::MouseEvent::MOUSE_UP));
}

TEST_F(DragAndDrop, MadeDraggableTwiceItGlidesAsOnceAndALockTakesTheObjectsPlace) {
  auto list = block(*g, 11, 0, 200, 200);
  list->setProperty("LOCK_X", true);
  SET_DRAG_AND_DROP(*g, *list);
  SET_DRAG_AND_DROP(*g, *list);
  EXPECT_EQ(list->getProperty("LOCK_X"), rt::Value(11));
  EXPECT_TRUE(list->getProperty("SPD").isNone()) << "no speed before the first drag";
  harness().pointerMove(100, 100);
  harness().pointerDown(100, 100);
  step();
  harness().pointerMove(100, 200);
  harness().pointerUp(100, 200);
  step(11);
  EXPECT_EQ(list->y(), 110) << "a fling of 100 glides 110 px";
  EXPECT_EQ(list->x(), 11);
}

}  // namespace
}  // namespace skyrend
