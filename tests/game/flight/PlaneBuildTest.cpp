/*
 * Builds aircraft with CREATE_PLANE and compares the result with the plane table and with the
 * drawing it was made from. Markers in the drawing, such as GUN, ROCKET and DAMAGE, decide the
 * mounts, smoke and life of the finished plane, so several tests read the same drawing again to
 * work out what to expect. The world is made once for the suite and builds write to it: top
 * speeds, the hit range, the crosshair flag and the boss picture cache. SetUp therefore rebuilds
 * the table before each test, and tests that depend on the other state reset it themselves. The
 * last test draws a plane sheet by hand and compares it pixel by pixel.
 */
#include "game/flight/PlaneBuild.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "FlightWorld.h"
#include "game/assets/NamedAssets.h"
#include "game/flight/FlyingObject.h"
#include "game/tables/Airplanes.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Graphics.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/text/TextField.h"

namespace skyrend {
namespace {

class PlaneBuild : public FlightWorld {
 protected:
  static void SetUpTestSuite() { setUpWorld(false); }
  void SetUp() override {
    // Building a slow aircraft raises its top speed in the shared table, and one test writes a
    // speed there directly; a new table keeps that out of the next test.
    BUILD_AIRPLANES(game());
    game().PLANE_IS_DAMAGED_AT_START = game().PLANE_IS_HEAVILY_DAMAGED_AT_START = false;
    game().INVASION_STRIPES = false;
    game().TRACE_ERRORS = true;
  }
  double topSpeed(const char* lnk) { return GET_PLANERECORD(game(), lnk)->at(aircraft::TOPSPEED).toNumber(); }
  double wingspan(const char* lnk) { return GET_PLANERECORD(game(), lnk)->at(aircraft::WINGSPAN).toNumber(); }
  // The drawing's children that carry the flag.
  int markers(const char* lnk, const char* flag) {
    int n = 0;
    auto drawing = generateMCByString(lnk);
    // Adds one for each direct child that has the flag, whatever the flag's value is.
    for (const auto& child : drawing->children()) n += child->props()->count(flag) > 0;
    return n;
  }
};

TEST_F(PlaneBuild, SlowAircraftAreRaisedOnceAndThePlayersFirstBuildGetsMore) {
  struct Case {
    const char* lnk;
    bool firstForPlayer;
    double afterFirst, afterSecond;
  };
  // The first build decides the speed for good. FK51 goes to 275, or to 275 + 25 = 300 if that
  // build is the player's, and a second build of either kind leaves it there.
  const Case cases[] = {
      {"FK51", false, 275, 275},   // a photo card first: no +25 for the player afterwards
      {"FK51", true, 300, 300},
      {"JU_52", false, 275, 275},
      {"BALLOON", true, 10, 10},   // exempt
      {"SPITFIRE", true, 605, 605},  // fast enough already
  };
  for (const Case& c : cases) {
    // FK51 appears twice, so each case needs a table that no build has touched.
    BUILD_AIRPLANES(game());
    auto first = CREATE_PLANE(game(), c.lnk, game().PLANE_INGAME_SCALE, c.firstForPlayer);
    EXPECT_EQ(topSpeed(c.lnk), c.afterFirst) << c.lnk;
    // Speed per frame is the table speed over 110: 275 gives 2.5 and 605 gives 5.5. It must come
    // from the raised value.
    EXPECT_DOUBLE_EQ(first->MAXSPEED, c.afterFirst / 110) << c.lnk;
    // The second build has the opposite player flag, so both orders are covered.
    CREATE_PLANE(game(), c.lnk, game().PLANE_INGAME_SCALE, !c.firstForPlayer);
    EXPECT_EQ(topSpeed(c.lnk), c.afterSecond) << c.lnk;
  }
}

TEST_F(PlaneBuild, DamagedStartsTakeLifePerDamageMarkerAndAddSmoke) {
  struct Case {
    const char* lnk;
    bool heavy;
    int damageMarkers;
    double lifeFactor;
    std::size_t smoke;
  };
  // Each marker multiplies life by 0.5 for light damage or 0.05 for heavy, so two markers give
  // 0.25 or 0.0025. Light damage adds one smoke point per marker, heavy damage two.
  const Case cases[] = {
      {"BF110", false, 2, 0.25, 2},
      {"FK51", true, 1, 0.05, 2},
      {"BF110", true, 2, 0.0025, 4},
  };
  for (const Case& c : cases) {
    // The factors below hold only for this number of markers, so a changed drawing stops the test
    // here.
    ASSERT_EQ(markers(c.lnk, "DAMAGE"), c.damageMarkers) << c.lnk;
    game().PLANE_IS_DAMAGED_AT_START = !c.heavy;
    game().PLANE_IS_HEAVILY_DAMAGED_AT_START = c.heavy;
    auto plane = CREATE_PLANE(game(), c.lnk, game().PLANE_INGAME_SCALE);
    EXPECT_NEAR(plane->LIFE, GET_LIFE(game(), c.lnk) * c.lifeFactor, 1e-9) << c.lnk;
    // Starting life is the reduced life, not the full value from the table.
    EXPECT_EQ(plane->STARTING_LIFE, plane->LIFE) << c.lnk;
    ASSERT_EQ(plane->SMOKE.size(), c.smoke) << c.lnk;
    if (c.heavy) {
      // The second smoke point of a heavy marker sits 30 px right of the first and 10 px below it.
      EXPECT_EQ(plane->SMOKE[1].at.x, plane->SMOKE[0].at.x + 30) << c.lnk;
      EXPECT_EQ(plane->SMOKE[1].at.y, plane->SMOKE[0].at.y + 10) << c.lnk;
    }
    for (const SmokePoint& s : plane->SMOKE) EXPECT_TRUE(s.countdown >= 0 && s.countdown <= game().SMOKE_DELAY);
  }
}

TEST_F(PlaneBuild, HealthPercentStartsAtThreeHundredForTheTowPairAndAHundredElse) {
  for (auto [lnk, percent] : {std::pair{"ME_321", 300.0}, {"HE_111Z", 300.0}, {"HE_111", 100.0}}) {
    auto plane = CREATE_PLANE(game(), lnk, game().PLANE_INGAME_SCALE);
    // ORGLIFE is a factor to multiply by, not a life value: one over the life for HE_111, three
    // over it for the other two.
    EXPECT_NEAR(plane->LIFE * 100 * plane->ORGLIFE, percent, 1e-9) << lnk;
  }
  // The factor is infinite for a crate, so multiplying by it gives no usable percentage.
  EXPECT_TRUE(std::isinf(CREATE_PLANE(game(), "CRATE", game().PLANE_INGAME_SCALE)->ORGLIFE));
}

TEST_F(PlaneBuild, HalosAreFirstAndLastExceptOnObjects) {
  auto plane = CREATE_PLANE(game(), "BEAUFIGHTER", game().PLANE_INGAME_SCALE);
  // Child order from the bottom is halo, rockets, sprite holder, guns, halo. With two rockets and
  // two guns that is 0, 1 to 2, 3, 4 to 5 and 6.
  const int last = plane->numChildren() - 1;
  for (int index : {0, last}) {
    auto halo = std::dynamic_pointer_cast<rt::Bitmap>(plane->getChildAt(index));
    ASSERT_TRUE(halo) << index;
    EXPECT_EQ(halo->alpha(), 0);
    // The halo is as wide as the plane is high, and is centred on the plane's origin.
    EXPECT_EQ(halo->bitmapData()->width(), plane->H);
    EXPECT_EQ(halo->x(), -plane->H / 2.0);
  }
  // Rockets under the sprite holder, the last rocket marker lowest; guns above it, hidden.
  const int rockets = markers("BEAUFIGHTER", "ROCKET");
  ASSERT_EQ(int(plane->ROCKETS.size()), rockets);
  EXPECT_EQ(plane->getChildAt(1), plane->ROCKETS.back());
  EXPECT_EQ(plane->getChildAt(rockets + 1), plane->PLANE_BMP);
  ASSERT_EQ(int(plane->GUNS.size()), markers("BEAUFIGHTER", "GUN"));
  for (const auto& gun : plane->GUNS) EXPECT_FALSE(gun->visible());
  EXPECT_EQ(plane->getChildAt(last - 1), plane->GUNS.back());

  for (const char* object : {"CRATE", "BOSS_MINE", "PARACHUTE"}) {
    auto thing = CREATE_PLANE(game(), object, game().PLANE_INGAME_SCALE);
    // Without halos the sprite holder moves down to index 0, so code that finds children by index
    // must tell objects from planes.
    EXPECT_EQ(thing->getChildAt(0), thing->PLANE_BMP) << object;
    EXPECT_EQ(thing->numChildren(), 1 + int(thing->GUNS.size())) << object;
  }
}

TEST_F(PlaneBuild, MountsSitAtTheirMarkersAndCountTheCrew) {
  auto drawing = generateMCByString("HE_111");
  // Marker positions are measured against this child's size, not against the size of the whole
  // drawing.
  const auto shadow = drawing->getChildByName("SHADOW");
  auto plane = CREATE_PLANE(game(), "HE_111", game().PLANE_INGAME_SCALE);
  const double w = plane->W, h = plane->H;
  // Advances only on gun markers, so it also proves that GUNS keeps the order of the drawing's
  // children.
  std::size_t gun = 0;
  for (const auto& child : drawing->children()) {
    if (!child->props()->count("GUN")) continue;
    ASSERT_LT(gun, plane->GUNS.size());
    const auto& mount = plane->GUNS[gun++];
    // Scales from drawing to sprite size, then moves the origin from the corner to the centre: a
    // marker a quarter of the way across the shadow lands at w/4 - w/2 = -w/4.
    EXPECT_NEAR(mount->x(), child->x() * w / shadow->width() - w / 2, 1e-9);
    EXPECT_NEAR(mount->y(), child->y() * h / shadow->height() - h / 2, 1e-9);
    EXPECT_TRUE(mount->HALF_TURRET);
    EXPECT_EQ(mount->RANGE, child->getProperty("RANGE").toNumber());
    EXPECT_EQ(mount->FIRECOUNT, 0);
  }
  // Fails if the plane has more guns than the drawing has markers.
  EXPECT_EQ(gun, plane->GUNS.size());
  EXPECT_EQ(plane->BAILOUTS, 1 + int(gun));  // no forward gun: every gunner may bail out
  // The point lies 20 px below the sprite's lower edge; a sprite 60 px high puts it at y 50.
  EXPECT_EQ(plane->HEALTHBARPOINT, rt::Point(0, h * 0.5 + 20));
}

TEST_F(PlaneBuild, SpriteWidthFollowsTheDivisorAndOnlyInGameSpritesWidenTheHitRange) {
  for (double scale : {11.0, 8.0, 3.0}) {
    // The range only grows, so each pass starts from zero to show what this one build adds.
    game().BULLET_HITTEST_RANGE = 0;
    auto plane = CREATE_PLANE(game(), "SPITFIRE", scale);
    // The scale divides, so a larger number makes a smaller sprite, and the fraction is cut off.
    EXPECT_EQ(plane->W, int(std::floor(wingspan("SPITFIRE") * 100 / scale))) << scale;
    EXPECT_EQ(plane->PLANE_BMP->x(), -plane->W / 2.0);
    EXPECT_EQ(game().BULLET_HITTEST_RANGE, scale == game().PLANE_INGAME_SCALE ? plane->W : 0) << scale;
  }
  game().BULLET_HITTEST_RANGE = 1000;
  CREATE_PLANE(game(), "SPITFIRE", game().PLANE_INGAME_SCALE);
  EXPECT_EQ(game().BULLET_HITTEST_RANGE, 1000);  // only grows
  // The photo card's divisor makes every aircraft 280 px wide, or one less.
  for (const char* lnk : {"FK51", "B17", "HE_111Z"}) {
    // The wingspan cancels out and leaves 280, but rounding in the division can land just below
    // it, which the floor turns into 279.
    int w = CREATE_PLANE(game(), lnk, wingspan(lnk) / 280 * 100)->W;
    EXPECT_TRUE(w == 280 || w == 279) << lnk << " " << w;
  }
}

TEST_F(PlaneBuild, BossSpritesAreRenderedOncePerScaleAndStripes) {
  // Entries from earlier builds would hide whether this build fills the cache.
  game().bossSpriteCache.clear();
  auto first = CREATE_PLANE(game(), "BOSS_MINE", 11);
  // The key joins link id, scale and the stripes flag, so everything that changes the picture has
  // to be part of it.
  ASSERT_EQ(game().bossSpriteCache.count("BOSS_MINE11false"), 1u);
  auto second = CREATE_PLANE(game(), "BOSS_MINE", 11);
  auto picture = [](const FlyingObject& p) {
    return std::dynamic_pointer_cast<rt::Bitmap>(p.PLANE_BMP->getChildAt(0))->bitmapData();
  };
  // Compares pointers: both planes show the same bitmap object, so drawing into one would change
  // the other.
  EXPECT_EQ(picture(*first), picture(*second));
  game().INVASION_STRIPES = true;
  EXPECT_NE(picture(*CREATE_PLANE(game(), "BOSS_MINE", 11)), picture(*first));
  EXPECT_EQ(game().bossSpriteCache.count("BOSS_MINE11true"), 1u);
  // Other aircraft get a bitmap of their own on each build, even with the same id and scale.
  EXPECT_NE(picture(*CREATE_PLANE(game(), "SPITFIRE", 11)), picture(*CREATE_PLANE(game(), "SPITFIRE", 11)));
}

TEST_F(PlaneBuild, SidesPlayerFlagsAndTheCrosshair) {
  struct Case {
    const char* lnk;
    bool isPlayer;
    std::optional<std::string_view> side;
    rt::Value alignment;
    bool crosshair;
  };
  // An empty side means the aircraft's own, a named side replaces it, and nullopt leaves the
  // alignment undefined.
  const Case cases[] = {
      {"SPITFIRE", true, "", "ALLIE", true},
      {"SPITFIRE", false, "AXIS", "AXIS", false},
      {"BALLOON", false, std::nullopt, rt::Value(), false},
      {"HE_111", true, "", "AXIS", false},  // no forward gun: no crosshair
  };
  for (const Case& c : cases) {
    // Cleared per case, or the first case's crosshair would still be set in the later ones.
    game().SET_CROSSHAIR = false;
    game().PLANE_I = 41;
    auto plane = CREATE_PLANE(game(), c.lnk, game().PLANE_INGAME_SCALE, c.isPlayer, c.side);
    EXPECT_EQ(plane->getProperty("ALIGNMENT"), c.alignment) << c.lnk;
    EXPECT_EQ(plane->IS_PLAYER, c.isPlayer);
    EXPECT_EQ(game().SET_CROSSHAIR, c.crosshair) << c.lnk;
    // The plane takes the counter's value as it stood before the build.
    EXPECT_EQ(plane->PLANE_I, 41);
  }
}

TEST_F(PlaneBuild, AFailedBuildIsLoggedKeptStillAndRestoresTheQuality) {
  game().IN_GAME_QUALITY = "LOW";
  log().clear();
  // An unknown id still returns an object, so callers get a motionless plane with no life and not
  // a null pointer.
  auto plane = CREATE_PLANE(game(), "NO_SUCH_AIRCRAFT", 11);
  EXPECT_EQ(plane->TYPE, "OBJECT");
  EXPECT_EQ(plane->LIFE, 0);
  EXPECT_EQ(plane->LNK, "NO_SUCH_AIRCRAFT");
  EXPECT_EQ(plane->MAXSPEED, 0);
  EXPECT_NE(log().find("CREATE_PLANE NO_SUCH_AIRCRAFT failed"), std::string::npos) << log();
  EXPECT_EQ(game().stage()->quality(), "LOW");
  // The quality must come back after a successful build as well as after a failed one.
  CREATE_PLANE(game(), "FK51", 11);
  EXPECT_EQ(game().stage()->quality(), "LOW");
}


TEST_F(PlaneBuild, ThePlaneSheetShowsTheNameAndFourRatingsCappedAtAHundredFlattenedToOnePicture) {
  // The sheet drawn by hand from its drawing: the name, each rating floored and capped at 100,
  // its bar 0.49 px per point and its text with "%".
  auto byHand = [&](const std::string& name, const double (&ratings)[4]) {
    auto drawing = generateMCByString("PLANE_SHEET_LNK");
    std::dynamic_pointer_cast<rt::TextField>(drawing->getChildByName("NAME"))->setText(name);
    for (int i = 0; i < 4; ++i) {
      auto bar = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(drawing->getChildByName("BAR" + std::to_string(i + 1)));
      // Floors first, then caps: 87.6 shows as "87%" with a bar of 0.49 * 87 = 42.63 px, and 130
      // shows as "100%" with a bar of 49 px.
      double shown = std::min(std::floor(ratings[i]), 100.0);
      bar->getChildByName("BAR")->setWidth(0.49 * shown);
      std::dynamic_pointer_cast<rt::TextField>(bar->getChildByName("PROC"))->setText(rt::numberToString(shown) + "%");
    }
    return drawnBitmap(*drawing, int(drawing->width()), int(drawing->height()) + 1, 1, 1);
  };
  auto samePixels = [](const rt::BitmapData& a, const rt::BitmapData& b) {
    // Sizes are compared first, so the loops read both pictures inside their bounds.
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.getPixel32(x, y) != b.getPixel32(x, y)) return false;
    return true;
  };
  struct Case {
    const char* lnk;
    const char* name;
    double topSpeed;  // written into the shared row first (NaN: left); the fastest stays the reference
  };
  const Case cases[] = {{"HE_111Z", "HE 111Z \"Zwilling\"", NAN},
                        {"SPITFIRE", "SPITFIRE", NAN},
                        {"JU_88", "JU 88 \"M\u00e4dchen f\u00fcr Alles\"", NAN},
                        {"ME_262", "ME 262 \"Schwalbe\"", NAN},
                        {"TEMPEST", "TEMPEST", 2000}};
  // These record whether the table really reaches the cap and the floor; without such ratings the
  // pixel check would pass and prove neither.
  bool capped = false, fractional = false;
  GameRoot& g = game();
  // The result isn't used. The call must come before TEMPEST's row is set to 2000, so that the
  // reference speed is still the ordinary fastest and TEMPEST rates above 100.
  GET_SPEED(g, "SPITFIRE");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lnk);
    if (!std::isnan(c.topSpeed)) (*GET_PLANERECORD(g, c.lnk))[aircraft::TOPSPEED] = c.topSpeed;
    // The order is that of BAR1 to BAR4: speed, turning, firepower, life. They are read after the
    // speed is written, so they match what the sheet will use.
    const double ratings[4] = {double(GET_SPEED(g, c.lnk)), GET_TURNSPEED(g, c.lnk), double(GET_FIREPOWER(g, c.lnk)),
                               double(GET_LIFE(g, c.lnk))};
    for (double r : ratings) {
      capped = capped || r > 100;
      fractional = fractional || r != std::floor(r);
    }
    auto sheet = GET_PLANE_SHEET(g, c.lnk);
    EXPECT_EQ(sheet->numChildren(), 0) << "flattened";
    auto flat = std::dynamic_pointer_cast<rt::Sprite>(sheet);
    ASSERT_TRUE(flat);
    // With no children left, the picture lives only in the sprite's graphics, as a bitmap fill.
    const rt::RepeatedBitmapRect* fill = flat->graphics().repeatedBitmapRect();
    ASSERT_TRUE(fill && fill->bitmap);
    auto expected = byHand(c.name, ratings);
    EXPECT_EQ(fill->area.width, expected->width());
    EXPECT_EQ(fill->area.height, expected->height()) << "one pixel higher than the drawing";
    EXPECT_TRUE(samePixels(*fill->bitmap, *expected));
    // Compares the text, not the pointers. Where name and id are the same, both drawings would
    // match and the check would say nothing.
    if (std::string(c.lnk) != c.name) {
      EXPECT_FALSE(samePixels(*fill->bitmap, *byHand(c.lnk, ratings))) << "the name shown is not the link id";
    }
  }
  EXPECT_TRUE(capped) << "a rating over 100 among the cases";
  EXPECT_TRUE(fractional) << "a fractional rating among the cases";
}

}  // namespace
}  // namespace skyrend
