/*
 * Checks which object the pointer reaches on one shared layout, and how masks, scroll rectangles,
 * transforms, bounds tests and dragging affect the answer. Each test builds a fresh Scene, changes
 * a property or two and asks the stage or a single object about points in stage coordinates.
 * Points come mostly in pairs, one inside and one outside the region in question. Dragging goes
 * through static Sprite functions, so that test also has to end its drags.
 */
#include <gtest/gtest.h>

#include "rt/display/Bitmap.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"

namespace rt {
namespace {

// stage
//   button (Sprite, at 100,100) with a fully transparent 50x50 fill
//     icon (Shape) a red circle r=10 at 25,25
//   panel (Sprite, at 300,100, mouseChildren off)
//     inner (Sprite) a 40x40 square
//   ring (Shape at 0,300): a 100x100 square with a 60x60 hole (even-odd)
//   hidden (Sprite at 500,0, invisible) 50x50
//   muted (Sprite at 600,0, mouseEnabled off) holding a Shape 50x50
//   picture (Bitmap at 700,0) 20x20 transparent pixels
//   under, over (Sprites at 100,450 and 125,450) 50x50 each, over added later
//   frame (Sprite at 300,450) holding an opaque 20x20 Bitmap and nothing else
struct Scene {
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(800, 600);
  std::shared_ptr<Sprite> button = std::make_shared<Sprite>();
  std::shared_ptr<Shape> icon = std::make_shared<Shape>();
  std::shared_ptr<Sprite> panel = std::make_shared<Sprite>();
  std::shared_ptr<Sprite> inner = std::make_shared<Sprite>();
  std::shared_ptr<Shape> ring = std::make_shared<Shape>();
  std::shared_ptr<Sprite> hidden = std::make_shared<Sprite>();
  std::shared_ptr<Sprite> muted = std::make_shared<Sprite>();
  // Its pixels are fully clear, yet hitTestPoint must still count the whole rectangle.
  std::shared_ptr<Bitmap> picture = std::make_shared<Bitmap>(std::make_shared<BitmapData>(20, 20, true, 0));
  std::shared_ptr<Sprite> under = std::make_shared<Sprite>();
  std::shared_ptr<Sprite> over = std::make_shared<Sprite>();
  std::shared_ptr<Sprite> frame = std::make_shared<Sprite>();

  Scene() {
    button->setX(100), button->setY(100);
    // Alpha 0 makes the fill invisible, but it still takes hits across the full 50x50.
    button->graphics().beginFill(0xFFFFFF, 0);
    button->graphics().drawRect(0, 0, 50, 50);
    icon->graphics().beginFill(0xFF0000);
    icon->graphics().drawCircle(25, 25, 10);
    button->addChild(icon);
    panel->setX(300), panel->setY(100);
    // The panel draws nothing itself; it can be hit through inner alone, and with mouseChildren
    // off that hit is credited to the panel.
    panel->setMouseChildren(false);
    inner->graphics().beginFill(0x00FF00);
    inner->graphics().drawRect(0, 0, 40, 40);
    panel->addChild(inner);
    ring->setY(300);
    ring->graphics().beginFill(0x0000FF);
    ring->graphics().drawRect(0, 0, 100, 100);
    // Drawn within the same fill, so the overlap counts twice and becomes a hole, spanning
    // 320..380 down the stage.
    ring->graphics().drawRect(20, 20, 60, 60);
    hidden->setX(500);
    hidden->setVisible(false);
    hidden->graphics().beginFill(0);
    hidden->graphics().drawRect(0, 0, 50, 50);
    muted->setX(600);
    muted->setMouseEnabled(false);
    auto mutedShape = std::make_shared<Shape>();
    mutedShape->graphics().beginFill(0);
    mutedShape->graphics().drawRect(0, 0, 50, 50);
    muted->addChild(mutedShape);
    picture->setX(700);
    // The two squares share columns 125..150, where the order of adding decides which one is on
    // top.
    for (auto [sprite, x] : {std::pair{under, 100}, std::pair{over, 125}}) {
      sprite->setX(x), sprite->setY(450);
      sprite->graphics().beginFill(0x808080);
      sprite->graphics().drawRect(0, 0, 50, 50);
    }
    frame->setX(300), frame->setY(450);
    frame->addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(20, 20, false, 0xFF00FF)));
    // The order of this list becomes the stacking order, so under must stay before over.
    for (auto o : std::initializer_list<std::shared_ptr<DisplayObject>>{button, panel, ring, hidden, muted, picture,
                                                                         under, over, frame})
      stage->addChild(o);
  }
};

