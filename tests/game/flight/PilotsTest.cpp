/*
 * Builds small scenes of planes, runs the pilot functions on them and checks the plane's fields
 * afterwards. COMPUTER_PLANES gives one frame of orders, SET_TARGET picks an enemy and
 * SET_STEERING turns a heading into a turn amount. Random decisions are pinned with script(),
 * which has to come before the call under test; tests that script nothing check ranges or results
 * that hold for any draw. The plane list belongs to the shared game object, so table-driven tests
 * empty it between cases.
 */
#include <cmath>
#include <string>

#include "FlightFixture.h"
#include "game/flight/Pilots.h"
#include "game/util/Geometry.h"

namespace skyrend {
namespace {

class PilotsTest : public FlightFixture {
 protected:
  // An AXIS fighter at (0, 0) chasing an ALLIE plane 500 px to its right.
  void chase(const char* targetType = "F") {
    pilot = listed({.lnk = "BF109", .side = "AXIS", .x = 0, .y = 400});
    target = listed({.lnk = "SPITFIRE", .type = targetType, .side = "ALLIE", .x = 500, .y = 400});
    pilot->TARGET = target;
    // A nonzero start value lets a test tell the outcomes apart: 4 is untouched, -4 is reversed
    // and 0 is straightened.
    pilot->TURNAMOUNT = 4;
  }
  std::shared_ptr<FlyingObject> pilot, target;
};

TEST_F(PilotsTest, EveryChanceBranchOfAFighterPilot) {
  struct Case {
    const char* name;
    // In each draw the first two numbers are the range and the third is the result handed back.
    std::vector<Draw> draws;
    bool bomberGoal;
    bool headingSet, steered, targetKept;
    double turn;  // TURNAMOUNT afterwards
    // TAKE_NO_ORDERS afterwards; it equals the result of the 0 to 100 draw, or 0 when that draw
    // isn't reached.
    int orderPause;
  };
  const Case cases[] = {
      {"re-aim", {{0, 8, 1}, {0, 1250, 500}}, false, true, false, true, 4, 0},
      {"re-steer", {{0, 8, 2}, {0, 1250, 500}}, false, false, true, true, 0, 0},
      {"nothing", {{0, 8, 5}, {0, 1250, 500}}, false, false, false, true, 4, 0},
      {"drop", {{0, 8, 5}, {0, 1250, 14}}, false, false, false, false, 4, 0},
      {"keep at 15", {{0, 8, 5}, {0, 1250, 15}}, false, false, false, true, 4, 0},
      {"drop a fighter in a bomber mission", {{0, 8, 5}, {0, 1250, 99}}, true, false, false, false, 4, 0},
      {"keep a fighter otherwise", {{0, 8, 5}, {0, 1250, 99}}, false, false, false, true, 4, 0},
      {"turn the other way", {{0, 8, 5}, {0, 1250, 200}, {0, 100, 37}}, false, false, false, true, -4, 37},
      {"straighten", {{0, 8, 5}, {0, 1250, 300}, {0, 100, 58}}, false, false, false, true, 0, 58},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, planes from earlier cases would stay on the list and could be picked as new
    // targets.
    g->ALLPLANES->clear();
    chase();
    g->LEVELGOALS = c.bomberGoal ? rt::makeList({"PROTECT_BOMBERS"}) : rt::makeList({"PATROL"});
    // 123 is a marker: the target lies straight to the right, so a fresh aim gives another angle.
    pilot->HEADING = 123;
    script(c.draws);
    COMPUTER_PLANES(*g, *pilot);
    EXPECT_EQ(pilot->HEADING != 123, c.headingSet);
    // A steered turn depends on the heading error, so only a change from 4 is checked and the
    // table's turn value is ignored.
    if (c.steered) EXPECT_NE(pilot->TURNAMOUNT, 4);
    else EXPECT_EQ(pilot->TURNAMOUNT, c.turn);
    EXPECT_EQ(pilot->target() != nullptr, c.targetKept);
    EXPECT_EQ(pilot->TAKE_NO_ORDERS, c.orderPause);
  }
}

TEST_F(PilotsTest, ADeadPilotNeverReAims) {
  chase();
  pilot->LIFE = 0;
  pilot->HEADING = 123;
  // The same draws as the "re-aim" case above, so only the zero life can keep the heading at 123.
  script({{0, 8, 1}, {0, 1250, 500}});
  COMPUTER_PLANES(*g, *pilot);
  EXPECT_EQ(pilot->HEADING, 123);
}

TEST_F(PilotsTest, OvershootOfASlowTargetFliesStraightFiveToFifteenSeconds) {
  pilot = listed({.lnk = "BF109", .side = "AXIS", .x = 0, .y = 400});
  target = listed({.lnk = "JU_52", .type = "T", .side = "ALLIE", .x = 10, .y = 400});
  GET_PLANERECORD(*g, "JU_52")->at(aircraft::TOPSPEED) = 275;
  pilot->TARGET = target;
  pilot->TURNAMOUNT = 4;
  COMPUTER_PLANES(*g, *pilot);
  EXPECT_EQ(pilot->TURNAMOUNT, 0);
  EXPECT_TRUE(pilot->STRAIGHT_FLIGHT);
  // At 30 frames a second, 5 to 15 seconds is 150 to 450 frames. The pause isn't scripted, so only
  // its range is checked.
  EXPECT_GE(pilot->TAKE_NO_ORDERS, 150);
  EXPECT_LE(pilot->TAKE_NO_ORDERS, 450);
}

TEST_F(PilotsTest, BalloonBattlePilotsArePerfect) {
  g->BALLOON_BATTLE = true;
  chase();
  // An ordinary pilot drops its target on 15 of about 1250 draws, roughly 36 times in 3000 frames,
  // so a single surviving drop chance would very likely show here.
  for (int frame = 0; frame < 3000; ++frame) {
    // Reset each frame, so that a heading left over from the frame before can't pass the check.
    pilot->HEADING = 123;
    COMPUTER_PLANES(*g, *pilot);
    ASSERT_TRUE(pilot->target()) << "frame " << frame;
    ASSERT_DOUBLE_EQ(pilot->HEADING, GET_ANGLE(positionOf(*pilot), positionOf(*target)));
  }
}

TEST_F(PilotsTest, BombersSteerForWorldUpEveryFrame) {
  auto bomber = listed({.lnk = "HE_111", .type = "B", .side = "AXIS", .rotation = 40});
  bomber->TARGET = listed({.side = "ALLIE", .y = -300});
  bomber->HEADING = 77;
  COMPUTER_PLANES(*g, *bomber);
  EXPECT_EQ(bomber->HEADING, 0);
  // From rotation 40 to heading 0 the error is -40, hence a negative turn.
  EXPECT_LT(bomber->TURNAMOUNT, 0) << "turns left toward 0";
}

TEST_F(PilotsTest, FlyingBombsTakeNoOrders) {
  auto v1 = listed({.lnk = "V1", .type = "V", .side = "AXIS"});
  v1->TAKE_NO_ORDERS = 5;
  COMPUTER_PLANES(*g, *v1);
  EXPECT_EQ(v1->TAKE_NO_ORDERS, 5);
  EXPECT_FALSE(v1->target());
}

TEST_F(PilotsTest, TargetChoice) {
  // A plane at (0, 1000) heading up; enemies placed around it.
  struct Enemy {
    const char* lnk;
    const char* type;
    double x, y;
  };
  struct Case {
    const char* name;
    std::vector<Enemy> enemies;
    std::vector<Draw> draws;
    bool cone;
    int chosen;  // index into enemies, -1 none
  };
  const double wh = 600;
  // y grows downward, so from (0, 1000) smaller y is ahead. The stealth limit is 3 * 600 = 1800:
  // the plane at y -810 is 1810 away and is passed over for one 3000 away, while at y -790 it is
  // 1790 away and is taken.
  const Case cases[] = {
      {"nearest", {{"BF109", "F", 0, 500}, {"BF109", "F", 0, 800}}, {}, false, 1},
      {"ties to the earlier", {{"BF109", "F", 300, 1000}, {"BF109", "F", -300, 1000}}, {}, false, 0},
      {"preference holds in one call of three", {{"BF109", "F", 0, 900}, {"HE_111", "B", 0, -500}}, {{0, 2, 2}}, false, 1},
      {"preference passes", {{"BF109", "F", 0, 900}, {"HE_111", "B", 0, -500}}, {{0, 2, 1}}, false, 0},
      {"stealth beyond three stage sides", {{"HO_IX", "F", 0, 1000 - 3 * wh - 10}, {"BF109", "F", 0, -2000}}, {}, false, 1},
      {"stealth within", {{"HO_IX", "F", 0, 1000 - 3 * wh + 10}, {"BF109", "F", 0, -2000}}, {}, false, 0},
      {"cone never takes one straight behind", {{"BF109", "F", 0, 1100}}, {}, true, -1},
      {"cone takes one ahead", {{"BF109", "F", 0, 1100}, {"BF109", "F", 20, 400}}, {}, true, 1},
  };
  g->PLAYER->setY(1000000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g->ALLPLANES->clear();
    auto me = listed({.side = "ALLIE", .x = 0, .y = 1000});
    std::vector<std::shared_ptr<FlyingObject>> enemies;
    for (const Enemy& e : c.enemies) enemies.push_back(listed({.lnk = e.lnk, .type = e.type, .side = "AXIS", .x = e.x, .y = e.y}));
    // Cases without draws hold fighters only; the two with a bomber script the preference draw.
    if (!c.draws.empty()) script(c.draws);
    SET_TARGET(*g, *me, c.cone);
    FlyingObject* expected = c.chosen < 0 ? nullptr : enemies[std::size_t(c.chosen)].get();
    EXPECT_EQ(me->target(), expected);
  }
}

TEST_F(PilotsTest, ThePlayerBeforeTheListAndAStealthPlayerUnseenFromAfar) {
  auto me = listed({.side = "AXIS", .x = 0, .y = 500});
  listed({.side = "ALLIE", .x = 0, .y = 1000});
  me->DISTANCE = 500;
  SET_TARGET(*g, *me);
  EXPECT_EQ(me->target(), g->PLAYER.get()) << "the player comes first at equal distance";
  g->PLAYER->LNK = "HO_IX";
  // The player hasn't moved, so its range must be read from DISTANCE and not worked out from
  // positions.
  me->DISTANCE = 3 * g->STAGE_WH + 1;
  SET_TARGET(*g, *me);
  EXPECT_NE(me->target(), g->PLAYER.get());
}

TEST_F(PilotsTest, AFarStealthTargetIsDropped) {
  chase();
  target->LNK = "HO_IX";
  target->setX(3 * g->STAGE_WH + 1);
  // Only the pilot goes back on the list, so the dropped target can't be chosen again in the same
  // call.
  g->ALLPLANES->clear();
  g->ALLPLANES->push_back(rt::Value(pilot));
  COMPUTER_PLANES(*g, *pilot);
  EXPECT_NE(pilot->target(), target.get());
}

TEST_F(PilotsTest, SteeringAsksTheHeadingErrorUpToTheLargestTurn) {
  struct Case {
    double rotation, heading, turn;
  };
  // The error is heading minus rotation, wrapped to half a turn and held within 9 either way. From
  // -90 to 180 it is 270, which wraps to -90 and gives -9; from 10 to -170 it is exactly -180 and
  // stays negative.
  for (Case c : {Case{0, 5, 5}, Case{0, -5, -5}, Case{0, 90, 9}, Case{10, -170, -9}, Case{-90, 180, -9}}) {
    chase();
    pilot->setRotation(c.rotation);
    pilot->HEADING = c.heading;
    SET_STEERING(*g, *pilot);
    EXPECT_DOUBLE_EQ(pilot->TURNAMOUNT, c.turn) << c.rotation << " to " << c.heading;
  }
}

}  // namespace
}  // namespace skyrend
