/*
 * Flies whole missions frame by frame and checks how they end: won, lost, left early or torn down.
 * Most tests start a mission from its campaign step and let flyUntil steer and step until a
 * condition on the game root holds. An end shows in that shared state: CURRENT_LEVEL changes,
 * STAGE goes away, a failure screen appears in CONTAINER or CINEMATICS_CNT grows. The world is
 * shared too, so SetUp destroys the level a former test left and marks the place in the log from
 * which this test's lines count.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../UnlockedScreens.h"
#include "FlightWorld.h"
#include "PlayDriver.h"
#include "game/Routines.h"
#include "game/boot/Boot.h"
#include "game/flight/Effects.h"
#include "game/flight/PlayEnd.h"
#include "game/tables/Campaign.h"
#include "rt/core/Random.h"
#include "rt/display/Shape.h"

namespace skyrend {
namespace {

class MissionPlay : public FlightWorld {
 protected:
  static void SetUpTestSuite() { setUpWorld(true); }
  void SetUp() override {
    GameRoot& g = game();
    // A mission that ended at a desk leaves a CONTAINER without a STAGE, and then there is no
    // level to destroy.
    if (g.CONTAINER && g.STAGE) DESTROY_ALL(g);
    g.TRACE_ERRORS = true;
    g.RETURN_TO_EDITOR = false;
    g.CINEMATICS_ONLYONCE = false;
    // The missions are flown from their steps, past the unlocked-aircraft screens.
    holdEveryUnlock(g);
    // The statistics carry over from mission to mission, so each test starts them at zero before
    // it compares them.
    for (const char* f : {"PLAYER_SHOTS_FIRED", "PLAYER_SHOTS_HIT", "PLAYER_PLANES_DOWNED", "LEVELSTATS_PLANES_LOST",
                          "LEVELSTATS_ENEMY_LOST", "LEVELSTATS_TOTAL_SHOTS", "LEVELSTATS_TOTAL_HITS"})
      g.set(f, 0);
    logFrom_ = log().size();
  }
  // The loop catches an error inside a frame and only logs it when TRACE_ERRORS is on. Without
  // this check a flight could pass although parts of its frames were dropped.
  void TearDown() override { EXPECT_EQ(logged("LOOP:"), 0) << "no frame of play dropped an error"; }

  // The campaign step that starts the mission.
  static int stepOf(std::string_view mission) {
    auto steps = campaign::script();
    for (std::size_t i = 0; i < steps.size(); ++i)
      if (steps[i].kind == campaign::StepKind::Mission && steps[i].first == mission) return int(i);
    // No step starts this mission; callers notice by checking CURRENT_LEVEL after the start.
    return -1;
  }
  // Starts the mission from its campaign step.
  void startStep(std::string_view mission) {
    game().CINEMATICS_CNT = stepOf(mission);
    CINEMATICS(game());
  }
  // Steps until `done` holds (at most `limit` frames), aiming the player first when asked;
  // the number of frames flown.
  int flyUntil(const std::function<bool()>& done, int limit, bool aim = true, bool lead = false) {
    for (int frame = 1; frame <= limit; ++frame) {
      if (aim) aimPlayer(game(), lead);
      step();
      if (done()) return frame;
    }
    return -1;
  }
  // Log lines since the test began that contain the text.
  int logged(std::string_view text) const {
    int n = 0;
    // The log must not be cleared during a test, as substr throws once logFrom_ lies past the end.
    std::string_view lines = std::string_view(log()).substr(logFrom_);
    for (std::size_t at = lines.find(text); at != std::string_view::npos; at = lines.find(text, at + 1)) ++n;
    return n;
  }
  std::string failureReason() {
    GameRoot& g = game();
    if (!g.CONTAINER) return "<none>";
    for (const auto& child : g.CONTAINER->children())
      if (child->name() == "MISSION_FAILED_SCREEN") return child->getProperty("MESSAGE").toString();
    return "<none>";
  }

 private:
  std::size_t logFrom_ = 0;
};

TEST_F(MissionPlay, MissionThreeIsWonByShootingTheTransportersDown) {
  GameRoot& g = game();
  startStep("3");
  ASSERT_EQ(g.CURRENT_LEVEL, "3");
  ASSERT_TRUE(g.PLAYER);
  EXPECT_EQ(rt::Value(g.LEVELGOALS).toString(), "DESTROY_TRANSPORTERS");
  int before = int(g.CINEMATICS_CNT);
  // Winning builds the next mission, with a player and goal lists of its own, so the old player
  // and the list of met goals are held here to be read afterwards.
  auto player = g.PLAYER;
  rt::List met = g.LEVELGOALS_LEVELSTATS;
  int frames = flyUntil([&] { return g.CURRENT_LEVEL != "3"; }, 6000);
  ASSERT_GT(frames, 0) << "won within 200 s";
  EXPECT_EQ(rt::Value(met).toString(), "DESTROY_TRANSPORTERS");
  EXPECT_EQ(g.PLAYER_SHOTS_FIRED, player->SHOTS_FIRED) << "statistics carried";
  EXPECT_GT(g.PLAYER_SHOTS_FIRED, 0);
  EXPECT_GE(g.PLAYER_PLANES_DOWNED, 2);
  EXPECT_GE(g.LEVELSTATS_ENEMY_LOST, 2);
  EXPECT_EQ(g.CINEMATICS_CNT, before + 1);
  EXPECT_EQ(g.CURRENT_LEVEL, GET_NEXT_LEVEL(g).toString()) << "the next step's mission is built";
}

TEST_F(MissionPlay, MissionFourIsWonAndGoesThroughThePhotoToTheNextDesk) {
  GameRoot& g = game();
  startStep("4");
  ASSERT_EQ(g.CURRENT_LEVEL, "4");
  // This win leads to a desk and not straight into a level, so the end is seen by STAGE going away
  // while CURRENT_LEVEL still says 4.
  int frames = flyUntil([&] { return !g.STAGE; }, 12000, true, true);
  ASSERT_GT(frames, 0);
  EXPECT_EQ(failureReason(), "<none>");
  EXPECT_TRUE(g.CONTAINER) << "the desk of the next mission";
  EXPECT_EQ(g.CURRENT_LEVEL, "4");
}

TEST_F(MissionPlay, MissionTwentyIsLostFlyingSouth) {
  GameRoot& g = game();
  startStep("20");
  ASSERT_EQ(g.CURRENT_LEVEL, "20");
  g.PLAYER->setRotation(180);
  bool warned = false;
  // Turning is cancelled and the shield renewed after each frame, so the player flies straight on
  // and is not shot down first, which would fail the mission for another reason. Aiming is off
  // because it would steer back to the fight. The warning is remembered, as it need not still be
  // showing at the end.
  int frames = flyUntil(
      [&] {
        if (g.PLAYER) {
          g.PLAYER->TURNAMOUNT = 0;
          g.PLAYER->INVINCIBLE = 2;
        }
        warned = warned || g.OUTOFRANGE_MC;
        return failureReason() != "<none>";
      },
      6000, false);
  ASSERT_GT(frames, 0);
  EXPECT_TRUE(warned);
  EXPECT_EQ(failureReason(), "BOMBERS OUT OF RANGE");
  flyUntil([&] { return !g.STAGE; }, 40, false);
  EXPECT_FALSE(g.STAGE);
  EXPECT_TRUE(g.CONTAINER) << "the desk of the same mission";
  EXPECT_EQ(g.CURRENT_LEVEL, "20");
  EXPECT_EQ(g.PLAYER_SHOTS_FIRED, 0);
  EXPECT_EQ(g.LEVELSTATS_TOTAL_SHOTS, 0);
}

TEST_F(MissionPlay, ThePlayerShotDownFailsTwoSecondsLaterUnlessTheMissionIsLeftFirst) {
  GameRoot& g = game();
  for (bool leave : {false, true}) {
    SCOPED_TRACE(leave ? "left by the pause menu" : "waited");
    if (g.STAGE) DESTROY_ALL(g);
    // The log covers both passes of the loop, so the new timer is counted against the number
    // before this pass.
    int timers = logged("new Timer(2000,1) - line 124");
    startStep("20");
    // With next to no life left a hit is enough to bring the player down.
    g.PLAYER->LIFE = 0.01;
    ASSERT_GT(flyUntil([&] { return !g.PLAYER; }, 6000, false), 0) << "shot down";
    EXPECT_EQ(logged("new Timer(2000,1) - line 124"), timers + 1);
    if (leave) {
      // Leaving comes halfway through the 60 frames of the timer; the 60 steps that follow run
      // well past its end, so a screen from a surviving timer would show.
      step(30);
      BACK_TO_MENU(g);
      step(60);
      EXPECT_EQ(failureReason(), "<none>");
    } else {
      // At 30 frames a second 2000 ms are 60 frames: nothing after 59, the screen after one more.
      step(59);
      EXPECT_EQ(failureReason(), "<none>");
      step(1);
      EXPECT_EQ(failureReason(), "");
    }
  }
}

TEST_F(MissionPlay, OneSeedFliesTheSameWayAnotherSeedAnother) {
  GameRoot& g = game();
  auto positions = [&](std::uint64_t seed) {
    if (g.STAGE) DESTROY_ALL(g);
    // Seeding stands between the teardown and the build, so that random draws in either the build
    // or the flight follow from this seed.
    rt::random().seed(seed);
    CREATE_LEVEL(g, "20");
    std::vector<std::pair<double, double>> at;
    // The condition never holds, so all 900 frames are flown and the -1 returned is of no
    // interest.
    flyUntil([] { return false; }, 900);
    for (const auto& entry : *g.ALLPLANES) at.emplace_back(entry.as<FlyingObject>()->x(), entry.as<FlyingObject>()->y());
    return at;
  };
  auto first = positions(41);
  auto again = positions(41);
  auto other = positions(42);
  // Two empty lists would also be equal, so the comparison below means something only if aircraft
  // are left.
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
}


// Mission 10's boss: the HE_111Z tug and its ME_321 glider, the glider laying mines.
class BossMission : public MissionPlay {
 protected:
  // These pointers own the aircraft: a test has to empty its Pair before it can expect the two to
  // be gone.
  struct Pair {
    std::shared_ptr<FlyingObject> tug, glider;
  };
  Pair pairOf() {
    Pair p;
    for (const auto& entry : *game().ALLPLANES) {
      auto plane = entry.as<FlyingObject>();
      if (plane && plane->LNK == "HE_111Z") p.tug = plane;
      if (plane && plane->LNK == "ME_321") p.glider = plane;
    }
    return p;
  }
  // The shield kept on: a test hook, not legal play.
  void shield() {
    // Needed again before each step, for as long as the player is to survive; with no player left
    // it does nothing.
    if (game().PLAYER) game().PLAYER->INVINCIBLE = 100;
  }
  // Steers the player at the object for the next frame.
  void chase(FlyingObject& object) {
    // The target has to be set before heading and steering are worked out. This takes the place of
    // aimPlayer, so flights that use it keep flyUntil's own aiming off.
    if (FlyingObject* player = game().PLAYER.get()) {
      player->TARGET = std::static_pointer_cast<FlyingObject>(object.self());
      SET_HEADING(game(), *player);
      SET_STEERING(game(), *player);
    }
  }
  // The boss weapons seen so far in ALLPLANES, each with the frame it first showed.
  void noteWeapons(int frame) {
    // Call this after every step. A weapon is recorded once, when its pointer first enters seen_,
    // and must then have lived one frame, 3600 - 1 = 3599; a skipped frame would find it older and
    // fail the check.
    for (const auto& entry : *game().ALLPLANES) {
      auto* w = entry.as<FlyingObject>().get();
      if (w && w->PLANE_I == 999 && seen_.insert(w).second) {
        launches.push_back(frame);
        EXPECT_EQ(w->LNK, "BOSS_MINE");
        EXPECT_EQ(w->LIFESPAN, 3599) << "launched, and aged once, in the frame it first shows";
      }
      // A lifespan of -1 marks a mine that has burst. The set counts it once, however many frames
      // it stays listed.
      if (w && w->LNK == "BOSS_MINE" && w->LIFESPAN == -1) detonated.insert(w);
    }
  }
  std::vector<int> launches;
  std::set<const FlyingObject*> detonated;

 private:
  std::set<const FlyingObject*> seen_;
};

TEST_F(BossMission, MissionTenIsWonAgainstTheTowPairWhileMinesBurstOnTheShieldedPlayer) {
  GameRoot& g = game();
  startStep("10");
  ASSERT_EQ(g.CURRENT_LEVEL, "10");
  Pair pair = pairOf();
  ASSERT_TRUE(pair.tug && pair.glider);
  EXPECT_EQ(pair.glider->zwilling(), pair.tug.get());
  EXPECT_EQ(pair.tug->gigant(), pair.glider.get());
  EXPECT_EQ(g.DEPLOY_TIME, 90);
  EXPECT_EQ(g.DEPLOYEE_MAXLIFE, 3600);
  int before = int(g.CINEMATICS_CNT);
  int checks = logged("new Timer(300,1) - line 622");
  bool cableDrawnWhileLinked = true, unlinked = false;
  std::weak_ptr<FlyingObject> tug = pair.tug, glider = pair.glider;
  int frame = 0;
  // First the mines: the player circles near the pair until mines have burst on it.
  for (; frame < 700 && detonated.size() < 2; ++frame) {
    shield();
    chase(*pair.tug);
    step();
    noteWeapons(frame);
    auto cable = g.TOWCABLE.as<rt::Shape>();
    // Once the link is broken the cable is no longer expected, so it is checked only while the
    // glider has its tug. Child 1 keeps it underneath the aircraft.
    if (pair.glider->zwilling())
      cableDrawnWhileLinked = cableDrawnWhileLinked && cable && !cable->graphics().empty() &&
                              g.STAGE->getChildIndex(cable.get()) == 1;
  }
  EXPECT_GE(detonated.size(), 2u) << "mines home in and burst on the shielded player";
  EXPECT_TRUE(cableDrawnWhileLinked);
  ASSERT_GE(launches.size(), 3u);
  for (std::size_t i = 1; i < launches.size(); ++i) EXPECT_EQ(launches[i] - launches[i - 1], 90);
  EXPECT_GT(g.PLAYER->LIFE, 0);
  // Only the weak pointers remain from here on, so the test does not itself keep a shot-down
  // aircraft alive.
  pair = {};
  // Then the pair itself.
  int won = flyUntil(
      [&] {
        shield();
        if (auto t = tug.lock(); t && t->visible()) chase(*t);
        else if (auto gl = glider.lock(); gl && gl->visible()) chase(*gl);
        if (auto gl = glider.lock(); gl && !gl->zwilling()) unlinked = true;
        return !g.STAGE;
      },
      9000, false);
  ASSERT_GT(won, 0) << "won within 300 s";
  EXPECT_EQ(failureReason(), "<none>");
  EXPECT_EQ(logged("statistics desk"), 1) << "through the photo to the next desk";
  EXPECT_TRUE(unlinked);
  EXPECT_EQ(g.CINEMATICS_CNT, before + 1);
  EXPECT_GE(logged("new Timer(300,1) - line 622"), checks + 2) << "each explosion checks the goals";
  // Thirty frames are one second, longer than a 300 ms check still waiting, so a second advance
  // would show by now.
  step(30);
  EXPECT_EQ(g.CINEMATICS_CNT, before + 1) << "the step advances once";
}

TEST_F(BossMission, TearingTheBossLevelDownLeavesNothingAndItsPendingCheckDoesNothing) {
  GameRoot& g = game();
  startStep("10");
  Pair pair = pairOf();
  ASSERT_TRUE(pair.glider);
  for (int frame = 0; frame < 200; ++frame) {
    shield();
    step();
    noteWeapons(frame);
  }
  ASSERT_GE(launches.size(), 2u);
  // Weak pointers watch the level's objects without owning them, and tell after the teardown
  // whether something still holds one.
  std::weak_ptr<FlyingObject> tug = pair.tug, glider = pair.glider, weapon;
  for (const auto& entry : *g.ALLPLANES)
    if (auto w = entry.as<FlyingObject>(); w && w->PLANE_I == 999) weapon = w;
  std::weak_ptr<rt::DisplayObject> cable = g.TOWCABLE.as<rt::DisplayObject>();
  std::weak_ptr<rt::DisplayObjectContainer> world = g.STAGE;
  ASSERT_FALSE(weapon.expired() || cable.expired());
  // The explosion parts the pair and sets off a delayed check of the goals, which is still waiting
  // when the level is destroyed.
  EXPLOSION(g, *pair.glider);
  EXPECT_FALSE(pair.tug->gigant());
  // The test's own hold on the pair has to go first, or the two could not expire.
  pair = {};
  DESTROY_ALL(g);
  EXPECT_TRUE(tug.expired() && glider.expired() && weapon.expired()) << "nothing holds the level's objects";
  EXPECT_TRUE(cable.expired());
  EXPECT_TRUE(world.expired());
  EXPECT_TRUE(g.TOWCABLE.isNone());
  for (const rt::List* list : {&g.ALLPLANES, &g.BULLETS, &g.SMOKES, &g.EXPLOSIONS, &g.RUBBLES, &g.FIRES, &g.PLANE_PARTS,
                               &g.PARACHUTES})
    EXPECT_TRUE(!*list || (*list)->empty());

  // A level the old check would end at once: the player and a crate, no enemy aircraft.
  auto row = [](std::vector<rt::Value> fields) { return rt::Value(std::make_shared<rt::ListData>(std::move(fields))); };
  g.setMissionTable("_EDITOR1", rt::makeList({row({"ENGLISH_CHANNEL", "clouds2.png", "MIDDAY"}),
                                              row({"SPITFIRE", "PLAYER", 0, 0}), row({"CRATE", "COMPUTER", 300, 300})}));
  int before = int(g.CINEMATICS_CNT);
  CREATE_LEVEL(g, "_EDITOR1");
  // This runs past the 300 ms of the old check, about nine frames, so it would have ended the new
  // level by now.
  step(30);
  EXPECT_EQ(g.CURRENT_LEVEL, "_EDITOR1");
  EXPECT_TRUE(g.STAGE) << "the torn-down level's check ended nothing";
  EXPECT_EQ(g.CINEMATICS_CNT, before);
  // The level does end when it is checked directly, which proves that the quiet frames above were
  // no accident of a level that cannot be completed.
  CHECK_LEVEL_COMPLETE(g);
  EXPECT_EQ(g.CINEMATICS_CNT, before + 1) << "while a check of its own ends it";
}

}  // namespace
}  // namespace skyrend
