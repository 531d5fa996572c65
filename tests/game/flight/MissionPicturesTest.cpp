// Missions built from their tables and flown, photographed at frames 1, 300 and 900 as a player
// would see them: the world turned so that the player points up, bullets in the air, the tow pair;
// mission 20's fights at HIGH and LOW detail, the HUD, aircraft and effects on the pictures.
#include <cmath>
#include <filesystem>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "FlightWorld.h"
#include "game/Routines.h"
#include "game/flight/Bullet.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/Pilots.h"
#include "game/flight/PlayLevel.h"
#include "game/flight/Wrecks.h"
#include "PlayDriver.h"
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

// What a picture of mission 20 shows: effect objects of each kind and aircraft inside the screen.
struct OnScreen {
  int aircraft = 0, smoke = 0, fires = 0, fireballs = 0, rubble = 0, wrecks = 0, parachutes = 0;
};

class MissionTwentyFights : public MissionPictures, public ::testing::WithParamInterface<const char*> {
 protected:
  bool inside(const rt::DisplayObject& object) {
    if (!object.visible()) return false;
    rt::Rectangle box = object.getBounds(&harness().stage());
    return box.width > 0 && box.x < 1024 && box.y < 600 && box.x + box.width > 0 && box.y + box.height > 0;
  }
  // Entries of the list whose object (the entry, or its first slot) is on the screen.
  int shown(const rt::List& list) {
    int n = 0;
    if (list)
      for (const auto& entry : *list) {
        auto object = entry.isList() ? entry.asList()->at(0).as<rt::DisplayObject>() : entry.as<rt::DisplayObject>();
        n += object && inside(*object);
      }
    return n;
  }
  OnScreen look() {
    GameRoot& g = game();
    OnScreen s;
    for (const auto& entry : *g.ALLPLANES)
      if (FlyingObject* plane = asFlying(entry); plane && inside(*plane)) ++s.aircraft;
    s.smoke = shown(g.SMOKES);
    s.fires = shown(g.FIRES);
    s.fireballs = shown(g.EXPLOSIONS);
    s.rubble = shown(g.RUBBLES);
    s.wrecks = shown(g.PLANE_PARTS);
    s.parachutes = shown(g.PARACHUTES);
    return s;
  }
  bool hudShows(const field::Layer& piece) { return piece && piece->parent() && inside(*piece); }
};

// Mission 20 with targets arranged: at frames 1, 250, 550 and 850 the nearest enemy still flying
// is set 250 px ahead of the player on its heading at half its strength, and an in-test
// pilot (its life kept up) steers at its target and holds the target's speed within 400 px, so
// that each fight and its end are on the pictures of frames 300, 600 and 900; the level's end
// latch is taken first, so that its goals met do not end the run. At HIGH the pictures hold gun
// smoke and the run smoke, fires, fireballs, wrecks and parachutes; at LOW the run shows only the
// forced puffs and the fireballs, never a fire, rubble, a break-up or a parachute.
TEST_P(MissionTwentyFights, ThePicturesShowTheHudTheAircraftAndTheDetailsEffects) {
  const std::string detail = GetParam();
  const bool high = detail == "HIGH";
  GameRoot& g = game();
  g.DETAIL = detail;
  SET_DETAIL(g);
  CREATE_LEVEL(g, "20");
  ASSERT_TRUE(currentPlayLevel(g)->takeEnd());
  const double fullSpeed = g.PLAYER->MAXSPEED;
  auto arrangeTarget = [&] {
    FlyingObject* player = g.PLAYER.get();
    SET_TARGET(g, *player);
    FlyingObject* enemy = player->target();
    if (!enemy) return;
    const double h = player->rotation() * std::numbers::pi / 180;
    enemy->setX(player->x() + std::sin(h) * 250);
    enemy->setY(player->y() - std::cos(h) * 250);
    enemy->setRotation(player->rotation());
    enemy->LIFE = enemy->STARTING_LIFE * 0.5;
  };
  OnScreen most;
  int downed = 0, lowOptional = 0;
  std::set<rt::DisplayObject*> gone;
  for (int frame = 1; frame <= 900 && g.PLAYER; ++frame) {
    g.PLAYER->LIFE = 1000 * g.PLAYER->STARTING_LIFE;  // no burst of hits within a frame downs it
    if (frame == 1 || frame % 300 == 250) arrangeTarget();
    aimPlayer(g);
    if (FlyingObject* target = g.PLAYER->target())
      g.PLAYER->MAXSPEED = GET_DISTANCE(positionOf(*g.PLAYER), positionOf(*target)) < 400 ? target->MAXSPEED : fullSpeed;
    step();
    for (const auto& entry : *g.ALLPLANES)
      if (FlyingObject* plane = asFlying(entry); plane && plane->DELETE && gone.insert(plane).second) ++downed;
    OnScreen now = look();
    most.smoke = std::max(most.smoke, now.smoke);
    most.fires = std::max(most.fires, now.fires);
    most.fireballs = std::max(most.fireballs, now.fireballs);
    most.wrecks = std::max(most.wrecks, now.wrecks);
    most.parachutes = std::max(most.parachutes, now.parachutes);
    for (const rt::List& list : {g.FIRES, g.RUBBLES, g.PLANE_PARTS, g.PARACHUTES}) lowOptional += list ? int(list->size()) : 0;
    if (frame % 300 != 0) continue;
    const auto shot = shotsDir() / ("mission20-" + detail + "-" + std::to_string(frame) + ".png");
    EXPECT_TRUE(rt::writePngSurface(harness().screenshot(), shot.string())) << shot;
    EXPECT_TRUE(hudShows(g.LIFE_HUD) && hudShows(g.RADAR) && hudShows(g.CRSHAIR)) << "the HUD at frame " << frame;
    EXPECT_GT(now.aircraft, 0) << "aircraft on the picture at frame " << frame;
    if (high) {
      EXPECT_GT(now.smoke + now.fireballs + now.fires + now.wrecks + now.parachutes, 0) << "effects at frame " << frame;
    }
  }
  ASSERT_TRUE(g.PLAYER) << "the pilot flew the whole run";
  EXPECT_GE(downed, 2) << "the fights end in wrecks";
  EXPECT_GT(most.smoke, 0);
  EXPECT_GT(most.fireballs, 0);
  if (high) {
    EXPECT_GT(most.fires, 0);
    EXPECT_GT(most.wrecks, 0);
    EXPECT_GT(most.parachutes, 0);
  } else {
    EXPECT_EQ(lowOptional, 0) << "no fire, rubble, break-up or parachute at LOW";
  }
  g.DETAIL = "MEDIUM";
  SET_DETAIL(g);
}

INSTANTIATE_TEST_SUITE_P(Details, MissionTwentyFights, ::testing::Values("HIGH", "LOW"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace skyrend
