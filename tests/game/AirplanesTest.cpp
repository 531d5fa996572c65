#include "game/tables/Airplanes.h"

#include <map>

#include <gtest/gtest.h>

namespace skyrend {
namespace {

class Airplanes : public ::testing::Test {
 protected:
  void SetUp() override { BUILD_AIRPLANES(g); }
  GameState g;
};

TEST_F(Airplanes, HasFiftySevenRowsByTypeAndSide) {
  ASSERT_EQ(g.AIRPLANES->size(), 57u);
  std::map<std::string, int> byType, bySide;
  for (const auto& row : *g.AIRPLANES) {
    ++byType[row.at(aircraft::TYPE).toString()];
    ++bySide[row.at(aircraft::ALIGNMENT).toString()];
  }
  EXPECT_EQ(byType, (std::map<std::string, int>{{"F", 23}, {"OBJECT", 21}, {"B", 6}, {"T", 5}, {"D", 1}, {"V", 1}}));
  EXPECT_EQ(bySide, (std::map<std::string, int>{{"ALLIE", 38}, {"AXIS", 19}}));
}

TEST_F(Airplanes, ObjectRowsHaveNoSoundFieldsAndAircraftRowsHaveBoth) {
  for (std::size_t i = 0; i < g.AIRPLANES->size(); ++i) {
    auto row = (*g.AIRPLANES)[i].asList();
    EXPECT_EQ(row->size(), i < 22 ? 10u : 12u) << i;
  }
  auto zeppelin = GET_PLANERECORD(g, "BOSS_ZEPPELIN");
  EXPECT_EQ(zeppelin->at(aircraft::ENGINE_SOUND), rt::Value(false));
  EXPECT_EQ(zeppelin->at(aircraft::GUN_SOUND), rt::Value("gun_light1.wav"));
  EXPECT_FALSE(rt::Value(GET_PLANERECORD(g, "TRUCK")).at(aircraft::ENGINE_SOUND).truthy());
}

TEST_F(Airplanes, RowsAreSharedAndLookedUpByLink) {
  auto ju88 = GET_PLANERECORD(g, "JU_88");
  EXPECT_EQ(ju88, (*g.AIRPLANES)[36].asList());
  EXPECT_EQ(ju88->at(aircraft::NICKNAME), rt::Value("M\u00e4dchen f\u00fcr Alles"));
  (*GET_PLANERECORD(g, "FK51"))[aircraft::TOPSPEED] = 275;
  EXPECT_EQ((*g.AIRPLANES)[25].at(aircraft::TOPSPEED), rt::Value(275));
}

TEST_F(Airplanes, AnUnknownLinkGivesAnEmptyRecordThatIsNoObjectAndNoEnemy) {
  for (const char* lnk : {"THE_NETHERLANDS", "BASE_1", ""}) {
    rt::Value row = GET_PLANERECORD(g, lnk);
    ASSERT_TRUE(row.isList());
    EXPECT_TRUE(row.asList()->empty());
    EXPECT_FALSE(row.at(aircraft::TYPE) == rt::Value("OBJECT")) << lnk;
    EXPECT_FALSE(row.at(aircraft::ALIGNMENT) == rt::Value("AXIS")) << lnk;
    EXPECT_EQ(GET_LIFE(g, lnk), 0);
  }
  EXPECT_NE(GET_PLANERECORD(g, "BASE_1"), GET_PLANERECORD(g, "BASE_1"));
}

TEST_F(Airplanes, ReferenceValues) {
  EXPECT_EQ(GET_BEST_VAR(g, aircraft::WEIGHT), 7000);
  EXPECT_EQ(GET_BEST_VAR(g, aircraft::TOPSPEED), 977);
  EXPECT_EQ(GET_LOWEST_VAR(g, g.AIRPLANES, aircraft::WEIGHT), 1800);
}

struct Rating {
  const char* lnk;
  int speed;      // -1: not checked
  double agility;  // -1: not checked
  int strength;   // -1: not checked
};

TEST_F(Airplanes, RatingsOfTheWorkedExamples) {
  const Rating ratings[] = {
      {"FK51", 24, 100, 25},   {"DXXI", 47, 96.75, 29}, {"BF109", 65, 78, 48},  {"B17", 47, 28, 100},
      {"HO_IX", 100, -1, -1},  {"METEOR", 98, -1, -1},  {"BOSS_MINE", -1, -1, 1}, {"BALLOON", -1, -1, 1},
      {"TRUCK", -1, 125, 0},   {"V1", -1, 100, 1},      {"BOSS_UFO", -1, -1, 4}, {"BOSS_V1", -1, -1, 1},
      {"TRACTOR", -1, -1, 0},
  };
  for (const auto& r : ratings) {
    if (r.speed >= 0) { EXPECT_EQ(GET_SPEED(g, r.lnk), r.speed) << r.lnk; }
    if (r.agility >= 0) { EXPECT_EQ(GET_TURNSPEED(g, r.lnk), r.agility) << r.lnk; }
    if (r.strength >= 0) { EXPECT_EQ(GET_LIFE(g, r.lnk), r.strength) << r.lnk; }
  }
  EXPECT_EQ(g.BESTSPEED, 977);
  EXPECT_EQ(g.HEAVIEST, 7000);
  EXPECT_EQ(g.LIGHTEST, 1800);
}

TEST_F(Airplanes, TheSpeedRatingFollowsARaisedTopSpeed) {
  (*GET_PLANERECORD(g, "FK51"))[aircraft::TOPSPEED] = 275;
  EXPECT_EQ(GET_SPEED(g, "FK51"), 28);
  (*GET_PLANERECORD(g, "FK51"))[aircraft::TOPSPEED] = 300;
  EXPECT_EQ(GET_SPEED(g, "FK51"), 30);
}

}  // namespace
}  // namespace skyrend

namespace skyrend {
namespace {

TEST_F(Airplanes, FirepowerFollowsTheGunMarkersAndNeverDividesByZero) {
  EXPECT_EQ(GET_GUNPOWER(g, "BOSS_V1"), 0);
  EXPECT_EQ(GET_FIREPOWER(g, "BOSS_V1"), 0);
  EXPECT_EQ(GET_FIREPOWER(g, "BALLOON"), 0);
  EXPECT_EQ(GET_FIREPOWER(g, "NO_SUCH_PLANE"), 0);
  double best = GET_BEST_VAR(g, aircraft::FIREPOWER, true);
  EXPECT_GT(best, 0);
  for (const auto& row : *g.AIRPLANES) {
    std::string lnk = row.at(aircraft::LNK).toString();
    int rating = GET_FIREPOWER(g, lnk);
    EXPECT_GE(rating, 0) << lnk;
    EXPECT_LE(rating, 100) << lnk;
  }
  EXPECT_EQ(g.BESTFIREPOWER, best);
}

TEST(AircraftTable, WithoutAnyGunPowerEveryFirepowerRatingIsZero) {
  GameState g;
  g.AIRPLANES = rt::makeList({rt::makeList({"MYSTERY_KITE", 1, 10, 1, 1, 4, "ALLIE", "NL", "", "F"})});
  EXPECT_EQ(GET_BEST_VAR(g, aircraft::FIREPOWER, true), 0);
  EXPECT_EQ(GET_FIREPOWER(g, "MYSTERY_KITE"), 0);
}

}  // namespace
}  // namespace skyrend