struct PickCase {
  const char* what;
  double x, y;
  const char* expected;  // name of the target: "stage" for the stage itself
};

class PointerTarget : public testing::TestWithParam<PickCase> {};

// The Sprites are named and then identified by name. ring and picture need no name: they are not
// Sprites, and a hit on ring goes to the stage.
TEST_P(PointerTarget, GoesToTheNearestInteractiveObject) {
  Scene s;
  s.button->setName("button");
  s.panel->setName("panel");
  s.inner->setName("inner");
  s.hidden->setName("hidden");
  s.muted->setName("muted");
  s.under->setName("under");
  s.over->setName("over");
  s.frame->setName("frame");
  InteractiveObject* t = s.stage->hitTarget(GetParam().x, GetParam().y);
  ASSERT_NE(t, nullptr);
  // The stage is recognised by pointer because the test gives it no name.
  EXPECT_EQ(t == s.stage.get() ? std::string("stage") : t->name(), GetParam().expected);
}

// At (135, 460) both squares lie under the pointer and the later one wins; at x = 110 over has not
// begun yet. The frame's bitmap ends at x = 320, so 325 falls through to the stage.
INSTANTIATE_TEST_SUITE_P(
    Table, PointerTarget,
    testing::Values(PickCase{"shape child goes to its sprite", 125, 125, "button"},
                    PickCase{"transparent fill still hits", 102, 102, "button"},
                    PickCase{"mouseChildren off takes the child's hit", 310, 110, "panel"},
                    PickCase{"ring body hits the stage's shape", 5, 305, "stage"},
                    PickCase{"ring hole misses", 50, 350, "stage"},
                    PickCase{"invisible is skipped", 510, 10, "stage"},
                    PickCase{"mouse-disabled sprite passes to its parent", 610, 10, "stage"},
                    PickCase{"empty stage", 790, 590, "stage"},
                    PickCase{"overlap goes to the later sibling", 135, 460, "over"},
                    PickCase{"earlier sibling where only it is", 110, 460, "under"},
                    PickCase{"bitmap child goes to its sprite", 305, 455, "frame"},
                    PickCase{"past the bitmap's edge", 325, 455, "stage"}));

TEST(HitTest, NestedRotatedPointerHitsTheRightChild) {
  Scene s;
  s.button->setRotation(45);
  // (125,125) of the unrotated button maps elsewhere now; its local centre (25,25) sits at
  // (100, 100 + 25 * sqrt 2) on the stage.
  EXPECT_EQ(s.stage->hitTarget(100, 100 + 25 * std::sqrt(2.0)), s.button.get());
  // Relative to the button this is (40, 10), which would hit it unrotated. Turned back by 45
  // degrees it becomes about (35.4, -21.2), above the square.
  EXPECT_EQ(s.stage->hitTarget(140, 110), s.stage.get());
}

TEST(HitTest, AnObjectScaledToNothingIsNotHit) {
  Scene s;
  // A zero scale leaves no way to map a stage point back into the button, and the test demands a
  // plain miss even at the button's own origin.
  s.button->setScaleX(0);
  EXPECT_EQ(s.stage->hitTarget(100, 100), s.stage.get());
  EXPECT_FALSE(s.stage->hitTestPoint(100, 100, true));
}

