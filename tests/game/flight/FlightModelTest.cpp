/*
 * Calls the movement, turbo and range routines on planes that the fixture's listed() puts on
 * ALLPLANES, and compares the members they leave behind. One MOVE_PLANE call advances one plane by
 * one frame, so expected values can be counted in calls; the turbo banner test steps the whole
 * game instead. Flags, banners and layers live in the shared root g, so a test that loops over
 * cases has to reset the ones its routine latches.
 */
#include <cmath>
#include <vector>

#include "FlightFixture.h"
#include "game/flight/FlightModel.h"
#include "game/flight/PlayEnd.h"
#include "rt/media/SoundMixer.h"
#include "rt/text/TextField.h"

namespace skyrend {
namespace {

class FlightModelTest : public FlightFixture {};

TEST_F(FlightModelTest, TurnsEaseInStepsOfAnEighthAndSettle) {
  struct Case {
    double from, wanted;
    std::vector<double> steps;
  };
  // The wanted turn is 23.4, and an eighth of it is 2.925, yet TURNSTEP moves in whole 3s. Turning
  // positive it rests at 21, since another 3 would pass 23.4; turning negative it goes on to -24.
  // The repeated last values prove that it stays settled.
  const Case cases[] = {
      {0, 23.4, {3, 6, 9, 12, 15, 18, 21, 21, 21}},
      {0, -23.4, {-3, -6, -9, -12, -15, -18, -21, -24, -24, -24}},
      {-24, 0, {-21, -18, -15, -12, -9, -6, -3, 0, 0}},
  };
  for (const Case& c : cases) {
    auto p = listed({.type = "B", .side = "AXIS", .y = -5000});
    p->MAXTURNSPEED = 23.4;
    p->TURNSTEP = c.from;
    p->TURNAMOUNT = c.wanted;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      MOVE_PLANE(*g, *p, 0);
      EXPECT_DOUBLE_EQ(p->TURNSTEP, c.steps[i]) << "from " << c.from << " to " << c.wanted << " frame " << i + 1;
    }
  }
}

TEST_F(FlightModelTest, SlowerEasesBySteps) {
  struct Case {
    double start, settled;
  };
  // A start of 0.03 drops by 0.05 to -0.02, while -0.03 stays where it is. Twelve frames are ample
  // for both.
  for (Case c : {Case{0.03, -0.02}, Case{-0.03, -0.03}}) {
    auto p = listed({.type = "B", .side = "AXIS", .y = -5000});
    p->SLOWER = c.start;
    for (int i = 0; i < 12; ++i) MOVE_PLANE(*g, *p, 0);
    EXPECT_NEAR(p->SLOWER, c.settled, 1e-9) << c.start;
    double y = p->y();
    MOVE_PLANE(*g, *p, 0);
    // SLOWER is subtracted from the top speed and the result doubled, so a settled -0.02 adds 0.04
    // px to a frame's climb.
    EXPECT_NEAR(y - p->y(), 2 * (p->MAXSPEED - c.settled), 1e-9) << "flies " << -c.settled << " units faster";
  }
}

TEST_F(FlightModelTest, TurboBuildsToTwiceTheTopSpeedAndFallsBack) {
  auto p = listed({.lnk = "BF109", .side = "AXIS", .y = -5000});
  p->TURBO = true;
  // TURBOVAR gains 5 a frame: 255 frames give 1275, the next reaches the ceiling of 1280, and one
  // more leaves it there.
  for (int i = 0; i < 255; ++i) MOVE_PLANE(*g, *p, 0);
  EXPECT_EQ(p->TURBOVAR, 1275);
  MOVE_PLANE(*g, *p, 0);
  EXPECT_EQ(p->TURBOVAR, 1280);
  MOVE_PLANE(*g, *p, 0);
  EXPECT_EQ(p->TURBOVAR, 1280);
  p->TURBO = false;
  // It falls by 7 a frame, faster than it rises: 182 frames take 1274 off 1280 and leave 6. The
  // next frame undershoots to -1 before the value is set to 0, so code reading TURBOVAR can meet a
  // negative number for one frame.
  for (int i = 0; i < 182; ++i) MOVE_PLANE(*g, *p, 0);
  EXPECT_EQ(p->TURBOVAR, 6);
  MOVE_PLANE(*g, *p, 0);
  EXPECT_EQ(p->TURBOVAR, -1);
  MOVE_PLANE(*g, *p, 0);
  EXPECT_EQ(p->TURBOVAR, 0);
}

TEST_F(FlightModelTest, PlayerTurboBannerBlinksNineFramesOfTwentyOneWithOneAlarm) {
  g->PLAYER->MAXSPEED = 3;
  listed({.side = "AXIS", .y = -20000});
  SET_TURBO(*g, *g->PLAYER);
  ASSERT_TRUE(g->PLAYER->TURBO);
  ASSERT_TRUE(g->TURBO);
  EXPECT_EQ(g->TURBO->parent(), g->HUD.get());
  int shown = 0, alarms = 0;
  std::size_t playing = rt::SoundMixer::playingCount();
  for (int frame = 0; frame < 21; ++frame) {
    step();
    if (g->TURBO->visible()) ++shown;
    // An alarm is seen as a rise in the number of playing sounds, so the count is taken afresh
    // after each frame; a sound that ends lowers it without being counted.
    if (rt::SoundMixer::playingCount() > playing) ++alarms;
    playing = rt::SoundMixer::playingCount();
  }
  EXPECT_EQ(shown, 9);
  EXPECT_EQ(alarms, 1);
  EXPECT_EQ(g->TURBO->getProperty("CNT").toInt(), 0) << "the cycle starts again";
}

TEST_F(FlightModelTest, BombersNeverTakeATurbo) {
  for (const char* type : {"B", "T", "V"}) {
    auto p = listed({.type = type, .side = "ALLIE", .y = 0});
    // An enemy 20000 px ahead is also what the player's turbo test sets up, so a refusal here is
    // not for want of a distant enemy.
    listed({.side = "AXIS", .y = -20000});
    SET_TURBO(*g, *p);
    EXPECT_FALSE(p->TURBO) << type;
  }
}

TEST_F(FlightModelTest, FarEnemiesWarnBeyondTwentyThousandAndFailOnceBeyondTwentyThreeThousand) {
  struct Case {
    const char* type;
    const char* reason;
  };
  const Case cases[] = {{"B", "BOMBERS OUT OF RANGE"},
                        {"D", "DIVE BOMBERS OUT OF RANGE"},
                        {"P", "TORPEDO FIGHTERS OUT OF RANGE"},
                        {"V", "FLYING BOMBS OUT OF RANGE"},
                        {"T", "TRANSPORTERS OUT OF RANGE"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    g->PLAYER->OUTOFRANGE = false;
    // The previous kind's plane is still 23000.5 px away and would trigger the banner at once.
    g->ALLPLANES->clear();
    auto far = listed({.type = c.type, .side = "AXIS", .y = 20000});
    CHECK_OUT_OF_RANGE(*g);
    EXPECT_FALSE(g->OUTOFRANGE_MC) << "no banner at exactly 20000 px";
    // Both limits are exclusive: 20000 is silent and 20000.5 warns, 23000 still only warns and
    // 23000.5 fails the mission.
    far->setY(20000.5);
    CHECK_OUT_OF_RANGE(*g);
    EXPECT_TRUE(g->OUTOFRANGE_MC);
    far->setY(23000);
    CHECK_OUT_OF_RANGE(*g);
    EXPECT_FALSE(g->PLAYER->OUTOFRANGE);
    far->setY(23000.5);
    int screensBefore = g->CONTAINER->numChildren();
    CHECK_OUT_OF_RANGE(*g);
    // The second call finds the plane still too far away; the latch must keep it from adding
    // another failure screen.
    CHECK_OUT_OF_RANGE(*g);
    EXPECT_TRUE(g->PLAYER->OUTOFRANGE);
    ASSERT_EQ(g->CONTAINER->numChildren(), screensBefore + 1) << "one failure";
    auto screen = g->CONTAINER->getChildAt(g->CONTAINER->numChildren() - 1);
    EXPECT_EQ(screen->getProperty("MESSAGE").toString(), c.reason);
    // A fresh level for the next kind: the end latch belongs to the level.
    g->CONTAINER->removeChild(screen);
    auto stage = g->STAGE;
    g->CONTAINER->removeChild(stage);
    g->STAGE = std::make_shared<rt::Sprite>();
    g->CONTAINER->addChildAt(g->STAGE, 0);
    // The player has to stand on the new world layer, as the old one has left the container.
    g->STAGE->addChild(g->PLAYER);
    g->OUTOFRANGE_MC.reset();
  }
}

TEST_F(FlightModelTest, FightersAndBalloonsNeverFailForRange) {
  listed({.type = "F", .side = "AXIS", .y = 30000});
  listed({.lnk = "BALLOON", .type = "F", .side = "AXIS", .y = -30000});
  CHECK_OUT_OF_RANGE(*g);
  EXPECT_FALSE(g->PLAYER->OUTOFRANGE);
  EXPECT_FALSE(g->OUTOFRANGE_MC);
}

TEST_F(FlightModelTest, ShieldHalosFlickerWhileShieldedAndVanishAfter) {
  // INVINCIBLE counts frames, so three moves show the halos and the fourth hides them. The halos
  // are the plane's first and last children, below and above its picture.
  auto p = listed({.type = "F", .side = "AXIS", .y = -5000});
  p->INVINCIBLE = 3;
  std::vector<double> first, last;
  for (int i = 0; i < 3; ++i) {
    MOVE_PLANE(*g, *p, 0);
    first.push_back(p->getChildAt(0)->alpha());
    last.push_back(p->getChildAt(p->numChildren() - 1)->alpha());
  }
  for (double a : first) EXPECT_TRUE(a >= 0.5 && a <= 1) << a;
  // Whole series are compared, so one frame with different values is enough to show that the two
  // halos draw their own random alpha.
  EXPECT_NE(first, last) << "drawn separately";
  MOVE_PLANE(*g, *p, 0);
  EXPECT_EQ(p->getChildAt(0)->alpha(), 0);
  EXPECT_EQ(p->getChildAt(p->numChildren() - 1)->alpha(), 0);
}

TEST_F(FlightModelTest, ADestroyedEntryLeavesTheListAndTheNextWaitsAFrame) {
  auto a = listed({.side = "AXIS", .y = -3000});
  auto b = listed({.side = "AXIS", .y = -3000});
  a->DELETE = true;
  MOVE_PLANE(*g, *a, 0);
  ASSERT_EQ(g->ALLPLANES->size(), 1u);
  // Erasing entry 0 slides b into its place. A loop that goes on to index 1 therefore passes b by
  // until the next frame.
  EXPECT_EQ((*g->ALLPLANES)[0].as<FlyingObject>(), b);
  EXPECT_FALSE(a->visible());
  EXPECT_EQ(a->parent(), g->STAGE.get()) << "stays hidden on the world layer";
  EXPECT_EQ(a->numChildren(), 0);
}

TEST_F(FlightModelTest, StoryTimeFliesEveryoneInFormationWithThePlayer) {
  g->GAMEPLAY = false;
  g->PLAYER->MAXSPEED = 3;
  auto p = listed({.side = "AXIS", .y = -3000});
  p->MAXSPEED = 4;
  p->TURNAMOUNT = 9;
  double y = p->y();
  MOVE_PLANE(*g, *p, 0);
  // SLOWER becomes the plane's surplus over the player, 4 - 3 = 1, so it flies 2 * (4 - 1) = 6 px,
  // the same as a player with top speed 3. The turn of 9 asked for above is ignored.
  EXPECT_DOUBLE_EQ(y - p->y(), 6);
  EXPECT_DOUBLE_EQ(p->SLOWER, 1);
  EXPECT_EQ(p->rotation(), 0) << "no turning while the story is told";
}

}  // namespace
}  // namespace skyrend
