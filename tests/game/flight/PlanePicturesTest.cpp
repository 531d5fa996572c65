/*
 * Checks the card built for an aircraft and the two finished pictures made by CREATE_PLANEPIC and
 * CREATE_SMALL_PLANEPIC. The text tests build a card with planePicCard and read it by child index,
 * then by field name, so they depend on the order of the card's children. The world is set up once
 * for the suite and shared by the tests, while the airplane table is built anew before each test.
 */
#include "game/flight/PlanePictures.h"

#include "FlightWorld.h"
#include "game/tables/Airplanes.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/DisplayObjectContainer.h"
#include "rt/text/TextField.h"

namespace skyrend {
namespace {

class PlanePictures : public FlightWorld {
 protected:
  static void SetUpTestSuite() { setUpWorld(false); }
  // Tests and cards write to the shared table (a role is changed below, and a slow aircraft's
  // first card raises its speed), so it must not carry over to the next test.
  void SetUp() override { BUILD_AIRPLANES(game()); }

  // The text of a named field inside a named child of the card.
  static std::string text(rt::DisplayObjectContainer& card, std::size_t child, const char* field) {
    // A part that is no container, or a field that is missing or no text field, gives "?", so the
    // comparison fails with a readable value instead of a null dereference.
    auto part = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(card.getChildAt(int(child)));
    auto t = part ? std::dynamic_pointer_cast<rt::TextField>(part->getChildByName(field)) : nullptr;
    return t ? t->text() : "?";
  }
  // Children: grass is the card's own fill; shadow 0, aircraft 1, header 2, wingspan 3, info 4.
  static constexpr std::size_t kHeader = 2, kWingspan = 3, kInfo = 4;
};

TEST_F(PlanePictures, TheCardNamesTheAircraftItsAirForceAndRole) {
  struct Case {
    const char* lnk;
    const char* name;
    const char* force;
    const char* role;
  };
  // An underscore in the table key shows as a blank, so HE_111 gives HE 111. BF109 also gets a
  // nickname in quotes.
  const Case cases[] = {
      {"BF109", "BF109 \"Emil\"", "German Luftwaffe", "FIGHTER"},
      {"HE_111", "HE 111", "German Luftwaffe", "BOMBER"},
      {"G1", "G1", "Dutch Luchtvaartafdeeling", "FIGHTER"},
      {"MB_210", "MB 210", "French Armée de l'Air", "BOMBER"},
      {"SPITFIRE", "SPITFIRE", "British RAF", "FIGHTER"},
      {"DC_3", "DC 3", "US Army Air Force", "TRANSPORTER"},
      {"JU_87", "JU 87", "German Luftwaffe", "DIVEBOMBER"},
      {"V1", "V1", "German Luftwaffe", "FLYING BOMB"},
      {"BEAUFIGHTER", "BEAUFIGHTER", "British RAF", "TORPEDO FIGHTER"},
  };
  // The shipped table has no torpedo fighter: the shared row is made one (SetUp builds it again).
  GET_PLANERECORD(game(), "BEAUFIGHTER")->at(aircraft::TYPE) = "P";
  for (const Case& c : cases) {
    auto card = planePicCard(game(), c.lnk);
    std::string name = text(*card, kHeader, "TEXT1");
    // Compares just the opening of the text, so whatever follows the name passes. A text shorter
    // than the name still fails, because substr then returns it whole.
    EXPECT_EQ(name.substr(0, std::string(c.name).size()), c.name) << c.lnk;
    EXPECT_EQ(text(*card, kHeader, "TEXT2"), c.force) << c.lnk;
    EXPECT_EQ(text(*card, kHeader, "TEXT3"), c.role) << c.lnk;
  }
}

TEST_F(PlanePictures, WingspanRatingsSpeedAndRockets) {
  auto card = planePicCard(game(), "BF109");
  EXPECT_EQ(text(*card, kWingspan, "TEXT1"), "9.925 meters");
  const double y = card->getChildAt(int(kWingspan))->y();
  EXPECT_TRUE(y >= 180 && y <= 220) << y;
  const std::string info = text(*card, kInfo, "TEXT1");
  // The expected values come from the table getters, read after the card was built. This pins the
  // order, labels and line breaks of the text, not the ratings themselves.
  EXPECT_EQ(info, "Speed : " + std::to_string(GET_SPEED(game(), "BF109")) + "%\nAgility : " +
                      rt::numberToString(std::floor(GET_TURNSPEED(game(), "BF109"))) + "%\nStrength : " +
                      std::to_string(GET_LIFE(game(), "BF109")) + "%\nFirepower : " +
                      std::to_string(GET_FIREPOWER(game(), "BF109")) + "%\n");
  EXPECT_EQ(text(*card, kInfo, "ROCKET_TEXT"), "");
  auto panel = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(card->getChildAt(int(kInfo)));
  // Without rockets the picture stays in the panel under its name and is merely hidden.
  EXPECT_FALSE(panel->getChildByName("ROCKET")->visible());

  auto rockets = planePicCard(game(), "P38");
  EXPECT_EQ(text(*rockets, kInfo, "ROCKET_TEXT"), "x 2");
  panel = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rockets->getChildAt(int(kInfo)));
  EXPECT_TRUE(panel->getChildByName("ROCKET")->visible());

  // The first card of a slow aircraft raises its table speed before it reads it.
  EXPECT_EQ(text(*planePicCard(game(), "FK51"), kInfo, "TEXT2"), "275 km p/h");
}

TEST_F(PlanePictures, PicturesHaveTheirSizesAndAreGrey) {
  auto card = CREATE_PLANEPIC(game(), "SPITFIRE");
  EXPECT_EQ(card->width(), 300);
  EXPECT_EQ(card->height(), 400);
  auto photo = CREATE_SMALL_PLANEPIC(game(), "LANCASTER");
  EXPECT_EQ(photo->width(), 200);
  EXPECT_EQ(photo->height(), 150);
  EXPECT_FALSE(photo->transparent());
  // The aircraft, 280 px wide, is grey: every pixel's red, green and blue agree.
  auto aircraft = std::dynamic_pointer_cast<rt::Bitmap>(planePicCard(game(), "SPITFIRE")->getChildAt(1));
  ASSERT_TRUE(aircraft);
  EXPECT_NEAR(aircraft->width(), 280, 1.5);
  const auto& pixels = *aircraft->bitmapData();
  int coloured = 0, opaque = 0;
  // Samples one pixel in nine, every third column of every third row.
  for (int y = 0; y < pixels.height(); y += 3)
    for (int x = 0; x < pixels.width(); x += 3) {
      std::uint32_t p = pixels.getPixel32(x, y);
      // Skips pixels that are not fully opaque, such as soft edges, and leaves them out of both
      // counts.
      if ((p >> 24) < 255) continue;
      ++opaque;
      int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      // Neighbouring channels may differ by 1 for rounding: 128, 129, 128 still counts as grey.
      coloured += std::abs(r - g) > 1 || std::abs(g - b) > 1;
    }
  // Without this an empty picture would pass, having no coloured pixel either.
  EXPECT_GT(opaque, 100);
  EXPECT_EQ(coloured, 0);
}

}  // namespace
}  // namespace skyrend
