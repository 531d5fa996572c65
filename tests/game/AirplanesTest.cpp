/*
 * Compares the aircraft table that BUILD_AIRPLANES puts in a GameState with a full text copy, then
 * tests the lookups and ratings that read it. GET_PLANERECORD finds a row by link id and hands out
 * the shared row, so a write through it changes the table and later ratings. The rating functions
 * score a row's speed, weight or guns against reference values, which end up in the GameState, for
 * example as BESTSPEED and HEAVIEST. The table has to be in place before a lookup or rating is
 * called. Changing a shipped value means changing the text copy, and perhaps the worked ratings.
 */
#include "game/tables/Airplanes.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace skyrend {
namespace {

// GoogleTest creates a new fixture object for each TEST_F, so rows that one test edits have their
// shipped values again in the next. Tests that build or replace the table themselves use the plain
// suite AircraftTable, because TEST and TEST_F may not share a suite name.
class Airplanes : public ::testing::Test {
 protected:
  void SetUp() override { BUILD_AIRPLANES(g); }
  GameState g;
};

// The whole table as the game ships it: link id, wingspan, top speed, weight, firepower, fire delay,
// side, nation, nickname, role, engine sound, gun sound ("-" absent, "false" no sound).
constexpr std::string_view kShippedTable =
      "TRACTOR|2.25|0|0|0|0|ALLIE|NaN||OBJECT|-|-\n"
      "FUEL_CAR|2|0|0|0|0|ALLIE|NaN||OBJECT|-|-\n"
      "TRUCK|2.75|0|0|0|0|ALLIE|NaN||OBJECT|-|-\n"
      "CRATE|0.9|0|0|0|0|ALLIE|NaN||OBJECT|-|-\n"
      "PICKUP_TUT_1|15|0|0|0|0|ALLIE|NaN||OBJECT|-|-\n"
      "PICKUP_TUT_2|15|0|0|0|0|ALLIE|NaN||OBJECT|-|-\n"
      "PICKUP_TUT_3|15|0|0|0|0|ALLIE|NaN||OBJECT|-|-\n"
      "PICKUP_TUT_4|15|0|0|0|0|ALLIE|NaN||OBJECT|-|-\n"
      "PICKUP_TUT_5|15|0|0|0|0|ALLIE|NaN||OBJECT|-|-\n"
      "PICKUP_TUT_6|15|0|0|0|0|ALLIE|NaN||OBJECT|-|-\n"
      "PICKUP_TUT_7|15|0|0|0|0|ALLIE|NaN||OBJECT|-|-\n"
      "PICKUP_TUT_8|15|0|0|0|0|ALLIE|NaN||OBJECT|-|-\n"
      "BALLOON|4|10|100|1|0|ALLIE|NaN||F|-|-\n"
      "PARACHUTE|3|10|100|1|0|ALLIE|NaN||OBJECT|-|-\n"
      "PICKUP_AGILITY|4|10|100|1|0|ALLIE|NL||OBJECT|-|-\n"
      "PICKUP_LIFE|4|10|100|1|0|ALLIE|NL||OBJECT|-|-\n"
      "PICKUP_POWER|4|10|100|1|0|ALLIE|NL||OBJECT|-|-\n"
      "PICKUP_SPEED|4|10|100|1|0|ALLIE|NL||OBJECT|-|-\n"
      "PICKUP_STRENGTH|4|10|100|1|0|ALLIE|NL||OBJECT|-|-\n"
      "PICKUP_CREDIT|4|10|100|1|0|ALLIE|NL||OBJECT|-|-\n"
      "PICKUP_BUOY|4|10|100|1|0|ALLIE|NL||OBJECT|-|-\n"
      "BOSS_MINE|5|10|1|2|0|AXIS|NaN||OBJECT|-|-\n"
      "BOSS_ZEPPELIN|6|50|800|0.7|12|AXIS|NaN||F|false|gun_light1.wav\n"
      "BOSS_V1|5.37|850|1400|2.5|0|AXIS|NaN||F|engine_jet2.wav|false\n"
      "BOSS_UFO|6.5|750|1000|0.7|12|AXIS|NaN||F|engine_ufo.wav|gun_light1.wav\n"
      "FK51|9|235|1800|0.5|6|ALLIE|NL||F|engine_light1.wav|gun_light1.wav\n"
      "DXXI|11|460|2050|1|6|ALLIE|NL||F|engine_light4.wav|gun_light2.wav\n"
      "G1|17.16|475|3800|1.5|7|ALLIE|NL|De Maaier|F|engine_medium1.wav|gun_heavy2.wav\n"
      "T5|21|417|6500|0.8|9|ALLIE|NL||B|engine_medium2.wav|gun_light1.wav\n"
      "HE_100|9.4|520|4000|1|4|AXIS|DE|Prototype|F|engine_light2.wav|gun_light2.wav\n"
      "BF109|9.925|640|3400|1|6|AXIS|DE|Emil|F|engine_light2.wav|gun_medium2.wav\n"
      "JU_52|29.5|195|6800|0.5|15|AXIS|DE|Auntie Ju|T|engine_medium2.wav|gun_light1.wav\n"
      "JU_87|13.8|340|4400|1|10|AXIS|DE|Stuka|D|engine_light3.wav|gun_medium2.wav\n"
      "HE_111|22.6|400|6800|0.7|12|AXIS|DE||B|engine_medium2.wav|gun_light1.wav\n"
      "BF110|16.3|560|4100|1.5|7|AXIS|DE|Eisenseiten|F|engine_medium1.wav|gun_heavy1.wav\n"
      "HE_59|23.7|221|4000|1.5|7|AXIS|DE|Seenotdienst|T|engine_medium1.wav|gun_light1.wav\n"
      "JU_88|20.08|470|6600|0.7|9|AXIS|DE|Mädchen für Alles|B|engine_medium2.wav|gun_light1.wav\n"
      "FW_190|10.51|685|3200|1|5|AXIS|DE|Würger|F|engine_light3.wav|gun_medium2.wav\n"
      "ME_262|12.5|900|4200|1.3|6|AXIS|DE|Schwalbe|F|engine_jet1.wav|gun_heavy2.wav\n"
      "HE_162|7.2|840|2800|1|7|AXIS|DE|Volksjäger|F|engine_jet1.wav|gun_light2.wav\n"
      "V1|5.37|650|1800|1|7|AXIS|DE|Vergeltungswaffe|V|engine_jet2.wav|false\n"
      "HE_111Z|38.18|425|7000|0.8|11|AXIS|DE|Zwilling|T|engine_heavy1.wav|gun_light2.wav\n"
      "ME_321|65|175|7000|0.8|10|AXIS|DE|Gigant|T|false|gun_light2.wav\n"
      "HO_IX|16.76|977|4000|1.1|6|AXIS|DE||F|engine_jet1.wav|gun_heavy1.wav\n"
      "MS_406|11|486|2426|1|6|ALLIE|FR||F|engine_light4.wav|gun_light2.wav\n"
      "MB_210|22.82|322|6800|0.7|13|ALLIE|FR||B|engine_medium2.wav|gun_light1.wav\n"
      "HURRICANE|12.19|505|3500|1|6|ALLIE|EN||F|engine_light2.wav|gun_medium2.wav\n"
      "SPITFIRE|11.23|605|3071|1|6|ALLIE|EN||F|engine_light3.wav|gun_medium2.wav\n"
      "BEAUFIGHTER|17.63|512|4000|1.3|7|ALLIE|EN||F|engine_medium1.wav|gun_medium1.wav\n"
      "LANCASTER|31.09|450|7000|0.7|12|ALLIE|EN||B|engine_heavy1.wav|gun_light2.wav\n"
      "METEOR|11.32|960|4400|1.3|5|ALLIE|EN||F|engine_jet1.wav|gun_medium1.wav\n"
      "TEMPEST|12.49|695|3600|1.2|6|ALLIE|EN||F|engine_light3.wav|gun_medium2.wav\n"
      "P38|15.85|713|4200|1.5|7|ALLIE|US|Lightning|F|engine_medium1.wav|gun_heavy2.wav\n"
      "DC_3|29.98|368|6400|0.5|15|ALLIE|US|Dakota|T|engine_medium2.wav|gun_light1.wav\n"
      "P47|12.44|697|3750|1.1|6|ALLIE|US|Thunderbolt|F|engine_light3.wav|gun_heavy1.wav\n"
      "B17|31.62|462|7000|0.7|12|ALLIE|US|Flying Fortress|B|engine_heavy1.wav|gun_light2.wav\n"
      "P51|11.28|703|3500|1|6|ALLIE|US|Mustang|F|engine_light2.wav|gun_medium2.wav\n";

// Splits one table line at its bars and keeps empty fields, since a field is known by its
// position. The FK51 line gives "" at index 8 for the nickname, so its role stays at index 9.
std::vector<std::string> fieldsOf(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t from = 0;
  for (std::size_t bar; (bar = line.find('|', from)) != std::string_view::npos; from = bar + 1)
    fields.emplace_back(line.substr(from, bar - from));
  // No bar follows the last field, so the loop leaves it over; a line without bars comes back as
  // one field.
  fields.emplace_back(line.substr(from));
  return fields;
}

TEST_F(Airplanes, EveryRowHoldsTheShippedValuesInOrder) {
  std::size_t index = 0;
  // A line is found by its closing newline, so a row added to the text without \n at its end would
  // be skipped here and not compared.
  for (std::size_t from = 0, end; (end = kShippedTable.find('\n', from)) != std::string_view::npos; from = end + 1, ++index) {
    std::vector<std::string> expected = fieldsOf(kShippedTable.substr(from, end - from));
    // Stops the test before an index past the table's end is read; an EXPECT would carry on into
    // the missing row.
    ASSERT_LT(index, g.AIRPLANES->size());
    auto row = (*g.AIRPLANES)[index].asList();
    // Field 10 is the engine sound. A "-" there means that the row ends after the role, at 10
    // fields, while "false" is a stored value and the row keeps its 12.
    EXPECT_EQ(row->size(), expected[10] == "-" ? 10u : 12u) << expected[0];
    // The bound on the row's size keeps the "-" markers of a 10-field row out of the comparison,
    // as they stand for fields that do not exist.
    for (std::size_t c = 0; c < expected.size() && c < row->size(); ++c) {
      // Fields 1 to 5 are numbers, so "2.25" is compared as 2.25. Elsewhere the word false becomes
      // a boolean, and the rest stays text, including "NaN" in the nation column.
      rt::Value want = c >= 1 && c <= 5 ? rt::Value(std::stod(expected[c]))
                       : expected[c] == "false" ? rt::Value(false)
                                                : rt::Value(expected[c]);
      EXPECT_EQ(row->at(c), want) << expected[0] << " field " << c;
    }
  }
  // index counts the text lines and size() the built rows; the loop alone would not notice extra
  // rows at the end of the built table.
  EXPECT_EQ(index, 57u);
  EXPECT_EQ(g.AIRPLANES->size(), 57u);
}

TEST_F(Airplanes, HasFiftySevenRowsByTypeAndSide) {
  ASSERT_EQ(g.AIRPLANES->size(), 57u);
  std::map<std::string, int> byType, bySide;
  for (const auto& row : *g.AIRPLANES) {
    ++byType[row.at(aircraft::TYPE).toString()];
    ++bySide[row.at(aircraft::ALIGNMENT).toString()];
  }
  // Comparing whole maps makes an unexpected type fail as an extra key. The counts of either map
  // add up to 57.
  EXPECT_EQ(byType, (std::map<std::string, int>{{"F", 23}, {"OBJECT", 21}, {"B", 6}, {"T", 5}, {"D", 1}, {"V", 1}}));
  EXPECT_EQ(bySide, (std::map<std::string, int>{{"ALLIE", 38}, {"AXIS", 19}}));
}

TEST_F(Airplanes, ObjectRowsHaveNoSoundFieldsAndAircraftRowsHaveBoth) {
  for (std::size_t i = 0; i < g.AIRPLANES->size(); ++i) {
    auto row = (*g.AIRPLANES)[i].asList();
    // The split goes by position, not by role: rows 0 to 21 have no sound fields, and BALLOON at
    // 12 is an "F" row among them. A row inserted before BOSS_ZEPPELIN moves this limit.
    EXPECT_EQ(row->size(), i < 22 ? 10u : 12u) << i;
  }
  auto zeppelin = GET_PLANERECORD(g, "BOSS_ZEPPELIN");
  EXPECT_EQ(zeppelin->at(aircraft::ENGINE_SOUND), rt::Value(false));
  EXPECT_EQ(zeppelin->at(aircraft::GUN_SOUND), rt::Value("gun_light1.wav"));
  // TRUCK's row ends at index 9, so this reads past its end; through rt::Value that gives
  // something not truthy instead of an error.
  EXPECT_FALSE(rt::Value(GET_PLANERECORD(g, "TRUCK")).at(aircraft::ENGINE_SOUND).truthy());
}

TEST_F(Airplanes, RowsAreSharedAndLookedUpByLink) {
  auto ju88 = GET_PLANERECORD(g, "JU_88");
  // Compares identity, not contents: the lookup must return the table's own row 36, so an equal
  // copy would fail.
  EXPECT_EQ(ju88, (*g.AIRPLANES)[36].asList());
  EXPECT_EQ(ju88->at(aircraft::NICKNAME), rt::Value("M\u00e4dchen f\u00fcr Alles"));
  (*GET_PLANERECORD(g, "FK51"))[aircraft::TOPSPEED] = 275;
  EXPECT_EQ((*g.AIRPLANES)[25].at(aircraft::TOPSPEED), rt::Value(275));
}

// Each run builds its own table, often where the last run's lay; a lookup must give the current rows.
TEST(AircraftTable, EachNewTableIsLookedUpInItsOwnRows) {
  for (int run = 0; run < 20; ++run) {
    GameState g;
    BUILD_AIRPLANES(g);
    auto fk51 = GET_PLANERECORD(g, "FK51");
    // ASSERT ends the test at the first row from another table, before the write below touches it.
    ASSERT_EQ(fk51, (*g.AIRPLANES)[25].asList()) << run;
    (*fk51)[aircraft::TOPSPEED] = 300;
  }
}

// The empty record lets callers ask for type or side without first checking that the link exists,
// because a read past its end equals neither "OBJECT" nor "AXIS".
TEST_F(Airplanes, AnUnknownLinkGivesAnEmptyRecordThatIsNoObjectAndNoEnemy) {
  for (const char* lnk : {"THE_NETHERLANDS", "BASE_1", ""}) {
    rt::Value row = GET_PLANERECORD(g, lnk);
    ASSERT_TRUE(row.isList());
    EXPECT_TRUE(row.asList()->empty());
    EXPECT_FALSE(row.at(aircraft::TYPE) == rt::Value("OBJECT")) << lnk;
    EXPECT_FALSE(row.at(aircraft::ALIGNMENT) == rt::Value("AXIS")) << lnk;
    EXPECT_EQ(GET_LIFE(g, lnk), 0);
  }
  // Two misses must give two separate lists, otherwise a field written to one would turn up in the
  // next failed lookup.
  EXPECT_NE(GET_PLANERECORD(g, "BASE_1"), GET_PLANERECORD(g, "BASE_1"));
}

TEST_F(Airplanes, ReferenceValues) {
  EXPECT_EQ(GET_BEST_VAR(g, aircraft::WEIGHT), 7000);
  EXPECT_EQ(GET_BEST_VAR(g, aircraft::TOPSPEED), 977);
  // FK51 and V1 weigh 1800. BOSS_MINE (1), BALLOON (100) and BOSS_ZEPPELIN (800) are lighter but
  // must not set the lowest weight, although the last two have role F.
  EXPECT_EQ(GET_LOWEST_VAR(g, g.AIRPLANES, aircraft::WEIGHT), 1800);
}

// The marker is negative because 0 is a real expectation, as for TRUCK's strength. DXXI's agility
// of 96.75 is exact in binary, so EXPECT_EQ can compare it.
struct Rating {
  const char* lnk;
  int speed;      // -1: not checked
  double agility;  // -1: not checked
  int strength;   // -1: not checked
};

TEST_F(Airplanes, RatingsOfTheWorkedExamples) {
  // Speed is a percentage of 977, rounded down: FK51 gives 235 * 100 / 977 = 24.05, so 24.
  // Strength does the same with 7000: BF109 gives 3400 * 100 / 7000 = 48.57, so 48. BOSS_MINE's
  // weight of 1 would round down to 0 but rates 1, while TRUCK's weight of 0 rates 0. V1, BOSS_V1
  // and BOSS_UFO rate below their share: BOSS_UFO's 1000 would give 14, not 4.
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
  // 275 * 100 / 977 is 28.1 and 300 gives 30.7, rounded down to 28 and 30. A rating remembered
  // from the first call would fail the second check.
  EXPECT_EQ(GET_SPEED(g, "FK51"), 28);
  (*GET_PLANERECORD(g, "FK51"))[aircraft::TOPSPEED] = 300;
  EXPECT_EQ(GET_SPEED(g, "FK51"), 30);
}

}  // namespace
}  // namespace skyrend