TEST(HitTest, MasksAndScrollRectsLimitPointerHits) {
  Scene s;
  auto window = std::make_shared<Shape>();
  window->graphics().beginFill(0);
  window->graphics().drawRect(100, 100, 20, 50);
  s.stage->addChild(window);
  // The mask covers x = 100..120 of the button. It lies on top of the button as a child of the
  // stage, yet a hit inside it must go to the button.
  s.button->setMask(window);
  EXPECT_EQ(s.stage->hitTarget(110, 110), s.button.get());
  EXPECT_EQ(s.stage->hitTarget(140, 110), s.stage.get());
  // Mask and window are removed first, so that the scroll rectangle alone decides the next two
  // points.
  s.button->setMask(nullptr);
  s.stage->removeChild(window);
  Rectangle view{0, 0, 10, 10};
  // With its origin at 0,0 the view shows the button's top left 10x10, which is 100..110 on the
  // stage.
  s.button->setScrollRect(&view);
  EXPECT_EQ(s.stage->hitTarget(105, 105), s.button.get());
  EXPECT_EQ(s.stage->hitTarget(115, 105), s.stage.get());
}

TEST(HitTest, HitTestPointBoundsAgainstShape) {
  Scene s;
  EXPECT_TRUE(s.ring->hitTestPoint(50, 350, false));
  // The hole lies inside the bounding rectangle, so the answer changes when the last argument asks
  // for the actual shape.
  EXPECT_FALSE(s.ring->hitTestPoint(50, 350, true));
  EXPECT_TRUE(s.ring->hitTestPoint(10, 310, true));
  EXPECT_TRUE(s.button->hitTestPoint(101, 101, true));  // alpha 0 fill
  EXPECT_TRUE(s.picture->hitTestPoint(705, 5, true));   // bitmaps hit by their rectangle
  EXPECT_FALSE(s.picture->hitTestPoint(725, 5, true));
}

TEST(HitTest, HitTestObjectUsesStageBounds) {
  Scene s;
  EXPECT_FALSE(s.button->hitTestObject(*s.panel));
  // The panel now spans 140..180 and the button 100..150, both starting at y = 100, so they
  // overlap in 10 columns.
  s.panel->setX(140);
  EXPECT_TRUE(s.button->hitTestObject(*s.panel));
}

TEST(HitTest, HandCursorNeedsButtonMode) {
  Sprite sp;
  EXPECT_FALSE(sp.showsHandCursor());
  sp.setButtonMode(true);
  // Both settings are needed for the hand; useHandCursor is on by default, so button mode alone is
  // enough here.
  EXPECT_TRUE(sp.showsHandCursor());
  sp.setUseHandCursor(false);
  EXPECT_FALSE(sp.showsHandCursor());
}

TEST(HitTest, DragFollowsThePointerWithinBounds) {
  Scene s;
  s.stage->setPointer({110, 110});
  // Without centre locking the drag keeps the grip: the pointer is 10 right of and 10 below the
  // button's origin, so a pointer at (160, 130) puts the button at (150, 120).
  s.button->startDrag(false);
  Sprite::updateDrag(160, 130);
  EXPECT_EQ(s.button->x(), 150);
  EXPECT_EQ(s.button->y(), 120);
  s.button->stopDrag();
  Rectangle limits{0, 0, 120, 120};
  // With locking on, the button's origin goes to the pointer itself, held within the limits: 400
  // is cut to 120, while 50 is inside and stays.
  s.button->startDrag(true, &limits);
  Sprite::updateDrag(400, 50);
  EXPECT_EQ(s.button->x(), 120);
  EXPECT_EQ(s.button->y(), 50);
  s.button->stopDrag();
  // The dragged object is shared static state, so it must be empty before this Scene goes away.
  EXPECT_EQ(Sprite::dragged(), nullptr);
}

}  // namespace
}  // namespace rt
