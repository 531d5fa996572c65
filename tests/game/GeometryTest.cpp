/*
 * Pins down the numeric conventions of the geometry helpers: rounding, angle direction,
 * tie-breaking and the scale of speeds. The first tests call helpers that need only their
 * arguments. Those on the Moving fixture need a game object, a stage or the harness clock, which
 * moves on through step().
 */
#include "game/util/Geometry.h"

#include <set>

#include "GameFixture.h"
#include "rt/display/Sprite.h"

namespace skyrend {
namespace {

// With 600 draws over six values, a missing one points to a wrong range rather than bad luck, and
// the fixed seed makes the run repeatable.
TEST(Geometry, RandRangeCoversBothEnds) {
  rt::Random random(3);
  std::set<double> seen;
  for (int i = 0; i < 600; ++i) seen.insert(randRange(random, 1, 6));
  EXPECT_EQ(seen, (std::set<double>{1, 2, 3, 4, 5, 6}));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(randRange(random, 5, 5), 5);
}

// Halves go toward positive infinity, not away from zero, so -2.5 gives -2.
TEST(Geometry, RoundNumberTakesHalvesUp) {
  EXPECT_DOUBLE_EQ(roundNumber(66.6666, 2), 66.67);
  EXPECT_EQ(roundNumber(2.5, 0), 3);
  EXPECT_EQ(roundNumber(-2.5, 0), -2);
}

// The source list must keep its order after mixing. An empty search text puts the replacement
// between characters, and matches are taken from the left without overlap, so "aaa" has just one
// "aa".
TEST(Geometry, ListsAndTexts) {
  rt::Random random(9);
  auto list = rt::makeList({1, 2, 3, 4, 5});
  auto mixed = mix_array(random, list);
  EXPECT_EQ(rt::Value(list).toString(), "1,2,3,4,5");
  EXPECT_EQ(mixed->size(), 5u);
  EXPECT_TRUE(in_array(3, mixed));
  EXPECT_TRUE(in_array("FK51", rt::makeList({"DXXI", "FK51"})));
  EXPECT_FALSE(in_array("FK51", rt::makeList()));
  EXPECT_EQ(str_replace("_", " ", "THE_NETHERLANDS_2"), "THE NETHERLANDS 2");
  EXPECT_EQ(str_replace("", "-", "abc"), "a-b-c");
  EXPECT_EQ(str_replace("aa", "b", "aaa"), "ba");
}

TEST(Geometry, LowestAndHighestSkipTheHeaderAndTreatZeroAsNoValue) {
  // Builds a mission table: a header row of texts, then one row per number with that number in
  // column 2, the column searched below.
  auto table = [](std::initializer_list<int> xs) {
    auto t = rt::makeList({rt::makeList({"THE_NETHERLANDS", "clouds1.png", "DAWN"})});
    for (int x : xs) t->push_back(rt::makeList({"FK51", "COMPUTER", x, 0}));
    return t;
  };
  EXPECT_EQ(GET_LOWEST_VAR_FROM_ARRAY(table({0, 50}), 2), 50);
  EXPECT_EQ(GET_LOWEST_VAR_FROM_ARRAY(table({-100, 0, 50}), 2), -100);
  EXPECT_EQ(GET_LOWEST_VAR_FROM_ARRAY(table({}), 2), 0);
  EXPECT_EQ(GET_HIGHEST_VAR_FROM_ARRAY(table({-100, 0, 50}), 2), 50);
}

// Zero degrees points up the screen, where y shrinks, and angles grow clockwise. Straight down
// comes out as -180, not 180.
TEST(Geometry, Angles) {
  struct Case {
    rt::Point b;
    double angle;
  };
  for (const Case& c : {Case{{0, -10}, 0}, Case{{10, 0}, 90}, Case{{-10, 0}, -90}, Case{{0, 10}, -180}})
    EXPECT_DOUBLE_EQ(GET_ANGLE({0, 0}, c.b), c.angle) << c.b.x << "," << c.b.y;
  EXPECT_DOUBLE_EQ(GET_DISTANCE({0, 0}, {3, 4}), 5);
}

// RIGHT is clockwise. From 10 to 200 is 190 degrees clockwise but 170 the other way, hence LEFT.
// An exact half turn, 45 to 225, goes LEFT, and no turn at all reports RIGHT.
TEST(Geometry, FastestRotationRoute) {
  struct Case {
    double from, to;
    const char* route;
  };
  const Case cases[] = {{10, 200, "LEFT"}, {30, 200, "RIGHT"}, {-170, 170, "LEFT"},
                        {350, 10, "RIGHT"}, {45, 225, "LEFT"},  {100, 100, "RIGHT"}};
  for (const auto& c : cases) EXPECT_EQ(FASTEST_ROTATION_ROUTE(c.from, c.to), c.route) << c.from << " to " << c.to;
}

// At 45 degrees both parts are 45, not 90 times the sine (about 64), so a diagonal speed is
// shorter than a straight one. An angle past 360, such as 400, gives no speed.
TEST(Geometry, SpeedFromAngleTable) {
  struct Case {
    double h, x, y;
  };
  const Case cases[] = {{45, 45, -45}, {90, 90, 0}, {135, 45, 45}, {180, 0, 90}, {225, -45, 45},
                        {270, -90, 0}, {315, -45, -45}, {360, 0, -90}, {400, 0, 0}, {0, 0, 90}};
  for (const auto& c : cases) {
    EXPECT_EQ(GET_SPEEDX_FROMANGLE(c.h), c.x) << c.h;
    EXPECT_EQ(GET_SPEEDY_FROMANGLE(c.h), c.y) << c.h;
  }
}

class Moving : public GameFixture {};

// A speed of 5 moves 10 pixels, and heading 90 is to the right. The result is only returned; the
// sprite stays where it is.
TEST_F(Moving, MoveIntoDirectionWritesTheSharedList) {
  auto plane = std::make_shared<rt::Sprite>();
  plane->setX(100);
  plane->setY(100);
  plane->setRotation(90);
  auto first = MOVE_INTO_DIRECTION(*g, *plane, 5);
  EXPECT_NEAR(first->at(0).toNumber(), 110, 1e-9);
  EXPECT_NEAR(first->at(1).toNumber(), 100, 1e-9);
  auto second = MOVE_INTO_DIRECTION(*g, *plane, 5, 90);
  // Both calls return the same list, so first now holds the second result. A caller that needs the
  // earlier position must copy it out before calling again.
  EXPECT_EQ(first, second);
  EXPECT_NEAR(first->at(0).toNumber(), 100, 1e-9);
  EXPECT_NEAR(first->at(1).toNumber(), 90, 1e-9);
  EXPECT_EQ(plane->x(), 100);
}

TEST_F(Moving, TheFirstTimeCorrectedMoveGoesNowhere) {
  auto plane = std::make_shared<rt::Sprite>();
  auto moved = MOVE_INTO_DIRECTION(*g, *plane, 5, 0, true);
  EXPECT_EQ(moved->at(1).toNumber(), 0);
  step(3);
  moved = MOVE_INTO_DIRECTION(*g, *plane, 5, 0, true);
  EXPECT_NEAR(moved->at(1).toNumber(), -2 * 100.0 * 5 * 25 / 1000, 1e-6);  // 3 frames at 30 a second
}

// Here the reference rate is 30 a second, not 25 as for moves: 100 ms at 6 degrees a step gives 18
// degrees.
TEST_F(Moving, RotateByTurnsByRealTimeAndNotAtTheFirstCall) {
  auto plane = std::make_shared<rt::Sprite>();
  ROTATE_BY(*plane, 6);
  EXPECT_EQ(plane->rotation(), 0);
  step(3);
  ROTATE_BY(*plane, 6);
  EXPECT_NEAR(plane->rotation(), 100.0 * 6 * 30 / 1000, 1e-6);  // 3 frames at 30 a second
}

// Turning alone would swing the local point (10, 0) away from (210, 100) on the stage, so the
// sprite's own position has to shift to (210, 90).
TEST_F(Moving, RotateAroundPointKeepsThePointInPlace) {
  auto plane = std::make_shared<rt::Sprite>();
  stage().addChild(plane);
  plane->setX(200);
  plane->setY(100);
  rt::Point before = plane->localToGlobal({10, 0});
  ROTATE_AROUND_POINT(*plane, 90, {10, 0});
  rt::Point after = plane->localToGlobal({10, 0});
  EXPECT_NEAR(after.x, before.x, 1e-9);
  EXPECT_NEAR(after.y, before.y, 1e-9);
  EXPECT_EQ(plane->rotation(), 90);
}

// The world layer turns opposite to the player, so the layer's own rotation counts; with the clamp
// the layer stays within its extent (keys STAGEWIDTH and STAGEHEIGHT on the layer). Every frame
// calls it again, and a second call without movement changes nothing.
TEST_F(Moving, FocusCameraPutsTheObjectBelowTheCentre) {
  g->STAGEWIDTH = 1024;
  g->STAGEHEIGHT = 600;
  // Unclamped, the plane lands at (512, 420), 120 below the centre. In the second row the turned
  // layer carries (100, 0) to (0, 100), so its y is 420 - 100 = 320. In the third, x would be 512
  // - 1800 = -1288 and stops at -976, while y would be 320 and stops at 0.
  const struct {
    double rotation;
    rt::Point plane;
    bool clamp;
    double extentW, extentH;
    rt::Point layer;
  } cases[] = {
      {0, {1000, -500}, false, 0, 0, {512 - 1000, 300 + 500 + 120}},
      {90, {100, 0}, false, 0, 0, {512, 300 - 100 + 120}},
      {0, {1800, 100}, true, 2000, 1000, {-(2000 - 1024), 0}},
      {0, {-300, 900}, true, 2000, 1000, {0, -(1000 - 600)}},
  };
  for (const auto& c : cases) {
    auto world = std::make_shared<rt::Sprite>();
    stage().addChild(world);
    world->setRotation(c.rotation);
    for (const char* key : {"ORGX", "ORGY"}) (*world->props())[key] = 0;
    (*world->props())["STAGEWIDTH"] = c.extentW;
    (*world->props())["STAGEHEIGHT"] = c.extentH;
    auto plane = std::make_shared<rt::Sprite>();
    plane->setX(c.plane.x);
    plane->setY(c.plane.y);
    // The camera works by moving the plane's parent, so the plane has to be in the layer before
    // the call.
    world->addChild(plane);
    for (int frame = 0; frame < 2; ++frame) {
      FOCUS_CAMERA(*g, *plane, c.clamp);
      EXPECT_NEAR(world->x(), c.layer.x, 1e-9) << c.rotation << " frame " << frame;
      EXPECT_NEAR(world->y(), c.layer.y, 1e-9) << c.rotation << " frame " << frame;
    }
    stage().removeChild(world);
  }
}

}  // namespace
}  // namespace skyrend