namespace skyrend {
namespace {

TEST_F(Airplanes, FirepowerFollowsTheGunMarkersAndNeverDividesByZero) {
  // BOSS_V1 has firepower 2.5, but its gun sound is false, which marks it as having no gun.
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

// The row has firepower 1 and fire delay 4 but ends at its role, so without a gun sound the best
// gun power is 0, and the rating must not divide by it.
TEST(AircraftTable, WithoutAnyGunPowerEveryFirepowerRatingIsZero) {
  GameState g;
  g.AIRPLANES = rt::makeList({rt::makeList({"MYSTERY_KITE", 1, 10, 1, 1, 4, "ALLIE", "NL", "", "F"})});
  EXPECT_EQ(GET_BEST_VAR(g, aircraft::FIREPOWER, true), 0);
  EXPECT_EQ(GET_FIREPOWER(g, "MYSTERY_KITE"), 0);
}

TEST(AircraftTable, ReferencesOfZeroGiveRatingsOfZero) {
  GameState g;
  // The scans start at the first aircraft, whose speed and weight are 0; the object before it is rated against them.
  g.AIRPLANES = rt::makeList({rt::makeList({"HEAVY_CRATE", 1, 10, 50, 1, 4, "ALLIE", "NL", "", "OBJECT"}),
                              rt::makeList({"GROUNDED_KITE", 1, 0, 0, 1, 4, "ALLIE", "NL", "", "F"})});
  EXPECT_EQ(GET_SPEED(g, "HEAVY_CRATE"), 0);
  // With a heaviest weight of 0 there is no percentage to take; the crate's own weight of 50 still
  // earns the 1 that BOSS_MINE gets.
  EXPECT_EQ(GET_LIFE(g, "HEAVY_CRATE"), 1);
}

}  // namespace
}  // namespace skyrend
