/*
 * Checks the radar that MANAGE_RADAR draws from the listed objects and pickups: where dots lie,
 * how they turn, which are hidden and when they are made again. A test lists objects, calls
 * MANAGE_RADAR once or more and reads the dots from the radar's MC property. Planes come first
 * among the dots, then pickups, in list order.
 */
#include <cmath>

#include "FlightFixture.h"
#include "game/flight/FlightStats.h"
#include "game/flight/Radar.h"

namespace skyrend {
namespace {

class RadarTest : public FlightFixture {
 protected:
  // The dot pictures are 4 px wide, which offsetOf relies on. They are separate bitmaps, so a
  // dot's colour can be told by which bitmap it holds.
  RadarTest() {
    g->RADAR = std::make_shared<rt::Sprite>();
    g->HUD->addChild(g->RADAR);
    g->set("RADAR_BMP", std::make_shared<rt::BitmapData>(80, 80, true, 0x80000000));
    for (const char* dot : {"RADAR_DOT_RO", "RADAR_DOT_GR", "RADAR_DOT_GE", "RADAR_DOT_PU_LI"})
      g->set(dot, std::make_shared<rt::BitmapData>(4, 4, true, 0xFFFFFFFF));
  }
  // MANAGE_RADAR makes this container, so it has to run before dots() is used.
  std::shared_ptr<rt::DisplayObjectContainer> dots() { return g->RADAR->getProperty("MC").as<rt::DisplayObjectContainer>(); }
  // How far dot k's corner lies from the corner of a dot at the radar centre.
  double offsetOf(int k) {
    auto dot = dots()->getChildAt(k);
    // A dot is placed by its corner, so adding half of its 4 px gives its middle.
    return std::hypot(dot->x() + 2, dot->y() + 2);
  }
  std::shared_ptr<FlyingObject> at(const PlaneSpec& spec) {
    auto p = listed(spec);
    // No frame loop runs here to work out the distance, so it is set by hand, measured from the
    // world's origin.
    p->DISTANCE = std::hypot(spec.x, spec.y);
    return p;
  }
};

TEST_F(RadarTest, DotsShowFourHundredthsOfAPixelPerWorldPixelUpToSeventy) {
  struct Case {
    double distance, offset;
  };
  const Case cases[] = {{0, 0}, {500, 20}, {1000, 40}, {1750, 70}, {5000, 70}, {90000, 70}};
  // 0.6 and 0.8 form a direction of length 1. At 500 the object is at (300, -400), and its dot
  // lies 500 * 0.04 = 20 px out, at (12, -16). From 1750 on the offset stays at 70.
  for (const Case& c : cases) at({.side = "AXIS", .x = c.distance * 0.6, .y = -c.distance * 0.8});
  MANAGE_RADAR(*g);
  ASSERT_EQ(dots()->numChildren(), int(std::size(cases)));
  for (int k = 0; k < int(std::size(cases)); ++k) EXPECT_NEAR(offsetOf(k), cases[k].offset, 1e-9) << cases[k].distance;
  auto dot = dots()->getChildAt(1);
  // y grows downward, so it is negated to get a bearing clockwise from the top, here about 36.87
  // degrees.
  EXPECT_NEAR(std::atan2(dot->x() + 2, -(dot->y() + 2)) * 180 / std::numbers::pi, std::atan2(0.6, 0.8) * 180 / std::numbers::pi, 1e-9)
      << "toward the object's bearing";
}

TEST_F(RadarTest, TheRadarTurnsWithTheWorld) {
  at({.side = "AXIS", .y = -100});
  g->PLAYER->setRotation(30);
  MANAGE_RADAR(*g);
  // The dots turn against the player's rotation, so the player's heading stays at the top. The
  // editor keeps them upright.
  EXPECT_DOUBLE_EQ(dots()->rotation(), -30);
  g->EDITOR_MODE = true;
  MANAGE_RADAR(*g);
  EXPECT_DOUBLE_EQ(dots()->rotation(), 0);
}

TEST_F(RadarTest, AFarStealthEnemyVanishesInPlayButNotInTheEditor) {
  struct Case {
    double distance;
    bool editor, shown;
  };
  // 1800 itself is still shown, and one pixel more hides the dot.
  const double limit = 3 * 600;
  for (Case c : {Case{limit, false, true}, Case{limit + 1, false, false}, Case{limit + 1, true, true}}) {
    // Drops the object of the case before, so that dot 0 belongs to this one.
    g->ALLPLANES->clear();
    g->EDITOR_MODE = c.editor;
    at({.lnk = "HO_IX", .side = "AXIS", .y = -c.distance});
    MANAGE_RADAR(*g, true);
    EXPECT_EQ(dots()->getChildAt(0)->visible(), c.shown) << c.distance << (c.editor ? " in the editor" : " in play");
  }
}

TEST_F(RadarTest, DotsAreMadeAgainWhenTheListedObjectsChangeNotOnlyTheirCount) {
  auto enemy = at({.side = "AXIS", .y = -100});
  at({.side = "ALLIE", .y = 100});
  MANAGE_RADAR(*g);
  auto first = dots()->getChildAt(0);
  // The counter is not reset for the test, so it is compared with its earlier value.
  std::uint64_t rebuilds = flightStats().radarRebuilds;
  MANAGE_RADAR(*g);
  EXPECT_EQ(dots()->getChildAt(0), first) << "nothing changed: dots reused";
  EXPECT_EQ(flightStats().radarRebuilds, rebuilds);
  // Takes out the enemy while a pickup comes in. The total stays 2, so a check of the count alone
  // would keep the old dots.
  g->ALLPLANES->erase(g->ALLPLANES->begin());
  auto pickup = plane({.lnk = "PICKUP_LIFE", .type = "OBJECT", .side = "ALLIE", .y = -300});
  pickup->DISTANCE = 300;
  g->PICKUPS->push_back(rt::Value(pickup));
  MANAGE_RADAR(*g);
  EXPECT_EQ(flightStats().radarRebuilds, rebuilds + 1) << "one removed and one added in the same frame";
  EXPECT_EQ(dots()->numChildren(), 2);
  // The remaining ally has dot 0, and the pickup follows it as dot 1.
  auto lifeDot = std::dynamic_pointer_cast<rt::Bitmap>(dots()->getChildAt(1));
  ASSERT_TRUE(lifeDot);
  EXPECT_EQ(lifeDot->bitmapData(), g->get("RADAR_DOT_PU_LI").as<rt::BitmapData>());
}

TEST_F(RadarTest, DotColoursBySide) {
  at({.side = "AXIS", .y = -100});
  at({.side = "ALLIE", .y = 100});
  MANAGE_RADAR(*g);
  // Compares the bitmap object itself, not its pixels, which are the same white in the four dot
  // pictures.
  auto pictureOf = [&](int k) { return std::dynamic_pointer_cast<rt::Bitmap>(dots()->getChildAt(k))->bitmapData(); };
  EXPECT_EQ(pictureOf(0), g->get("RADAR_DOT_RO").as<rt::BitmapData>());
  EXPECT_EQ(pictureOf(1), g->get("RADAR_DOT_GR").as<rt::BitmapData>());
}

}  // namespace
}  // namespace skyrend
