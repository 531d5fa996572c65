/*
 * Covers how a level ends: by its goals, by a failure, by skipping, by the player's death or by
 * the pause menu, and what the teardown leaves behind. A completion shows as CINEMATICS_CNT rising
 * from 5 to 6, a failure as a MISSION_FAILED_SCREEN child of CONTAINER that carries its reason.
 * The first end of a level wins, so a test that runs several cases builds a new level for each.
 * After an end the level runs on under a fade and is torn down at step 21, and 30 steps make one
 * second of timer time.
 */
#include <string>

#include "FlightFixture.h"
#include "game/Routines.h"
#include "game/boot/Boot.h"
#include "game/flight/FlightModel.h"
#include "game/flight/MainLoop.h"
#include "game/flight/PlayEnd.h"
#include "game/flight/PlayTimers.h"
#include "rt/display/Stage.h"
#include "rt/text/TextField.h"

namespace skyrend {
namespace {

class PlayEndTest : public FlightFixture {
 protected:
  // Starts the count at 5, the value completed() measures against, and picks the mission mode
  // without a statistics page.
  PlayEndTest() {
    g->CINEMATICS_CNT = 5;
    g->POST_MISSION = "NOSTATS";
  }
  // The failure screen on top of CONTAINER, or nullptr.
  std::shared_ptr<rt::DisplayObject> failureScreen() {
    // CONTAINER is null after DESTROY_ALL, so a test may ask for the screen at that point too.
    if (!g->CONTAINER) return nullptr;
    for (const auto& child : g->CONTAINER->children())
      if (child->name() == "MISSION_FAILED_SCREEN") return child;
    return nullptr;
  }
  std::string shownReason() {
    auto screen = failureScreen();
    auto text = screen ? harness().findByName("TEXT1") : nullptr;
    auto field = std::dynamic_pointer_cast<rt::TextField>(text);
    return field ? field->text() : "<none>";
  }
  // Holds for a single completion from 5, so a loop over cases has to set the count back first.
  bool completed() const { return g->CINEMATICS_CNT == 6; }
};

TEST_F(PlayEndTest, GoalChecks) {
  struct Object {
    const char* lnk;
    const char* type;
    const char* side;
    bool deleted = false;
  };
  struct Case {
    const char* name;
    std::vector<const char*> goals;
    std::vector<Object> objects;
    const char* outcome;  // "complete", "open" or the failure reason
    std::vector<const char*> met;
  };
  // The cases show how the goals are weighed. A destroy goal is met while other enemies still fly,
  // as with the BF109 that remains after the bombers. A lost protect goal fails the level even
  // when no enemy is left. The last case lists its met goals in another order than LEVELGOALS, so
  // the order is that of the check, and SURVIVE keeps the level open.
  const Case cases[] = {
      {"destroy goal met", {"DESTROY_BOMBERS"}, {{"BF109", "F", "AXIS"}}, "complete", {"DESTROY_BOMBERS"}},
      {"destroy goal open", {"DESTROY_BOMBERS"}, {{"HE_111", "B", "AXIS"}}, "open", {}},
      {"protect goal lost", {"PROTECT_BOMBERS"}, {{"BF109", "F", "AXIS"}}, "BOMBERS_DESTROYED", {}},
      {"protect goal lost with the last enemy", {"PROTECT_BOMBERS"}, {}, "BOMBERS_DESTROYED", {}},
      {"protect goal kept", {"PROTECT_BOMBERS"}, {{"B17", "B", "ALLIE"}, {"BF109", "F", "AXIS"}}, "open", {}},
      {"patrol complete", {"PATROL"}, {{"B17", "B", "ALLIE"}}, "complete", {}},
      {"only ground objects left", {"PATROL"}, {{"TRUCK", "OBJECT", "AXIS"}}, "complete", {}},
      {"enemy balloons keep it open", {"PATROL"}, {{"BALLOON", "F", "AXIS"}}, "open", {}},
      {"an exploded enemy counts no more", {"PATROL"}, {{"BF109", "F", "AXIS", true}}, "complete", {}},
      {"goals met in order", {"DESTROY_TRANSPORTERS", "DESTROY_BOMBERS", "SURVIVE"}, {{"BF109", "F", "AXIS"}}, "open",
       {"DESTROY_BOMBERS", "DESTROY_TRANSPORTERS"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g->CINEMATICS_CNT = 5;
    // A new level is needed here, because one that has already ended ignores a further end.
    levelFixture();
    g->STAGE = std::make_shared<rt::Sprite>();
    g->CONTAINER->addChildAt(g->STAGE, 0);
    g->PLAYER = plane({.side = "ALLIE"});
    g->ALLPLANES = rt::makeList();
    g->LEVELGOALS = rt::makeList();
    g->LEVELGOALS_LEVELSTATS = rt::makeList();
    for (const char* goal : c.goals) g->LEVELGOALS->push_back(goal);
    // DELETE is set after the object is listed, so the check meets it in ALLPLANES and has to pass
    // over it by its mark.
    for (const Object& o : c.objects) listed({.lnk = o.lnk, .type = o.type, .side = o.side})->DELETE = o.deleted;
    CHECK_LEVEL_COMPLETE(*g);
    // Reads the raw reason with its underscores, as written in the cases. The screen's text has
    // blanks instead.
    std::string outcome = completed() ? "complete" : failureScreen() ? failureScreen()->getProperty("MESSAGE").toString() : "open";
    EXPECT_EQ(outcome, c.outcome);
    rt::List met = rt::makeList();
    for (const char* goal : c.met) met->push_back(goal);
    // Compares the lists as text, so both the goals and their order must agree.
    EXPECT_EQ(rt::Value(g->LEVELGOALS_LEVELSTATS).toString(), rt::Value(met).toString());
  }
}

TEST_F(PlayEndTest, AFailureShowsItsReasonWithBlanks) {
  g->LEVELGOALS = rt::makeList({"PROTECT_BOMBERS"});
  CHECK_LEVEL_COMPLETE(*g);
  EXPECT_EQ(shownReason(), "BOMBERS DESTROYED");
}

// With no enemy listed PATROL would be complete, so the player's mark alone keeps the level from
// ending. It causes no failure by itself either.
TEST_F(PlayEndTest, APlayerMarkedDeleteCountsAsNoPlayer) {
  g->LEVELGOALS = rt::makeList({"PATROL"});
  g->PLAYER->DELETE = true;
  CHECK_LEVEL_COMPLETE(*g);
  EXPECT_FALSE(completed());
  EXPECT_FALSE(failureScreen());
}

TEST_F(PlayEndTest, OneEndPerLevel) {
  struct Case {
    const char* name;
    std::vector<const char*> ends;  // "check", "fail" or "skip", in order
    bool completes;
    bool fails;
  };
  // A skip counts as a completion. In the third case the failure comes first, so the count stays
  // at 5 and one failure screen is added.
  const Case cases[] = {
      {"a second completion", {"check", "check"}, true, false},
      {"a failure after a completion", {"skip", "fail"}, true, false},
      {"a completion after a failure", {"fail", "check"}, false, true},
      {"a second failure", {"fail", "fail"}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g->CINEMATICS_CNT = 5;
    levelFixture();
    g->POST_MISSION = "";
    g->STAGE = std::make_shared<rt::Sprite>();
    g->CONTAINER->addChildAt(g->STAGE, 0);
    g->PLAYER = plane({.side = "ALLIE"});
    g->ALLPLANES = rt::makeList();
    g->LEVELGOALS = rt::makeList({"PATROL"});
    // Keeps hold of this level's container, so children are counted on the same object whatever an
    // end does to g->CONTAINER.
    auto level = g->CONTAINER;
    int failures = 0;
    for (const char* end : c.ends) {
      if (std::string(end) == "check") CHECK_LEVEL_COMPLETE(*g);
      if (std::string(end) == "skip") skipLevel(*g);
      if (std::string(end) == "fail") {
        int before = level->numChildren();
        LEVEL_FAILED(*g, "BOMBERS OUT OF RANGE");
        // A refused failure adds no child, so the sum is the number of screens that were really
        // put up.
        failures += level->numChildren() - before;
      }
    }
    EXPECT_EQ(g->CINEMATICS_CNT, c.completes ? 6 : 5);
    EXPECT_EQ(failures, c.fails ? 1 : 0);
  }
}

TEST_F(PlayEndTest, CompletionCarriesTheStatisticsOfAMissionWithoutPage) {
  g->LEVELGOALS = rt::makeList({"PATROL"});
  g->PLAYER->SHOTS_FIRED = 40;
  g->PLAYER->SHOTS_HIT = 7;
  g->PLAYER->PLANES_DOWNED = 2;
  // Hidden aircraft count as lost and still bring their shots and hits. Shots are 40 + 10 + 5 = 55
  // and hits 7 + 0 + 1 = 8, the player's own included.
  auto friendLost = plane({.lnk = "B17", .type = "B", .side = "ALLIE"});
  friendLost->SHOTS_FIRED = 10;
  friendLost->setVisible(false);
  auto enemyLost = plane({.lnk = "BF109", .side = "AXIS"});
  enemyLost->SHOTS_FIRED = 5;
  enemyLost->SHOTS_HIT = 1;
  enemyLost->setVisible(false);
  // A hidden enemy balloon is no lost aircraft, so LEVELSTATS_ENEMY_LOST stays at 1.
  plane({.lnk = "BALLOON", .side = "AXIS"})->setVisible(false);
  for (const char* f : {"LEVELSTATS_TOTAL_SHOTS", "LEVELSTATS_TOTAL_HITS", "LEVELSTATS_PLANES_LOST", "LEVELSTATS_ENEMY_LOST"}) g->set(f, 0);
  CHECK_LEVEL_COMPLETE(*g);
  EXPECT_EQ(g->CINEMATICS_CNT, 6);
  EXPECT_EQ(g->PLAYER_SHOTS_FIRED, 40);
  EXPECT_EQ(g->PLAYER_SHOTS_HIT, 7);
  EXPECT_EQ(g->PLAYER_PLANES_DOWNED, 2);
  EXPECT_EQ(g->LEVELSTATS_TOTAL_SHOTS, 55);
  EXPECT_EQ(g->LEVELSTATS_TOTAL_HITS, 8);
  EXPECT_EQ(g->LEVELSTATS_PLANES_LOST, 1);
  EXPECT_EQ(g->LEVELSTATS_ENEMY_LOST, 1);
  step(21);
  EXPECT_FALSE(g->STAGE) << "torn down under the black fade";
}

TEST_F(PlayEndTest, TheNextLevelAdvertAfterEverySecondMissionWithAPage) {
  // Missions with a page are at indexes 0, 2, 3, 4 and 6. The second and fourth of them, indexes 2
  // and 4, bring the advert. NOSTATS missions neither show it nor move the count, and the count
  // outlives the levels.
  const char* modes[] = {"", "NOSTATS", "", "", "", "NOSTATS", ""};
  std::vector<int> adverts;
  for (const char* mode : modes) {
    levelFixture();
    g->bShowAdOnLoop = true;
    g->POST_MISSION = mode;
    g->STAGE = std::make_shared<rt::Sprite>();
    g->CONTAINER->addChildAt(g->STAGE, 0);
    g->PLAYER = plane({.side = "ALLIE"});
    g->ALLPLANES = rt::makeList();
    g->LEVELGOALS = rt::makeList();
    // The log keeps the lines of earlier missions, so the difference is what this one added.
    int before = logged("advert nextLevel");
    CHECK_LEVEL_COMPLETE(*g);
    adverts.push_back(logged("advert nextLevel") - before);
  }
  EXPECT_EQ(adverts, (std::vector<int>{0, 0, 1, 0, 1, 0, 0}));
}

TEST_F(PlayEndTest, TheFailureFadesInThenShowsOverTheNextScreenForTwoSeconds) {
  g->set("CREDITS_BACKUP", 120);
  g->CREDITS = 180;
  g->CINEMATICS_ONLYONCE = false;
  g->CURRENT_LEVEL = "7";
  LEVEL_FAILED(*g, "TRANSPORTERS OUT OF RANGE");
  EXPECT_EQ(g->CREDITS, 120) << "credits of the failed attempt are lost";
  EXPECT_TRUE(g->CINEMATICS_ONLYONCE) << "the retry starts without its story";
  auto first = failureScreen();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->alpha(), 0);
  // Set after the failure, so that the 0 seen later can come only from the steps that follow.
  g->PLAYER_SHOTS_FIRED = 9;
  // Twenty steps of 0.05 bring alpha from 0 to 1, and the step after them tears the level down.
  // The comparison has a tolerance because such sums are not exact.
  step(20);
  EXPECT_NEAR(first->alpha(), 1, 1e-9);
  EXPECT_TRUE(g->STAGE) << "still running under the fade";
  step(1);
  EXPECT_FALSE(g->STAGE) << "torn down once black";
  EXPECT_EQ(g->PLAYER_SHOTS_FIRED, 0);
  auto notice = failureScreen();
  ASSERT_TRUE(notice) << "shown again over the desk";
  // The notice is a second screen, made for the new container. It starts at full alpha, with no
  // fade in.
  EXPECT_NE(notice, first);
  EXPECT_EQ(notice->alpha(), 1);
  step(60);
  EXPECT_EQ(notice->alpha(), 1) << "held for 2 s";
  step(1);
  EXPECT_NEAR(notice->alpha(), 0.95, 1e-9);
  // One step has already taken alpha to 0.95, and 18 more leave 0.05, so the notice still has its
  // parent. The 20th step of the fade reaches 0 and removes it.
  step(18);
  EXPECT_TRUE(notice->parent());
  step(1);
  EXPECT_FALSE(notice->parent()) << "removed at alpha 0";
}

TEST_F(PlayEndTest, TimersOfPlayLogTheirTextAndDieWithTheirLevel) {
  int runs = 0;
  // 300 ms are 9 steps. The number after the delay goes into the log text as the line.
  startPlayTimer(*g, 300, 622, [&](GameRoot&) { ++runs; });
  EXPECT_EQ(logged("new Timer(300,1) - line 622"), 1);
  step(9);
  EXPECT_EQ(runs, 1);
  startPlayTimer(*g, 2000, 124, [&](GameRoot&) { ++runs; });
  // The second timer needs 60 steps. It is cut off after 30, and the 60 that follow would take it
  // well past its time if it were still alive.
  step(30);
  DESTROY_ALL(*g);
  step(60);
  EXPECT_EQ(runs, 1) << "its level is gone";
}

TEST_F(PlayEndTest, ThePlayerShotDownFailsTwoSecondsLater) {
  g->PLAYER->DELETE = true;
  // Moving a player marked DELETE clears g->PLAYER and starts the 2000 ms timer, which puts the
  // failure up on the 60th step.
  MOVE_PLANE(*g, *g->PLAYER, 0);
  EXPECT_FALSE(g->PLAYER);
  EXPECT_EQ(logged("new Timer(2000,1) - line 124"), 1);
  step(59);
  EXPECT_FALSE(failureScreen());
  step(1);
  EXPECT_TRUE(failureScreen());
  EXPECT_EQ(failureScreen()->getProperty("MESSAGE").toString(), "");
}

TEST_F(PlayEndTest, LeavingByThePauseMenuInsideTheTwoSecondsMeansNoFailure) {
  g->POST_MISSION = "";
  g->CURRENT_LEVEL = "4";
  g->PLAYER->DELETE = true;
  MOVE_PLANE(*g, *g->PLAYER, 0);
  // The menu is chosen at step 30 and its teardown comes by step 51, ahead of the failure due at
  // step 60. The last 60 steps run past that moment.
  step(30);
  BACK_TO_MENU(*g);
  step(21);
  EXPECT_FALSE(g->STAGE) << "torn down under the black fade, before the two seconds are over";
  // Taken after the teardown, so this is the desk's container and not the level's.
  auto desk = g->CONTAINER;
  step(60);
  EXPECT_FALSE(failureScreen());
  EXPECT_EQ(g->CONTAINER, desk) << "the desk stays";
  EXPECT_EQ(logged("new Timer(2000,1) - line 124"), 1) << "the timer was made and logged as ever";
}

TEST_F(PlayEndTest, TeardownLeavesNoStageHandlerListEntryOrLayer) {
  addLevelStageHandlers(*g);
  // Makes sure the handler was there, as its absence after the teardown would otherwise prove
  // nothing.
  ASSERT_TRUE(stage().hasEventListener(rt::Event::ENTER_FRAME));
  listed({.side = "AXIS"});
  g->BULLETS->push_back(rt::Value(std::make_shared<Bullet>()));
  g->RADAR = std::make_shared<rt::Sprite>();
  // This reference keeps the container alive once g->CONTAINER is cleared, so its parent can still
  // be asked for.
  auto container = g->CONTAINER;
  g->PAUSE = true;
  DESTROY_ALL(*g);
  EXPECT_FALSE(stage().hasEventListener(rt::Event::ENTER_FRAME));
  EXPECT_FALSE(stage().hasEventListener(rt::Event::RESIZE));
  // The lists are emptied but stay in place, so code that reads them after the teardown finds an
  // empty list and not null.
  for (const rt::List* list : {&g->ALLPLANES, &g->BULLETS, &g->SMOKES, &g->EXPLOSIONS, &g->PICKUPS_FX, &g->PARACHUTES})
    EXPECT_TRUE((*list)->empty());
  EXPECT_FALSE(container->parent());
  EXPECT_FALSE(g->CONTAINER);
  EXPECT_FALSE(g->STAGE);
  EXPECT_FALSE(g->HUD);
  EXPECT_FALSE(g->RADAR);
  EXPECT_FALSE(g->PLAYER);
  EXPECT_FALSE(g->PAUSE);
}

}  // namespace
}  // namespace skyrend
