#include <cmath>
#include <string>

#include "FlightFixture.h"
#include "game/Routines.h"
#include "game/flight/Hud.h"
#include "game/flight/Indicators.h"
#include "game/flight/MissionBanner.h"
#include "game/tables/Campaign.h"
#include "rt/display/Shape.h"
#include "rt/geom/Matrix.h"

namespace skyrend {
namespace {

class HudTest : public FlightFixture {
 protected:
  HudTest() {
    g->CROSSHAIR = std::make_shared<rt::BitmapData>(24, 24, true, 0xFFFFFFFF);
    g->CROSSHAIR_DOT_BMP = std::make_shared<rt::BitmapData>(4, 4, true, 0xFFFFFFFF);
    g->RADAR_BMP = std::make_shared<rt::BitmapData>(100, 100, true, 0xFF003300);
    g->ROCKET_MC_BITMAPDATA = std::make_shared<rt::BitmapData>(126, 126, true, 0xFF333333);
    // Pictures exist for 30 and 100 percent only, so the life tests must use values that come out
    // at one of these.
    for (int p : {30, 100}) g->set("LIFEHUD" + std::to_string(p), rt::Value(std::make_shared<rt::BitmapData>(60, 60, true, 0xFF00FF00 + p)));
    g->SET_CROSSHAIR = true;
    g->CINEMATICS_CNT = 5;
    // With no story, CREATE_HUD has nothing to tell; the story tests put a text in first.
    g->STORY = "";
    g->MISSION_MESSAGE = "";
    player().LIFE = 10;
    // One hundredth of the full life of 10, so that LIFE / ORGLIFE is the health in percent.
    player().ORGLIFE = 0.1;
  }
  FlyingObject& player() { return *static_cast<FlyingObject*>(g->PLAYER.get()); }
  // The crosshair picture shares the container with the dots, so they are picked out by type. The
  // pointers are borrowed and last no longer than the dots' place in the container.
  std::vector<LeadDot*> dots() {
    std::vector<LeadDot*> out;
    for (int i = 0; i < g->CRSHAIR->numChildren(); ++i)
      if (auto* dot = dynamic_cast<LeadDot*>(g->CRSHAIR->getChildAt(i).get())) out.push_back(dot);
    return out;
  }
  // Pixels of the colour in the row of the health bar, drawn from its left edge.
  int barPixels(rt::DisplayObject& bar, int row, std::uint32_t rgb) {
    rt::BitmapData pixels(30, 4, true, 0);
    // The bar is drawn around its own x = 0, from -15 to 15; moving it by 15 brings its left edge
    // to column 0.
    pixels.draw(bar, rt::Matrix(1, 0, 0, 1, 15, 0));
    int n = 0;
    for (int x = 0; x < 30; ++x) n += pixels.getPixel(x, row) == rgb;
    return n;
  }
};

TEST_F(HudTest, TheCrosshairAndItsLeadDotsStandAboveTheCentre) {
  CREATE_HUD(*g);
  auto found = dots();
  ASSERT_EQ(found.size(), 4u);
  auto crosshair = g->CRSHAIR->getChildAt(g->CRSHAIR->numChildren() - 1);
  EXPECT_EQ(crosshair->alpha(), 0.5);
  EXPECT_EQ(crosshair->x(), 512 - 12);
  double y = 300 - 12 - 50;
  EXPECT_EQ(crosshair->y(), y);
  // The dots split the 238 px between the crosshair and the top of the screen into fifths: D is
  // 47.6, 95.2, 142.8 and 190.4. Another 2 px, half a dot, centres them.
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(found[std::size_t(i)]->D, (i + 1) * y / 5, 1e-9);
    EXPECT_NEAR(found[std::size_t(i)]->y(), y - (i + 1) * y / 5 - 2, 1e-9);
    EXPECT_EQ(found[std::size_t(i)]->X, 510);
  }
  EXPECT_TRUE(g->RED_FLASH_MC && !g->RED_FLASH_MC->visible());
  EXPECT_EQ(g->RADAR->x(), 1024 - 100 - 10);
  EXPECT_EQ(g->HUD->parent(), g->CONTAINER.get());
  EXPECT_EQ(g->CONTAINER->getChildAt(g->CONTAINER->numChildren() - 1), g->HUD) << "the HUD is on top";
}

TEST_F(HudTest, LeadDotsBendAgainstTheTurnAndFreezeAtFullRate) {
  CREATE_HUD(*g);
  g->BULLET_SPEED = 2500;
  g->PLANE_MAXSPEED_NODIVIDE = 1.0 / 110;
  const double v = 2500.0 / 110;
  struct Case {
    double turnStep;
    bool moves;
  };
  // The dots hold still at 9 and above and at exactly -9, while -9.5 still moves them.
  for (Case c : {Case{4, true}, Case{-4, true}, Case{9, false}, Case{9.5, false}, Case{-9, false}, Case{-9.5, true}, Case{8.99, true}}) {
    // 1 is a marker far from the resting x of 510: a dot still there afterwards was not touched.
    for (LeadDot* dot : dots()) dot->setX(1);
    player().MAXTURNSPEED = 9;
    player().TURNSTEP = c.turnStep;
    for (LeadDot* dot : dots()) POSITION_CROSSHAIR(*g, *dot);
    for (LeadDot* dot : dots()) {
      // D / v is the number of frames a shot needs to reach the dot, and the bend grows with its
      // square. For D = 47.6 and a turn step of 4 that is 0.04 * 4 * 2.094^2, about 0.70 px to the
      // left.
      double expected = c.moves ? dot->X - 0.04 * c.turnStep * std::pow(dot->D / v, 2) : 1;
      EXPECT_NEAR(dot->x(), expected, 1e-9) << "turn step " << c.turnStep << ", dot " << dot->D;
    }
  }
}

TEST_F(HudTest, WithoutADefaultGunThereIsNoCrosshair) {
  g->SET_CROSSHAIR = false;
  CREATE_HUD(*g);
  EXPECT_EQ(g->CRSHAIR->numChildren(), 0);
}

TEST_F(HudTest, TheRocketButtonNeedsMountsAndTheShopButtonStepThree) {
  struct Case {
    bool rockets;
    int step;
    bool rocketButton, shopButton;
  };
  for (Case c : {Case{false, 5, false, true}, Case{true, 5, true, true}, Case{true, 2, true, false}, Case{false, 3, false, true}}) {
    // A fresh HUD and emptied button members, since a button left from the previous case would
    // pass for a new one.
    g->HUD = std::make_shared<rt::Sprite>();
    g->ROCKET_MC.reset();
    g->BUY_POWERUPS_BUTTON.reset();
    player().ROCKETS.clear();
    if (c.rockets) player().ROCKETS.push_back(std::make_shared<Bullet>());
    g->CINEMATICS_CNT = c.step;
    CREATE_HUD(*g);
    EXPECT_EQ(bool(g->ROCKET_MC), c.rocketButton) << c.rockets << " step " << c.step;
    EXPECT_EQ(bool(g->BUY_POWERUPS_BUTTON), c.shopButton) << c.rockets << " step " << c.step;
    if (g->ROCKET_MC) {
      // Shifted 15 px past the right edge and placed below the 100 px radar, which begins at y =
      // 10.
      EXPECT_EQ(g->ROCKET_MC->x(), 1024 - 126 + 15);
      EXPECT_EQ(g->ROCKET_MC->y(), 10 + 100);
    }
    if (g->BUY_POWERUPS_BUTTON) {
      EXPECT_FALSE(g->BUY_POWERUPS_BUTTON->visible());
      EXPECT_EQ(g->BUY_POWERUPS_BUTTON->x(), 914 - 70);
    }
  }
}

TEST_F(HudTest, TheLifeIndicatorShowsTheHealthPercentAtMostFull) {
  struct Case {
    double life;
    std::string picture;
  };
  // 3 / 0.1 is 30 percent and 10 / 0.1 is 100. A life of 30 would make 300, for which there is no
  // picture, so the percentage has to be capped.
  for (const Case& c : {Case{3, "LIFEHUD30"}, Case{10, "LIFEHUD100"}, Case{30, "LIFEHUD100"}}) {
    player().LIFE = c.life;
    CREATE_HUD(*g);
    ASSERT_TRUE(g->LIFE_HUD) << c.life;
    auto* shown = dynamic_cast<rt::Bitmap*>(g->LIFE_HUD->getChildAt(0).get());
    ASSERT_NE(shown, nullptr) << c.life << ": a picture exists for every health";
    EXPECT_EQ(shown->bitmapData(), g->get(c.picture).as<rt::BitmapData>()) << c.life;
    EXPECT_EQ(g->LIFE_HUD->x(), 10);
  }
}

TEST_F(HudTest, TheIndicatorPointsAtTheNearestEnemyJustAboveTheScreen) {
  // With the world layer at 0,0, world and screen positions are the same, so a negative y means
  // above the screen.
  g->STAGE->setX(0);
  g->STAGE->setY(0);
  struct Enemy {
    double x, y, distance;
  };
  struct Case {
    double stageWidth;
    std::vector<Enemy> enemies;
    bool shown;
    double x;
  };
  // x is held between 235 and the width less 235: 100 becomes 235 and 1000 becomes 789. On a 400
  // px stage these limits cross and the right one wins, giving 165. An enemy on the screen
  // suppresses the triangle even when it is farther away, and so does a sole enemy that is too far
  // up or off to the side.
  const Case cases[] = {
      {1024, {{500, -100, 400}}, true, 500},
      {1024, {{100, -100, 400}}, true, 235},
      {1024, {{1000, -100, 400}}, true, 1024 - 235},
      {1024, {{500, -100, 400}, {700, -200, 300}}, true, 700},
      {1024, {{500, -460, 400}}, false, 0},
      {1024, {{1200, -100, 400}}, false, 0},
      {1024, {{500, -100, 400}, {300, 200, 900}}, false, 0},
      {1024, {{500, 400, 400}}, false, 0},
      {400, {{100, -100, 400}}, true, 400 - 235},
  };
  for (const Case& c : cases) {
    g->ALLPLANES->clear();
    g->STAGEWIDTH = c.stageWidth;
    // The nearest candidate, its distance and the veto flag carry over between calls, so they are
    // put back before a new round of candidates.
    g->INDICATOR_OBJECT = rt::Value();
    g->INDICATOR_DIST = 999999;
    g->NO_INDICATOR = false;
    for (const Enemy& e : c.enemies) {
      auto enemy = listed({.side = "AXIS", .x = e.x, .y = e.y});
      // Set by hand and unrelated to the position, so the choice of the nearest can be tested
      // apart from the geometry.
      enemy->DISTANCE = e.distance;
      SET_INDICATOR_OBJ(*g, *enemy);
    }
    SET_INDICATOR(*g);
    auto triangle = g->INDICATOR.as<rt::Shape>();
    ASSERT_TRUE(triangle);
    EXPECT_EQ(triangle->visible(), c.shown) << c.enemies.size() << " enemies, first at " << c.enemies[0].x << "," << c.enemies[0].y;
    EXPECT_EQ(triangle->y(), 10);
    if (c.shown) {
      EXPECT_EQ(triangle->x(), c.x) << c.enemies[0].x << "," << c.enemies[0].y;
    }
  }
  auto friendly = listed({.side = "ALLIE", .x = 500, .y = -100});
  // Nearer than the last enemy's 400, so nothing but its side can rule it out.
  friendly->DISTANCE = 10;
  g->INDICATOR_OBJECT = rt::Value();
  g->NO_INDICATOR = false;
  SET_INDICATOR_OBJ(*g, *friendly);
  EXPECT_TRUE(g->INDICATOR_OBJECT.isNone()) << "never a plane of the player's side";
}

TEST_F(HudTest, AHealthBarShowsTheLifeLeftFor75Frames) {
  struct Case {
    double life;
    int green;
  };
  // The green row is 28 px at full life, and a part of a pixel counts as a whole one: 30 percent
  // is 8.4 and shows 9, while 1 percent still shows 1. Only a life of 0 shows none.
  for (Case c : {Case{3, 9}, Case{10, 28}, Case{0.1, 1}, Case{0, 0}}) {
    auto enemy = listed({.side = "AXIS", .x = 400, .y = 300});
    enemy->STARTING_LIFE = 10;
    enemy->LIFE = c.life;
    enemy->HEALTHBAR_CNT = 75;
    SET_HEALTH_INDICATOR(*g, *enemy);
    ASSERT_TRUE(enemy->HEALTHBAR);
    EXPECT_EQ(g->HUD->getChildIndex(enemy->HEALTHBAR.get()), 0) << "at the bottom of the HUD";
    EXPECT_EQ(barPixels(*enemy->HEALTHBAR, 0, 0xCC0000), 30);
    EXPECT_EQ(barPixels(*enemy->HEALTHBAR, 1, 0x00CC00), c.green) << c.life;
    // The call above was the first, so these 74 make 75. The bar survives them all and goes on the
    // 76th.
    for (int k = 1; k < 75; ++k) SET_HEALTH_INDICATOR(*g, *enemy);
    EXPECT_TRUE(enemy->HEALTHBAR);
    SET_HEALTH_INDICATOR(*g, *enemy);
    EXPECT_FALSE(enemy->HEALTHBAR) << "gone after 75 frames";
  }
}

TEST_F(HudTest, ThePhaseBannerCountsTheMissionsOfThePhase) {
  BUILD_CINEMATS(*g);
  g->CIN_CNT_BOSSLEVELS = GET_BOSSLEVEL_INDEXES(*g);
  ASSERT_FALSE(g->CIN_CNT_BOSSLEVELS->empty());
  const double endOfPhase1 = (*(*g->CIN_CNT_BOSSLEVELS)[0].asList())[0].toNumber();
  const double endOfPhase2 = (*(*g->CIN_CNT_BOSSLEVELS)[1].asList())[0].toNumber();
  int levels = 0, first = -1;
  g->DETECT_LEVEL = true;
  // The second phase runs from the step after the first boss level to the second boss level,
  // inclusive.
  for (int s = int(endOfPhase1) + 1; s <= int(endOfPhase2); ++s) {
    // Steps that hold no level leave this untouched, so it must be cleared before each one;
    // otherwise the previous level's number would be counted again.
    g->NEXT_LEVEL_NUMBER = "0";
    (*g->CINEMATS)[std::size_t(s)].asFn()({});
    if (g->NEXT_LEVEL_NUMBER != "0") {
      ++levels;
      if (first < 0) first = s;
    }
  }
  // Detection makes the steps report their level while it is on, so it is switched off before
  // anything else uses them.
  g->DETECT_LEVEL = false;
  g->CINEMATICS_CNT = first;
  auto lines = MISSION_INFO_LINES(*g);
  EXPECT_EQ(lines[0], "PHASE 2 - DYNAMO");
  EXPECT_EQ(lines[1], "MISSION 1 OF " + std::to_string(levels));
  EXPECT_FALSE(g->DETECT_LEVEL);

  // The call with arguments only prepares the picture; the bare call further down puts it on the
  // HUD.
  SHOW_MISSION_INFO(*g, true, "DUNKIRK", "clouds1.png");
  ASSERT_TRUE(g->MISSION_INFO_BITMAPDATA);
  EXPECT_EQ(g->MISSION_INFO_BITMAPDATA->width(), 420);
  EXPECT_EQ(g->MISSION_INFO_BITMAPDATA->height(), 72);
  SHOW_MISSION_INFO(*g);
  auto banner = g->HUD->getChildByName("MISSION_INFO");
  ASSERT_TRUE(banner);
  EXPECT_EQ(banner->y(), 600 - 72 - 10);
  // 60 frames are the 2 seconds of waiting, at 30 frames a second. The fade-in is nearly done 30
  // frames later.
  step(60);
  EXPECT_EQ(banner->alpha(), 0) << "transparent for 2 s";
  step(30);
  EXPECT_GT(banner->alpha(), 0.9);
  step(200);
  EXPECT_EQ(banner->parent(), nullptr) << "shown once";
  EXPECT_FALSE(g->MISSION_INFO_BITMAPDATA);
}

TEST_F(HudTest, NoBannerInTheTutorialTheEditorTestFlightsOrBalloonBattles) {
  BUILD_CINEMATS(*g);
  g->CIN_CNT_BOSSLEVELS = GET_BOSSLEVEL_INDEXES(*g);
  struct Case {
    const char* what;
    int step;
    bool editor, testFlight, balloons;
  };
  // Every row has exactly one reason to refuse: the first its step, the others a single flag at
  // step 5, where a banner would be due.
  for (Case c : {Case{"tutorial", 1, false, false, false}, Case{"editor", 5, true, false, false},
                 Case{"test flight", 5, false, true, false}, Case{"balloon battle", 5, false, false, true}}) {
    g->MISSION_INFO_BITMAPDATA.reset();
    g->CINEMATICS_CNT = c.step;
    g->EDITOR_MODE = c.editor;
    g->RETURN_TO_EDITOR = c.testFlight;
    g->BALLOON_BATTLE = c.balloons;
    SHOW_MISSION_INFO(*g, true, "DUNKIRK", "clouds1.png");
    EXPECT_FALSE(g->MISSION_INFO_BITMAPDATA) << c.what;
  }
}

TEST_F(HudTest, TheStoryIsToldThenPlayStarts) {
  g->STORY = "Red leader, come in.";
  g->GAMEPLAY = false;
  g->TELL_STORY = true;
  CREATE_HUD(*g);
  ASSERT_TRUE(g->STORYTELLER);
  EXPECT_EQ(g->STORYTELLER_COLOR, 0x00FF00u);
  // " Red leader," and " come in." typed and held, then the closing blank.
  step(161);
  EXPECT_FALSE(g->GAMEPLAY);
  step(1);
  EXPECT_TRUE(g->GAMEPLAY);
  EXPECT_FALSE(g->STORYTELLER);
}

TEST_F(HudTest, AResizeEndsTheStoryAndRebuildsTheHudInPlace) {
  g->STORY = "Red leader, come in.";
  g->GAMEPLAY = false;
  CREATE_HUD(*g);
  auto hud = g->HUD;
  // Holding the old indicator keeps its address in use, so the comparison below can't mistake a
  // new object for it.
  auto oldLife = g->LIFE_HUD;
  REDRAW_GAME(*g);
  EXPECT_EQ(g->STORY, "");
  EXPECT_TRUE(g->GAMEPLAY);
  EXPECT_FALSE(g->STORYTELLER);
  EXPECT_EQ(g->HUD, hud) << "the same HUD, filled again";
  EXPECT_EQ(hud->parent(), g->CONTAINER.get());
  ASSERT_TRUE(g->LIFE_HUD);
  EXPECT_NE(g->LIFE_HUD, oldLife);
  // Four and not eight: the first set has to be gone before the second is added.
  EXPECT_EQ(dots().size(), 4u) << "one set of lead dots";
}

}  // namespace
}  // namespace skyrend
