/*
 * Checks the tables that BUILD_MISSIONS fills in a GameState against expectations kept as compact
 * text. The make-up text is parsed into counts per side and kind and compared with counts gathered
 * from the table rows; the header text is split at its bars and compared with row 0 and the nation
 * list. Other tests check rules across the tables, a few tables in full, the moment at which
 * mission 1's sign is chosen, and how startDamage reads a row. Row 0 of a table is its header and
 * the rows after it are planes, pickups and signs, so row loops start at 1.
 */
#include "game/tables/Missions.h"

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "game/tables/Airplanes.h"

namespace skyrend {
namespace {

// The make-up of every mission: player's side (player marked *), other side, pickups and
// signs; (D) and (H) mark DAMAGED and HEAVYDAMAGED rows.
const std::map<int, std::string> kMakeUp = {
    {1, "FK51* | 2xBALLOON | PICKUP_AGILITY SIGN PICKUP_TUT_4 PICKUP_TUT_3 PICKUP_TUT_5"},
    {2, "DXXI* 2xT5 DXXI | 2xHE_100 |"},
    {3, "DXXI* | 2xJU_52(D) HE_100 | PICKUP_TUT_7 3xPICKUP_CREDIT"},
    {4, "DXXI* | HE_100 |"},
    {5, "DXXI* 2xDXXI | 2xHE_100 2xJU_52 |"},
    {6, "DXXI* G1 DXXI | 3xBF109 |"},
    {7, "G1* 2xDXXI 2xG1 | 4xJU_87 4xBF109 |"},
    {8, "TEMPEST* 4xB17 P51 2xP47 2xTEMPEST | 5xME_262 | PICKUP_POWER"},
    {9, "G1* 2xG1 3xDXXI | 5xJU_87 5xBF109 | PICKUP_AGILITY"},
    {10, "G1* | HE_111Z |"},
    {11, "MS_406* MS_406 | 2xHE_111 3xBF109 |"},
    {12, "HURRICANE* HURRICANE | 3xHE_111 2xJU_87 3xBF109 | PICKUP_TUT_6"},
    {13, "P47* P47(H) | 2xFW_190 | PICKUP_AGILITY"},
    {14, "HURRICANE* 2xHURRICANE | 4xBF109 4xHE_111 | PICKUP_SPEED"},
    {15, "HURRICANE* 3xHURRICANE | 3xBF110 |"},
    {16, "HURRICANE* 3xHURRICANE | 2xBF110 3xBF109 |"},
    {17, "P47* 2xP47 2xHURRICANE | 3xFW_190 2xBF110 | PICKUP_SPEED PICKUP_AGILITY"},
    {18, "SPITFIRE* 2xSPITFIRE 2xHURRICANE | 6xBF110 4xBF109 |"},
    {19, "P51* P51 2xSPITFIRE | 6xFW_190 2xBF110 |"},
    {20, "SPITFIRE* SPITFIRE 3xHURRICANE | 6xJU_88 3xBF109 3xHE_111 3xBF110 |"},
    {21, "SPITFIRE* SPITFIRE 2xHURRICANE | 6xBF110 5xHE_111 3xJU_88 |"},
    {22, "BEAUFIGHTER* 3xSPITFIRE 2xBEAUFIGHTER | 4xHE_111 6xJU_88 6xBF110 |"},
    {23, "P38* P38 | 4xBF109 |"},
    {24, "BEAUFIGHTER* 3xLANCASTER BEAUFIGHTER 4xHURRICANE | 6xBF109 |"},
    {25, "SPITFIRE* 5xLANCASTER 2xSPITFIRE 3xHURRICANE | 3xBF110 6xBF109 |"},
    {26, "MS_406* MS_406(H) MS_406 | 4xBF109 | PICKUP_AGILITY"},
    {27, "MS_406* 3xMB_210 2xMS_406 | 4xBF109 |"},
    {28, "HURRICANE* | HE_111Z |"},
    {29, "BEAUFIGHTER* | HE_111Z |"},
    {30, "P51* 2xB17 2xP51 | 4xFW_190 |"},
    {31, "P51* B17(D) P51 | 3xFW_190 | PICKUP_STRENGTH PICKUP_AGILITY"},
    {32, "P51* 2xP51 | 2xME_262 4xFW_190 |"},
    {33, "P51* | HE_111Z |"},
    {34, "METEOR* | 3xV1 | 5xPICKUP_SPEED"},
    {35, "METEOR* | 3xV1 | PICKUP_STRENGTH 4xPICKUP_SPEED"},
    {36, "P51* 2xP51 2xP47 | 2xME_262 6xJU_87 2xFW_190 |"},
    {37, "P51* P51 2xSPITFIRE | 6xME_262 |"},
    {38, "FK51* FK51 | JU_52(H) JU_52(D) 2xHE_100 |"},
    {39, "TEMPEST* 2xP51 B17 LANCASTER 3xTEMPEST | 7xHE_162 |"},
    {40, "TEMPEST* 2xTEMPEST 2xBEAUFIGHTER | 11xHE_162 |"},
    {41, "TEMPEST* | 4xHO_IX |"},
    {42, "HE_59* | 2xHURRICANE | 8xPICKUP_BUOY PICKUP_LIFE"},
    {43, "MS_406* 2xMS_406 | 3xJU_52 4xBF109 |"},
    {44, "TEMPEST* TEMPEST | 5xFW_190 | PICKUP_STRENGTH"},
    {45, "TEMPEST* | 4xHE_162 |"},
    {46, "SPITFIRE* | 3xBF109 | PICKUP_AGILITY"},
    {47, "P38* P38 3xDC_3 | 5xBF109 | PICKUP_AGILITY"},
    {48, "P38* 2xP47 P38 2xDC_3 | 3xFW_190 ME_262 | PICKUP_SPEED PICKUP_AGILITY"},
};

using Counts = std::map<std::string, int>;

// One part of the make-up as counts per "side:kind".
void addMakeUp(Counts& counts, const std::string& side, const std::string& part) {
  // Extraction with >> skips runs of spaces, so the blanks around the bars need no trimming and a
  // part of nothing but blanks adds no count.
  std::istringstream in(part);
  std::string item;
  while (in >> item) {
    int n = 1;
    // A count is taken only from a leading digit followed by a lower-case x: "2xDXXI" gives n = 2
    // and "DXXI", while plain "DXXI" has only capital X and stays whole with n = 1.
    if (auto x = item.find('x'); x != std::string::npos && x > 0 && isdigit(item[0])) {
      n = std::stoi(item.substr(0, x));
      item = item.substr(x + 1);
    }
    // The star and the damage mark stay in the key. Mission 2's "DXXI* 2xT5 DXXI" therefore gives
    // own:DXXI* 1, own:T5 2 and own:DXXI 1, and the player's plane is not merged with its wingman
    // of the same kind.
    counts[side + ":" + item] += n;
  }
}

// Cuts the text at its first and last bar, so an entry needs both bars even when a part is empty.
// For "DXXI* | HE_100 |" the bars are at 6 and 15: the own part is the first 6 characters, the
// other part is 8 characters from 7, and the pickup part starts at 16, the end of the string,
// which substr accepts and returns as empty.
Counts expectedCounts(const std::string& makeUp) {
  Counts counts;
  auto bar1 = makeUp.find('|'), bar2 = makeUp.rfind('|');
  addMakeUp(counts, "own", makeUp.substr(0, bar1));
  addMakeUp(counts, "other", makeUp.substr(bar1 + 1, bar2 - bar1 - 1));
  addMakeUp(counts, "pickup", makeUp.substr(bar2 + 1));
  return counts;
}

// GoogleTest makes a new fixture object for each test, so every test starts from its own freshly
// built GameState and changes do not carry over.
class Missions : public ::testing::Test {
 protected:
  void SetUp() override {
    // The airplane records are needed by the tests themselves, which look up alignment and
    // existence through GET_PLANERECORD.
    BUILD_AIRPLANES(g);
    BUILD_MISSIONS(g);
  }
  GameState g;
};

// Compares whole maps, so a missing row, a surplus row and a row on the wrong side all fail, and
// the message names the mission. The order of the rows is not checked here.
TEST_F(Missions, EveryTableHasTheMakeUpOfItsMission) {
  int total = 0;
  for (const auto& [id, makeUp] : kMakeUp) {
    auto table = g.missionTable(std::to_string(id));
    ASSERT_TRUE(table) << id;
    // The player's row has to be found in a pass of its own, because it may stand anywhere in the
    // table and the side of every other row is decided by comparing with its alignment. Should
    // there be several, the last one wins; the next test requires exactly one.
    rt::List player;
    for (std::size_t i = 1; i < table->size(); ++i) {
      if ((*table)[i].at(mission::CONTROLLER) == rt::Value("PLAYER")) player = (*table)[i].asList();
    }
    ASSERT_TRUE(player) << id;
    std::string playerSide = GET_PLANERECORD(g, player->at(mission::LNK).toString())->at(aircraft::ALIGNMENT).toString();
    Counts counts;
    for (std::size_t i = 1; i < table->size(); ++i) {
      auto row = (*table)[i].asList();
      std::string lnk = row->at(mission::LNK).toString();
      // Mission 1 holds one of two steering signs, depending on ACCELEROMETER_SUPPORTED when the
      // tables were built. Both are folded into SIGN so that the expectation holds for either.
      if (id == 1 && (lnk == "PICKUP_TUT_2" || lnk == "PICKUP_TUT_8")) lnk = "SIGN";
      auto damage = startDamage(row);
      // The marks are added in the order the make-up text uses: damage first, then the star. Any
      // damage other than DAMAGED counts as (H).
      if (damage) lnk += *damage == "DAMAGED" ? "(D)" : "(H)";
      if (row == player) lnk += "*";
      // Pickups and the sign are sorted out first, so their alignment plays no part, and a BALLOON
      // goes to the other side without a lookup. The lookup takes the link from the row again,
      // since lnk may now carry marks: a damaged JU_52 in mission 3 is counted as "other:JU_52(D)"
      // but looked up as "JU_52".
      std::string side = lnk.starts_with("PICKUP") || lnk == "SIGN" ? "pickup"
                         : lnk != "BALLOON" && GET_PLANERECORD(g, row->at(mission::LNK).toString())
                                                       ->at(aircraft::ALIGNMENT)
                                                       .toString() == playerSide
                             ? "own"
                             : "other";
      ++counts[side + ":" + lnk];
      ++total;
    }
    EXPECT_EQ(counts, expectedCounts(makeUp)) << "mission " << id;
  }
  // The sum over all missions without the header rows. A row added on purpose needs both its
  // make-up entry and this number changed.
  EXPECT_EQ(total, 474);
}

// Checks shape and value ranges for every id from 1 to kCount, whatever the make-up of the
// mission.
TEST_F(Missions, EveryTableKeepsTheRulesItsReadersRelyOn) {
  int fourFieldHeaders = 0;
  for (int id = 1; id <= mission::kCount; ++id) {
    auto table = g.missionTable(std::to_string(id));
    ASSERT_TRUE(table) << id;
    auto header = (*table)[0].asList();
    // A header has three fields, or four when it carries a banner. The comparison adds 0 or 1
    // below, and the 27 expected at the end equals the number of entries in kShippedHeaders whose
    // banner is not "-".
    ASSERT_TRUE(header->size() == 3 || header->size() == 4) << id;
    fourFieldHeaders += header->size() == 4;
    std::set<std::string> sceneries = {"THE_NETHERLANDS", "DUNKIRK", "DUNKIRK_3", "THE_ARDENNES", "THE_ARDENNES_WINTER",
                                       "ENGLISH_CHANNEL", "ENGLISH_COAST", "NORMANDY", "FRANCE", "GERMANY"};
    EXPECT_TRUE(sceneries.count(header->at(mission::LOCATION).toString())) << id;
    int players = 0;
    for (std::size_t i = 1; i < table->size(); ++i) {
      rt::Value row = (*table)[i];
      // Four fields are link, controller, x and y; the fifth, when present, is the start damage.
      EXPECT_GE(row.asList()->size(), 4u);
      EXPECT_LE(row.asList()->size(), 5u);
      // This covers pickups, signs and balloons too: every link used in a table must have a record
      // that is not empty.
      EXPECT_FALSE(GET_PLANERECORD(g, row.at(mission::LNK).toString())->empty()) << id << " " << row.toString();
      players += row.at(mission::CONTROLLER) == rt::Value("PLAYER");
      int x = row.at(mission::X).toInt(), y = row.at(mission::Y).toInt();
      // The remainder of a negative number is zero or negative in C++, so the test works on both
      // sides of the origin: -3580 passes, while -3 would leave -3 and fail.
      EXPECT_EQ(x % 5, 0) << id;
      EXPECT_EQ(y % 5, 0) << id;
      // Both bounds are inclusive. The upper y bound is reached by mission 1's balloon at
      // 1630,5310.
      EXPECT_TRUE(x >= -4780 && x <= 5395) << id << " x " << x;
      EXPECT_TRUE(y >= -4690 && y <= 5310) << id << " y " << y;
    }
    EXPECT_EQ(players, 1) << id;
    // Only mission 42 has no nation list at all, which is a null list and not an empty one.
    EXPECT_EQ(g.allowed(std::to_string(id)) != nullptr, id != 42) << id;
  }
  EXPECT_EQ(fourFieldHeaders, 27);
  for (int id = 1; id <= mission::kCount; ++id) {
    // The sets are checked in both directions: a listed mission must have the property and every
    // other mission must lack it.
    std::set<int> withStory = {1, 3, 12, 26, 34, 38}, withoutPickups = {1, 2, 3, 38, 42};
    EXPECT_EQ(g.story(std::to_string(id)).truthy(), withStory.count(id) == 1) << id;
    EXPECT_EQ(g.noPickups(std::to_string(id)), withoutPickups.count(id) == 1) << id;
  }
}

// The 48 headers and the hangar's nations: id|scenery|weather|time of day|banner ("-" none)|
// nations ("-" no list).
constexpr std::string_view kShippedHeaders =
      "1|THE_NETHERLANDS|clouds1.png|DAWN|-|NL\n"
      "2|THE_NETHERLANDS|clouds2.png|MIDDAY|PROTECT BOMBERS|NL\n"
      "3|THE_NETHERLANDS|clouds2.png|DUSK|TAKE OUT THE TRANSPORTERS|NL\n"
      "4|THE_NETHERLANDS|clouds2.png|DUSK|WATCH YOUR SIX|NL\n"
      "5|THE_NETHERLANDS|clouds2.png|MIDDAY|TAKE OUT TRANSPORTERS|NL\n"
      "6|THE_NETHERLANDS|clouds2.png|MIDDAY|-|NL\n"
      "7|THE_NETHERLANDS|clouds1.png|DUSK|TAKE OUT DIVE BOMBERS|NL\n"
      "8|GERMANY|clouds3.png|DAWN|PROTECT BOMBERS|NL FR EN US\n"
      "9|THE_NETHERLANDS|clouds3.png|DUSK|TAKE OUT DIVE BOMBERS|NL\n"
      "10|ENGLISH_CHANNEL|clouds2.png|NIGHT|-|NL\n"
      "11|DUNKIRK|clouds1.png|DAWN|TAKE OUT BOMBERS|FR\n"
      "12|DUNKIRK|clouds2.png|MIDDAY|TAKE OUT BOMBERS AND DIVE BOMBERS|EN FR\n"
      "13|NORMANDY|clouds2.png|DAWN|-|US\n"
      "14|DUNKIRK|clouds1.png|DUSK|TAKE OUT BOMBERS|EN FR\n"
      "15|DUNKIRK_3|clouds2.png|DAWN|-|EN FR\n"
      "16|DUNKIRK_3|clouds2.png|DAWN|-|EN\n"
      "17|NORMANDY|clouds1.png|MIDDAY|-|US\n"
      "18|ENGLISH_CHANNEL|clouds1.png|MIDDAY|-|EN\n"
      "19|NORMANDY|clouds1.png|MIDDAY|-|US\n"
      "20|ENGLISH_COAST|clouds4.png|DAWN|TAKE OUT BOMBERS|EN\n"
      "21|ENGLISH_COAST|clouds1.png|MIDDAY|TAKE OUT BOMBERS|EN\n"
      "22|ENGLISH_COAST|clouds1.png|DUSK|TAKE OUT BOMBERS|EN\n"
      "23|NORMANDY|clouds2.png|DAWN|-|US\n"
      "24|ENGLISH_CHANNEL|clouds2.png|NIGHT|PROTECT BOMBERS|EN\n"
      "25|ENGLISH_CHANNEL|clouds1.png|NIGHT|PROTECT BOMBERS|EN\n"
      "26|THE_ARDENNES|clouds1.png|MIDDAY|-|FR\n"
      "27|THE_ARDENNES|clouds1.png|MIDDAY|PROTECT BOMBERS|FR\n"
      "28|DUNKIRK|clouds3.png|DAWN|-|FR EN\n"
      "29|ENGLISH_COAST|clouds1.png|NIGHT|-|EN\n"
      "30|FRANCE|clouds1.png|DUSK|PROTECT BOMBERS|US\n"
      "31|FRANCE|clouds1.png|DUSK|PROTECT BOMBER|US\n"
      "32|FRANCE|clouds2.png|MIDDAY|-|US\n"
      "33|FRANCE|clouds1.png|DAWN|-|US\n"
      "34|ENGLISH_COAST|clouds3.png|DAWN|DESTROY FLYING BOMBS|EN\n"
      "35|ENGLISH_COAST|clouds2.png|DUSK|DESTROY FLYING BOMBS|EN\n"
      "36|THE_ARDENNES_WINTER|clouds1.png|MIDDAY|TAKE OUT DIVE BOMBERS|NL FR EN US\n"
      "37|THE_ARDENNES_WINTER|clouds1.png|MIDDAY|-|NL FR EN US\n"
      "38|THE_NETHERLANDS|clouds1.png|DAWN|TAKE OUT TRANSPORTERS|NL\n"
      "39|GERMANY|clouds1.png|MIDDAY|PROTECT BOMBERS|NL FR EN US\n"
      "40|GERMANY|clouds2.png|DUSK|-|NL FR EN US\n"
      "41|GERMANY|clouds1.png|NIGHT|-|NL FR EN US\n"
      "42|ENGLISH_CHANNEL|clouds1.png|MIDDAY|RESCUE DOWNED PILOTS|-\n"
      "43|THE_ARDENNES|clouds2.png|DAWN|TAKE OUT TRANSPORTERS|FR\n"
      "44|THE_ARDENNES_WINTER|clouds1.png|MIDDAY|-|NL FR EN US\n"
      "45|GERMANY|clouds2.png|NIGHT|-|NL FR EN US\n"
      "46|ENGLISH_CHANNEL|clouds4.png|DAWN|-|EN\n"
      "47|NORMANDY|clouds1.png|DAWN|PROTECT TRANSPORTERS|US\n"
      "48|FRANCE|clouds2.png|DUSK|PROTECT TRANSPORTERS|US\n";

// Uses the text of each line to rebuild what toString gives for the header and the nation list, so
// the order of the fields and of the nations counts as well.
TEST_F(Missions, EveryHeaderAndNationListIsTheShippedOne) {
  int count = 0;
  // A line is read only when its newline is found, so the last line of the text needs one too;
  // without it mission 48 would be skipped and the count below would fail.
  for (std::size_t from = 0, end; (end = kShippedHeaders.find('\n', from)) != std::string_view::npos; from = end + 1) {
    std::istringstream line(std::string(kShippedHeaders.substr(from, end - from)));
    std::string id, location, weather, time, banner, nations;
    std::getline(line, id, '|');
    std::getline(line, location, '|');
    std::getline(line, weather, '|');
    std::getline(line, time, '|');
    std::getline(line, banner, '|');
    std::getline(line, nations);
    // toString joins fields with commas. Mission 2 becomes
    // "THE_NETHERLANDS,clouds2.png,MIDDAY,PROTECT BOMBERS"; with "-" nothing is appended, not even
    // a comma, because such a header has only three fields.
    std::string header = location + "," + weather + "," + time + (banner == "-" ? "" : "," + banner);
    EXPECT_EQ((*g.missionTable(id))[0].toString(), header) << "mission " << id;
    // Turns "NL FR EN US" into "NL,FR,EN,US", the form in which a list prints.
    for (char& c : nations) c = c == ' ' ? ',' : c;
    rt::List allowed = g.allowed(id);
    // A null list is mapped to "-" so that mission 42 can be compared like the others.
    EXPECT_EQ(allowed ? rt::Value(allowed).toString() : "-", nations) << "mission " << id;
    ++count;
  }
  EXPECT_EQ(count, mission::kCount);
}

// Printing a table flattens the nested rows into one comma-separated line, so row boundaries are
// not visible in these strings. In mission 10 the first three fields are the header, followed by
// two rows of four.
TEST_F(Missions, TheTablesGivenInFullAreExact) {
  EXPECT_EQ(rt::Value(g.missionTable("10")).toString(), "ENGLISH_CHANNEL,clouds2.png,NIGHT,HE_111Z,COMPUTER,750,560,G1,PLAYER,575,-250");
  EXPECT_EQ(rt::Value(g.missionTable("38")).toString(),
            "THE_NETHERLANDS,clouds1.png,DAWN,TAKE OUT TRANSPORTERS,JU_52,COMPUTER,355,-170,HEAVYDAMAGED,"
            "JU_52,COMPUTER,760,-170,DAMAGED,FK51,PLAYER,495,50,FK51,COMPUTER,650,105,HE_100,COMPUTER,1265,-3975,"
            "HE_100,COMPUTER,1565,-3075");
  EXPECT_EQ(rt::Value(g.missionTable("1")).toString(),
            "THE_NETHERLANDS,clouds1.png,DAWN,BALLOON,COMPUTER,1630,5310,BALLOON,COMPUTER,-450,-1510,FK51,PLAYER,505,665,"
            "PICKUP_AGILITY,COMPUTER,-405,-2980,PICKUP_TUT_2,COMPUTER,510,95,PICKUP_TUT_4,COMPUTER,300,-1045,"
            "PICKUP_TUT_3,COMPUTER,-560,-2010,PICKUP_TUT_5,COMPUTER,-65,-3480");
  // Compares a row's complete text, so a row with the right position but without its damage field
  // does not match.
  auto hasRow = [&](const char* id, const char* row) {
    for (const auto& r : *g.missionTable(id)) {
      if (r.toString() == row) return true;
    }
    return false;
  };
  EXPECT_TRUE(hasRow("3", "JU_52,COMPUTER,515,65,DAMAGED"));
  EXPECT_TRUE(hasRow("3", "JU_52,COMPUTER,0,0,DAMAGED"));
  EXPECT_TRUE(hasRow("13", "P47,COMPUTER,-3580,785,HEAVYDAMAGED"));
  EXPECT_TRUE(hasRow("26", "MS_406,COMPUTER,520,-620,HEAVYDAMAGED"));
  EXPECT_TRUE(hasRow("31", "B17,COMPUTER,420,475,DAMAGED"));
  EXPECT_EQ(rt::Value(g.allowed("8")).toString(), "NL,FR,EN,US");
}

// Builds its own GameState instead of using the fixture, because the flag has to be set before
// BUILD_MISSIONS runs. Row 5 is the sign: header, two balloons, the player and one pickup come
// before it.
TEST(MissionTables, TheSteeringSignFollowsTheChoiceAtBuildTime) {
  GameState g;
  g.ACCELEROMETER_SUPPORTED = true;
  BUILD_MISSIONS(g);
  EXPECT_EQ((*g.missionTable("1"))[5].toString(), "PICKUP_TUT_8,COMPUTER,510,95");
  // The link was fixed when the table was built, so changing the flag afterwards has no effect on
  // it.
  g.ACCELEROMETER_SUPPORTED = false;
  EXPECT_EQ((*g.missionTable("1"))[5].toString(), "PICKUP_TUT_8,COMPUTER,510,95");
}

// Pins down both conditions: the row must have five to seven fields, and its last field must be a
// damage word.
TEST(MissionTables, StartDamageIsTheLastFieldOfFiveToSevenFields) {
  struct Case {
    rt::List row;
    std::optional<std::string> damage;
  };
  // In order: five fields and seven fields ending in a damage word give that word; four fields
  // have no damage; six fields ending in "x" give none although DAMAGED stands before it; eight
  // fields are too many even with DAMAGED last.
  const Case cases[] = {
      {rt::makeList({"JU_52", "COMPUTER", 0, 0, "DAMAGED"}), "DAMAGED"},
      {rt::makeList({"JU_52", "COMPUTER", 0, 0, rt::Value(), rt::Value(), "HEAVYDAMAGED"}), "HEAVYDAMAGED"},
      {rt::makeList({"JU_52", "COMPUTER", 0, 0}), std::nullopt},
      {rt::makeList({"JU_52", "COMPUTER", 0, 0, "DAMAGED", "x"}), std::nullopt},
      {rt::makeList({"JU_52", "COMPUTER", 0, 0, 1, 2, 3, "DAMAGED"}), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(startDamage(c.row), c.damage) << rt::Value(c.row).toString();
}

}  // namespace
}  // namespace skyrend
