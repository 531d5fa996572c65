#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "FlightWorld.h"
#include "PlayDriver.h"
#include "game/Routines.h"
#include "game/boot/Boot.h"
#include "game/flight/PlayEnd.h"
#include "game/tables/Campaign.h"
#include "rt/core/Random.h"

namespace skyrend {
namespace {

class MissionPlay : public FlightWorld {
 protected:
  static void SetUpTestSuite() { setUpWorld(true); }
  void SetUp() override {
    GameRoot& g = game();
    if (g.CONTAINER && g.STAGE) DESTROY_ALL(g);
    g.TRACE_ERRORS = true;
    g.RETURN_TO_EDITOR = false;
    g.CINEMATICS_ONLYONCE = false;
    for (const char* f : {"PLAYER_SHOTS_FIRED", "PLAYER_SHOTS_HIT", "PLAYER_PLANES_DOWNED", "LEVELSTATS_PLANES_LOST",
                          "LEVELSTATS_ENEMY_LOST", "LEVELSTATS_TOTAL_SHOTS", "LEVELSTATS_TOTAL_HITS"})
      g.set(f, 0);
    logFrom_ = log().size();
  }
  void TearDown() override { EXPECT_EQ(logged("LOOP:"), 0) << "no frame of play dropped an error"; }

  // The campaign step that starts the mission.
  static int stepOf(std::string_view mission) {
    auto steps = campaign::script();
    for (std::size_t i = 0; i < steps.size(); ++i)
      if (steps[i].kind == campaign::StepKind::Mission && steps[i].first == mission) return int(i);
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
    int timers = logged("new Timer(2000,1) - line 124");
    startStep("20");
    g.PLAYER->LIFE = 0.01;
    ASSERT_GT(flyUntil([&] { return !g.PLAYER; }, 6000, false), 0) << "shot down";
    EXPECT_EQ(logged("new Timer(2000,1) - line 124"), timers + 1);
    if (leave) {
      step(30);
      BACK_TO_MENU(g);
      step(60);
      EXPECT_EQ(failureReason(), "<none>");
    } else {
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
    rt::random().seed(seed);
    CREATE_LEVEL(g, "20");
    std::vector<std::pair<double, double>> at;
    flyUntil([] { return false; }, 900);
    for (const auto& entry : *g.ALLPLANES) at.emplace_back(entry.as<FlyingObject>()->x(), entry.as<FlyingObject>()->y());
    return at;
  };
  auto first = positions(41);
  auto again = positions(41);
  auto other = positions(42);
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
}

}  // namespace
}  // namespace skyrend
