// Missions built from their tables and flown, photographed at frames 1, 300 and 900 as a player
// would see them: the world turned so that the player points up, bullets in the air, the tow pair.
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "FlightWorld.h"
#include "game/Routines.h"
#include "game/flight/Bullet.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/Pilots.h"
#include "rt/app/ImageCompare.h"
#include "game/stage/StageFit.h"
#include "game/util/Geometry.h"
#include "rt/display/Shape.h"
#include "rt/display/Stage.h"

namespace skyrend {
namespace {

class MissionPictures : public FlightWorld {
 protected:
  static void SetUpTestSuite() { setUpWorld(true); }
  void SetUp() override {
    if (game().STAGE) DESTROY_ALL(game());
    game().TRACE_ERRORS = true;
    game().CINEMATICS_CNT = 12;
    log().clear();
  }
  void TearDown() override { EXPECT_EQ(log().find("LOOP:"), std::string::npos) << log(); }

  static std::filesystem::path shotsDir() {
    auto dir = std::filesystem::temp_directory_path() / "skyrend-mission-pictures";
    std::filesystem::create_directories(dir);
    return dir;
  }
  int bulletsInFlight() {
    int n = 0;
    for (const auto& entry : *game().BULLETS)
      if (auto* b = dynamic_cast<Bullet*>(entry.asObject().get()); b && b->visible() && !b->ROCKET) ++n;
    return n;
  }
  // Flies to frame 900, photographing frames 1, 300 and 900; the most bullets seen in the air.
  int flyAndPhotograph(const std::string& name) {
    int most = 0;
    for (int frame = 1; frame <= 900; ++frame) {
      step();
      most = std::max(most, bulletsInFlight());
      if (frame != 1 && frame != 300 && frame != 900) continue;
      const auto shot = shotsDir() / (name + "-" + std::to_string(frame) + ".png");
      EXPECT_TRUE(rt::writePngSurface(harness().screenshot(), shot.string())) << shot;
      if (FlyingObject* player = game().PLAYER.get()) {
        EXPECT_NEAR(std::remainder(game().STAGE->rotation() + player->rotation() - player->TURNSTEP * 0.06, 360), 0,
                    1e-6)
            << name << " frame " << frame;
      }
    }
    return most;
  }
};

TEST_F(MissionPictures, MissionTwentyTurretedBombersFireAtThePlayer) {
  CREATE_LEVEL(game(), "20");
  EXPECT_EQ(game().ALLPLANES->size(), 19u);
  EXPECT_GT(flyAndPhotograph("mission20"), 0);
}

TEST_F(MissionPictures, MissionTenTowsItsGlider) {
  CREATE_LEVEL(game(), "10");
  FlyingObject* tug = asFlying(game().ALLPLANES->at(0));
  FlyingObject* glider = asFlying(game().ALLPLANES->at(1));
  ASSERT_TRUE(tug && glider && glider->zwilling() == tug);
  flyAndPhotograph("mission10");
  EXPECT_TRUE(glider->parent() == game().STAGE.get());
}

TEST_F(MissionPictures, ABalloonBattleAmongTwentyFiveBalloons) {
  CREATE_BALLOON_BATTLE(game(), "MS_406", "BF109", "MS_406", "MS_406", "THE_ARDENNES", "clouds2.png", "DAWN");
  EXPECT_EQ(game().ALLPLANES->size(), 28u);
  flyAndPhotograph("balloons");
}


TEST_F(MissionPictures, MissionTenAtHighShowsTheFirstMineLeavingTheNoseOnItsCable) {
  game().DETAIL = "HIGH";
  SET_DETAIL(game());
  CREATE_LEVEL(game(), "10");
  FlyingObject* glider = asFlying(game().ALLPLANES->at(1));
  ASSERT_TRUE(glider && glider->LNK == "ME_321");
  auto mines = [&] {
    std::vector<FlyingObject*> found;
    for (const auto& entry : *game().ALLPLANES)
      if (FlyingObject* mine = asFlying(entry); mine && mine->LNK == "BOSS_MINE") found.push_back(mine);
    return found;
  };
  // An in-test pilot: turned toward the pair at once, then chasing the glider, its life kept up.
  game().PLAYER->setRotation(180);
  std::set<FlyingObject*> launched;
  for (int frame = 1; frame <= 400; ++frame) {
    if (FlyingObject* player = game().PLAYER.get(); player && glider->visible()) {
      player->LIFE = player->STARTING_LIFE;
      player->TARGET = std::static_pointer_cast<FlyingObject>(glider->self());
      SET_HEADING(game(), *player);
      SET_STEERING(game(), *player);
    }
    step();
    for (FlyingObject* mine : mines()) launched.insert(mine);
    if (frame == 30) {
      EXPECT_TRUE(mines().empty());
    }
    if (frame == 31) {
      ASSERT_EQ(mines().size(), 1u) << "the first mine leaves on the 31st frame";
      FlyingObject* mine = mines()[0];
      rt::Point nose = game().STAGE->globalToLocal(glider->NOSE->localToGlobal({0, 0}));
      // From the nose, less one frame of the glider's way and of the mine's drift (2 x 500 / 110 px at most).
      EXPECT_LT(GET_DISTANCE(positionOf(*mine), nose), 2 * 500 / 110.0 + 2 * glider->MAXSPEED + 1);
      EXPECT_EQ(game().STAGE->getChildIndex(mine) + 1, game().STAGE->getChildIndex(glider)) << "just below the glider";
    }
    if (frame != 40 && frame != 400) continue;
    const auto shot = shotsDir() / ("mission10-high-" + std::to_string(frame) + ".png");
    EXPECT_TRUE(rt::writePngSurface(harness().screenshot(), shot.string())) << shot;
    auto cable = game().TOWCABLE.as<rt::Shape>();
    EXPECT_TRUE(cable && !cable->graphics().empty()) << "the cable drawn this frame";
  }
  EXPECT_EQ(launched.size(), 5u) << "frames 31, 121, 211, 301 and 391";
  game().DETAIL = "MEDIUM";
  SET_DETAIL(game());
}

}  // namespace
}  // namespace skyrend
