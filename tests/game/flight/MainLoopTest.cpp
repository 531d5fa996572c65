/*
 * Runs the frame loop, and the background scrolling by itself, in a small fixture world and checks
 * how the stage, the layers and the aircraft move. The constructor supplies the ground and cloud
 * layers as plain sprites with their tile size and scroll offset as properties. In a frame the
 * camera is placed from the player's position before the player moves, so the tests compare the
 * view with the old position.
 */
#include <cmath>

#include "FlightFixture.h"
#include "game/flight/Background.h"
#include "game/flight/MainLoop.h"

namespace skyrend {
namespace {

class MainLoopTest : public FlightFixture {
 protected:
  MainLoopTest() {
    g->BACKGROUND = layer(1000, 800);
    g->CLOUDS = layer(900, 700);
    g->STAGE->addChildAt(g->BACKGROUND, 0);
    g->STAGE->addChildAt(g->CLOUDS, 1);
    g->PLAYER->MAXSPEED = 3;
  }
  // A background layer with a tile of w x h.
  static std::shared_ptr<rt::Sprite> layer(double w, double h) {
    auto l = std::make_shared<rt::Sprite>();
    l->graphics().beginFill(0x336633);
    l->graphics().drawRect(0, 0, 10 * w, 10 * h);
    l->graphics().endFill();
    l->setProperty("W", w);
    l->setProperty("H", h);
    // The x and y of this sprite are the layer's scroll offset, which the tests read through
    // pointOf.
    l->setProperty("POINT", rt::Value(std::make_shared<rt::Sprite>()));
    return l;
  }
  rt::DisplayObject& pointOf(rt::DisplayObjectContainer& l) { return *l.getProperty("POINT").as<rt::DisplayObject>(); }
};

TEST_F(MainLoopTest, TheWorldTurnsSoThePlayerPointsUpAndTheCameraLeadsItsMove) {
  g->PLAYER->setRotation(40);
  g->PLAYER->setX(500);
  g->PLAYER->setY(-300);
  LOOP(*g);
  EXPECT_DOUBLE_EQ(g->STAGE->rotation(), -40);
  EXPECT_EQ(g->PLAYER_LAST_X, 500);
  EXPECT_EQ(g->PLAYER_LAST_Y, -300);
  // The view's centre is 512, 300, and 20 % of a height of 600 is 120, so the old position shows
  // at y 420.
  rt::Point seen = g->STAGE->localToGlobal({500, -300});
  EXPECT_NEAR(seen.x, 512, 1e-6) << "where the player was before its move sits at the centre";
  EXPECT_NEAR(seen.y, 300 + 120, 1e-6) << "20 % of the stage height below the centre";
  EXPECT_NE(g->PLAYER->y(), -300) << "the player moved after the camera";
}

TEST_F(MainLoopTest, BackgroundOffsetsWrapWithinOneTileHeightAndAfterTwoStageWidths) {
  g->PLAYER->MAXSPEED = 30;
  for (double rotation : {0.0, 90.0, 180.0, -135.0}) {
    g->PLAYER->setRotation(rotation);
    for (int frame = 0; frame < 400; ++frame) {
      MOVE_BACKGROUND(*g, *g->BACKGROUND, 1);
      double y = pointOf(*g->BACKGROUND).y(), x = pointOf(*g->BACKGROUND).x();
      // The first call after a change of heading is let off; from the second on, the offset must
      // stay between one and two tile heights, 800 to 1600.
      if (frame > 0) {
        ASSERT_GE(y, 800) << rotation << " frame " << frame;
        ASSERT_LE(y, 1600) << rotation << " frame " << frame;
      }
      // The margin of 60 is one frame's step at factor 1, twice the MAXSPEED of 30.
      ASSERT_LE(x, 1000 + 2 * g->STAGEWIDTH + 60);
      ASSERT_GE(x, 1000 - 2 * g->STAGEWIDTH - 60);
    }
  }
}

TEST_F(MainLoopTest, TheGroundMovesAgainstTheHeadingAtItsFactor) {
  MOVE_BACKGROUND(*g, *g->BACKGROUND, 0.2);
  // One step is 2 x 3 x 0.2 = 1.2, which on top of a tile height of 800 gives 801.2.
  EXPECT_NEAR(pointOf(*g->BACKGROUND).y(), 2 * 3 * 0.2 + 800, 1e-9) << "the offset moves down while the player flies up";
}

TEST_F(MainLoopTest, WithoutAPlayerTheCameraStaysAndTheCloudsDriftAPixelAFrame) {
  g->PLAYER_LAST_ROT = 0;
  LOOP(*g);
  // The copy keeps the aircraft alive, so only the empty PLAYER field is tested and not a
  // destroyed object.
  auto player = g->PLAYER;
  g->PLAYER.reset();
  double stageX = g->STAGE->x(), stageY = g->STAGE->y();
  double groundY = pointOf(*g->BACKGROUND).y(), cloudsY = pointOf(*g->CLOUDS).y();
  LOOP(*g);
  EXPECT_EQ(g->STAGE->x(), stageX);
  EXPECT_EQ(g->STAGE->y(), stageY);
  EXPECT_EQ(pointOf(*g->BACKGROUND).y(), groundY);
  EXPECT_NEAR(std::abs(pointOf(*g->CLOUDS).y() - cloudsY), 1, 1e-9);
}

TEST_F(MainLoopTest, PausedNothingMoves) {
  auto enemy = listed({.side = "AXIS", .y = -2000});
  g->PAUSE = true;
  double y = enemy->y(), py = g->PLAYER->y();
  for (int i = 0; i < 5; ++i) LOOP(*g);
  EXPECT_EQ(enemy->y(), y);
  EXPECT_EQ(g->PLAYER->y(), py);
}

TEST_F(MainLoopTest, PilotsStayIdleInTheTutorialAndWhileTheStoryIsTold) {
  struct Case {
    const char* level;
    bool gameplay, pilots;
  };
  for (Case c : {Case{"1", true, false}, Case{"2", false, false}, Case{"2", true, true}}) {
    // A fresh enemy for each case cannot bring along a target from the case before.
    g->ALLPLANES->clear();
    g->CURRENT_LEVEL = c.level;
    g->GAMEPLAY = c.gameplay;
    auto enemy = listed({.side = "AXIS", .y = -500});
    LOOP(*g);
    EXPECT_EQ(enemy->target() != nullptr, c.pilots) << c.level << (c.gameplay ? " in play" : " story");
  }
}

TEST_F(MainLoopTest, AnErrorEndsTheFrameQuietlyOrLoggedWhenTraced) {
  // A bare sprite is no aircraft, and meeting it in this list makes the frame fail.
  g->ALLPLANES->push_back(rt::Value(std::make_shared<rt::Sprite>()));
  g->RADAR = std::make_shared<rt::Sprite>();
  g->HUD->addChild(g->RADAR);
  for (bool traced : {false, true}) {
    g->TRACE_ERRORS = traced;
    // Both passes write to one log, so the lines of this frame are counted as a difference.
    int before = logged("LOOP:");
    EXPECT_NO_THROW(LOOP(*g));
    EXPECT_EQ(logged("LOOP:") - before, traced ? 1 : 0);
  }
}

}  // namespace
}  // namespace skyrend
