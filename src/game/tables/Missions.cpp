/*
 * Expands compact mission records into the lists that GameState keeps by composed name.
 * BUILD_MISSIONS walks the headers, finds the row groups with the same id, and missionTable writes
 * the header and then one row for each aircraft, pickup or sign. Allowed nations, the no-pickups
 * mark and the stories are stored beside the table under the same id. The steering mode decides
 * one sign of mission 1, so ACCELEROMETER_SUPPORTED must be set before BUILD_MISSIONS. startDamage
 * later reads back the damage text that missionTable may put at the end of a row.
 */
#include "game/tables/Missions.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/tables/Stories.h"

namespace skyrend {

namespace {

// One mission's settings without its rows. The initializer_list only points at its array, which
// lives as long as kHeaders because the table is initialised in place at namespace scope. A Header
// that is assigned a list from a local temporary would be left pointing at nothing.
struct Header {
  // Joins the header to its entry in kRows and, written as text, ends the composed names: 12 gives
  // "LEVEL12" and "ALLOWED12".
  int id;
  const char* location;
  const char* weather;
  const char* time;
  const char* message;  // nullptr: a three-field header
  // An empty list writes no field at all, so GameState::allowed gives null for mission 42, not a
  // list of length 0.
  std::initializer_list<const char*> allowed;  // empty: no list
  // Only true is ever written. For false the name is left alone, and GameState::noPickups reads a
  // name never written as false.
  bool noPickups;
};

// Each id here needs an entry with the same id in kRows, because BUILD_MISSIONS dereferences what
// it finds there. Missions that the campaign script does not name, such as 5 and 9, get their
// tables all the same.
const Header kHeaders[] = {
    {1, "THE_NETHERLANDS", "clouds1.png", "DAWN", nullptr, {"NL"}, true},
    {2, "THE_NETHERLANDS", "clouds2.png", "MIDDAY", "PROTECT BOMBERS", {"NL"}, true},
    {3, "THE_NETHERLANDS", "clouds2.png", "DUSK", "TAKE OUT THE TRANSPORTERS", {"NL"}, true},
    {4, "THE_NETHERLANDS", "clouds2.png", "DUSK", "WATCH YOUR SIX", {"NL"}, false},
    {5, "THE_NETHERLANDS", "clouds2.png", "MIDDAY", "TAKE OUT TRANSPORTERS", {"NL"}, false},
    {6, "THE_NETHERLANDS", "clouds2.png", "MIDDAY", nullptr, {"NL"}, false},
    {7, "THE_NETHERLANDS", "clouds1.png", "DUSK", "TAKE OUT DIVE BOMBERS", {"NL"}, false},
    {8, "GERMANY", "clouds3.png", "DAWN", "PROTECT BOMBERS", {"NL", "FR", "EN", "US"}, false},
    {9, "THE_NETHERLANDS", "clouds3.png", "DUSK", "TAKE OUT DIVE BOMBERS", {"NL"}, false},
    {10, "ENGLISH_CHANNEL", "clouds2.png", "NIGHT", nullptr, {"NL"}, false},
    {11, "DUNKIRK", "clouds1.png", "DAWN", "TAKE OUT BOMBERS", {"FR"}, false},
    {12, "DUNKIRK", "clouds2.png", "MIDDAY", "TAKE OUT BOMBERS AND DIVE BOMBERS", {"EN", "FR"}, false},
    {13, "NORMANDY", "clouds2.png", "DAWN", nullptr, {"US"}, false},
    {14, "DUNKIRK", "clouds1.png", "DUSK", "TAKE OUT BOMBERS", {"EN", "FR"}, false},
    {15, "DUNKIRK_3", "clouds2.png", "DAWN", nullptr, {"EN", "FR"}, false},
    {16, "DUNKIRK_3", "clouds2.png", "DAWN", nullptr, {"EN"}, false},
    {17, "NORMANDY", "clouds1.png", "MIDDAY", nullptr, {"US"}, false},
    {18, "ENGLISH_CHANNEL", "clouds1.png", "MIDDAY", nullptr, {"EN"}, false},
    {19, "NORMANDY", "clouds1.png", "MIDDAY", nullptr, {"US"}, false},
    {20, "ENGLISH_COAST", "clouds4.png", "DAWN", "TAKE OUT BOMBERS", {"EN"}, false},
    {21, "ENGLISH_COAST", "clouds1.png", "MIDDAY", "TAKE OUT BOMBERS", {"EN"}, false},
    {22, "ENGLISH_COAST", "clouds1.png", "DUSK", "TAKE OUT BOMBERS", {"EN"}, false},
    {23, "NORMANDY", "clouds2.png", "DAWN", nullptr, {"US"}, false},
    {24, "ENGLISH_CHANNEL", "clouds2.png", "NIGHT", "PROTECT BOMBERS", {"EN"}, false},
    {25, "ENGLISH_CHANNEL", "clouds1.png", "NIGHT", "PROTECT BOMBERS", {"EN"}, false},
    {26, "THE_ARDENNES", "clouds1.png", "MIDDAY", nullptr, {"FR"}, false},
    {27, "THE_ARDENNES", "clouds1.png", "MIDDAY", "PROTECT BOMBERS", {"FR"}, false},
    {28, "DUNKIRK", "clouds3.png", "DAWN", nullptr, {"FR", "EN"}, false},
    {29, "ENGLISH_COAST", "clouds1.png", "NIGHT", nullptr, {"EN"}, false},
    {30, "FRANCE", "clouds1.png", "DUSK", "PROTECT BOMBERS", {"US"}, false},
    {31, "FRANCE", "clouds1.png", "DUSK", "PROTECT BOMBER", {"US"}, false},
    {32, "FRANCE", "clouds2.png", "MIDDAY", nullptr, {"US"}, false},
    {33, "FRANCE", "clouds1.png", "DAWN", nullptr, {"US"}, false},
    {34, "ENGLISH_COAST", "clouds3.png", "DAWN", "DESTROY FLYING BOMBS", {"EN"}, false},
    {35, "ENGLISH_COAST", "clouds2.png", "DUSK", "DESTROY FLYING BOMBS", {"EN"}, false},
    {36, "THE_ARDENNES_WINTER", "clouds1.png", "MIDDAY", "TAKE OUT DIVE BOMBERS", {"NL", "FR", "EN", "US"}, false},
    {37, "THE_ARDENNES_WINTER", "clouds1.png", "MIDDAY", nullptr, {"NL", "FR", "EN", "US"}, false},
    {38, "THE_NETHERLANDS", "clouds1.png", "DAWN", "TAKE OUT TRANSPORTERS", {"NL"}, true},
    {39, "GERMANY", "clouds1.png", "MIDDAY", "PROTECT BOMBERS", {"NL", "FR", "EN", "US"}, false},
    {40, "GERMANY", "clouds2.png", "DUSK", nullptr, {"NL", "FR", "EN", "US"}, false},
    {41, "GERMANY", "clouds1.png", "NIGHT", nullptr, {"NL", "FR", "EN", "US"}, false},
    {42, "ENGLISH_CHANNEL", "clouds1.png", "MIDDAY", "RESCUE DOWNED PILOTS", {}, true},
    {43, "THE_ARDENNES", "clouds2.png", "DAWN", "TAKE OUT TRANSPORTERS", {"FR"}, false},
    {44, "THE_ARDENNES_WINTER", "clouds1.png", "MIDDAY", nullptr, {"NL", "FR", "EN", "US"}, false},
    {45, "GERMANY", "clouds2.png", "NIGHT", nullptr, {"NL", "FR", "EN", "US"}, false},
    {46, "ENGLISH_CHANNEL", "clouds4.png", "DAWN", nullptr, {"EN"}, false},
    {47, "NORMANDY", "clouds1.png", "DAWN", "PROTECT TRANSPORTERS", {"US"}, false},
    {48, "FRANCE", "clouds2.png", "DUSK", "PROTECT TRANSPORTERS", {"US"}, false},
};

// missionTable writes P as "PLAYER" and C as "COMPUTER" in the second field of a row.
enum Controller { C, P };
// startDamage compares against its own copies of these two texts, so a changed spelling or a new
// grade must be entered there as well.
constexpr const char* DAMAGED = "DAMAGED";
constexpr const char* HEAVYDAMAGED = "HEAVYDAMAGED";
// Stands for mission 1's steering-lesson sign, chosen when the table is built.
constexpr char STEERING_SIGN[] = "STEERING_SIGN";

// `count` rows of one kind from (x, y), each further row moved by (dx, dy).
struct Group {
  // Holds for each row of the group, so the player's aircraft needs a group of its own with count
  // 1, as each mission below has.
  Controller who;
  // A link id of the AIRPLANES table, or STEERING_SIGN, which is replaced by a real link id before
  // the row is stored.
  const char* lnk;
  int count;
  // Position of the group's first row. A smaller y lies further ahead of a player coming from the
  // south: in mission 4 the player starts at y 600 and the HE_100 at y -2200.
  int x, y;
  // Without effect when count is 1. Such groups still spell out 0, 0 where a damage text follows,
  // only to reach that member.
  int dx = 0, dy = 0;
  // Applies to each row of the group. Aircraft of one kind with different damage need separate
  // groups, like the two JU_52 of mission 38, one HEAVYDAMAGED and one DAMAGED. Null adds no
  // field.
  const char* damage = nullptr;
};

// The groups of one mission, in the order in which their rows are written. As in Header, the list
// only points at its array, so entries must be initialised in place in the table below.
struct Rows {
  int id;
  std::initializer_list<Group> groups;
};

// The player's side first (the player, then bombers with their escorts), then the other
// side, then pickups and signs; the player flies in from the south, the enemy waits ahead.
const Rows kRows[] = {
    {1, {{C, "BALLOON", 1, 1630, 5310}, {C, "BALLOON", 1, -450, -1510}, {P, "FK51", 1, 505, 665},
         {C, "PICKUP_AGILITY", 1, -405, -2980}, {C, STEERING_SIGN, 1, 510, 95}, {C, "PICKUP_TUT_4", 1, 300, -1045},
         {C, "PICKUP_TUT_3", 1, -560, -2010}, {C, "PICKUP_TUT_5", 1, -65, -3480}}},
    {2, {{P, "DXXI", 1, 500, 600}, {C, "T5", 2, 350, 450, 300, 0}, {C, "DXXI", 1, 800, 650},
         {C, "HE_100", 2, -400, -2800, 300, -100}}},
    {3, {{P, "DXXI", 1, 260, 900}, {C, "JU_52", 1, 515, 65, 0, 0, DAMAGED}, {C, "JU_52", 1, 0, 0, 0, 0, DAMAGED},
         {C, "HE_100", 1, -1200, -2500}, {C, "PICKUP_TUT_7", 1, 250, 450}, {C, "PICKUP_CREDIT", 3, -300, -800, 300, -300}}},
    {4, {{P, "DXXI", 1, 500, 600}, {C, "HE_100", 1, 1500, -2200}}},
    {5, {{P, "DXXI", 1, 500, 600}, {C, "DXXI", 2, 350, 750, 300, 0}, {C, "HE_100", 2, -600, -2600, 400, 0},
         {C, "JU_52", 2, 200, -3400, 500, 0}}},
    {6, {{P, "DXXI", 1, 500, 600}, {C, "G1", 1, 300, 750}, {C, "DXXI", 1, 700, 750}, {C, "BF109", 3, 0, -2700, 400, -100}}},
    {7, {{P, "G1", 1, 500, 600}, {C, "DXXI", 2, 300, 750, 400, 0}, {C, "G1", 2, 200, 900, 600, 0},
         {C, "JU_87", 4, -900, -3000, 350, 0}, {C, "BF109", 4, -900, -3400, 350, 0}}},
    {8, {{P, "TEMPEST", 1, 500, 600}, {C, "B17", 4, 125, 300, 250, 0}, {C, "P51", 1, 0, 650}, {C, "P47", 2, 1000, 650, 200, 0},
         {C, "TEMPEST", 2, 300, 800, 400, 0}, {C, "ME_262", 5, -1000, -3500, 500, 0}, {C, "PICKUP_POWER", 1, 500, -1500}}},
    {9, {{P, "G1", 1, 500, 600}, {C, "G1", 2, 300, 750, 400, 0}, {C, "DXXI", 3, 200, 900, 300, 0},
         {C, "JU_87", 5, -1000, -3000, 400, 0}, {C, "BF109", 5, -1000, -3400, 400, 0}, {C, "PICKUP_AGILITY", 1, 500, -1200}}},
    {10, {{C, "HE_111Z", 1, 750, 560}, {P, "G1", 1, 575, -250}}},
    {11, {{P, "MS_406", 1, 500, 600}, {C, "MS_406", 1, 700, 750}, {C, "HE_111", 2, -500, -3000, 400, 0},
          {C, "BF109", 3, -700, -3400, 400, 0}}},
    {12, {{P, "HURRICANE", 1, 500, 600}, {C, "HURRICANE", 1, 700, 750}, {C, "HE_111", 3, -800, -3000, 400, 0},
          {C, "JU_87", 2, 1200, -2800, 300, 0}, {C, "BF109", 3, -600, -3500, 400, 0}, {C, "PICKUP_TUT_6", 1, 500, -500}}},
    {13, {{P, "P47", 1, 500, 600}, {C, "P47", 1, -3580, 785, 0, 0, HEAVYDAMAGED}, {C, "FW_190", 2, -3200, -1500, 400, 0},
          {C, "PICKUP_AGILITY", 1, -1500, 0}}},
    {14, {{P, "HURRICANE", 1, 500, 600}, {C, "HURRICANE", 2, 300, 750, 400, 0}, {C, "BF109", 4, -1000, -3400, 450, 0},
          {C, "HE_111", 4, -1000, -3000, 450, 0}, {C, "PICKUP_SPEED", 1, 500, -1200}}},
    {15, {{P, "HURRICANE", 1, 500, 600}, {C, "HURRICANE", 3, 200, 750, 300, 0}, {C, "BF110", 3, -400, -2900, 450, 0}}},
    {16, {{P, "HURRICANE", 1, 500, 600}, {C, "HURRICANE", 3, 200, 750, 300, 0}, {C, "BF110", 2, -300, -2900, 500, 0},
          {C, "BF109", 3, -500, -3400, 450, 0}}},
    {17, {{P, "P47", 1, 500, 600}, {C, "P47", 2, 300, 750, 400, 0}, {C, "HURRICANE", 2, 200, 900, 600, 0},
          {C, "FW_190", 3, -600, -3000, 450, 0}, {C, "BF110", 2, -400, -3500, 600, 0}, {C, "PICKUP_SPEED", 1, 0, -1200},
          {C, "PICKUP_AGILITY", 1, 1000, -1200}}},
    {18, {{P, "SPITFIRE", 1, 500, 600}, {C, "SPITFIRE", 2, 300, 750, 400, 0}, {C, "HURRICANE", 2, 200, 900, 600, 0},
          {C, "BF110", 6, -1200, -3000, 400, 0}, {C, "BF109", 4, -900, -3500, 450, 0}}},
    {19, {{P, "P51", 1, 500, 600}, {C, "P51", 1, 700, 750}, {C, "SPITFIRE", 2, 200, 900, 600, 0},
          {C, "FW_190", 6, -1200, -3200, 450, 0}, {C, "BF110", 2, -300, -3700, 600, 0}}},
    {20, {{P, "SPITFIRE", 1, 500, 600}, {C, "SPITFIRE", 1, 700, 750}, {C, "HURRICANE", 3, 200, 900, 300, 0},
          {C, "JU_88", 6, -1300, -3000, 400, 0}, {C, "BF109", 3, -900, -3400, 450, 0}, {C, "HE_111", 3, -1300, -3800, 500, 0},
          {C, "BF110", 3, -900, -4200, 450, 0}}},
    {21, {{P, "SPITFIRE", 1, 500, 600}, {C, "SPITFIRE", 1, 700, 750}, {C, "HURRICANE", 2, 200, 900, 600, 0},
          {C, "BF110", 6, -1300, -3400, 400, 0}, {C, "HE_111", 5, -1100, -3000, 450, 0}, {C, "JU_88", 3, -700, -3800, 500, 0}}},
    {22, {{P, "BEAUFIGHTER", 1, 500, 600}, {C, "SPITFIRE", 3, 200, 750, 300, 0}, {C, "BEAUFIGHTER", 2, 200, 900, 600, 0},
          {C, "HE_111", 4, -1200, -3000, 450, 0}, {C, "JU_88", 6, -1300, -3400, 400, 0}, {C, "BF110", 6, -1300, -3800, 400, 0}}},
    {23, {{P, "P38", 1, 500, 600}, {C, "P38", 1, 700, 750}, {C, "BF109", 4, -300, -2800, 350, 0}}},
    {24, {{P, "BEAUFIGHTER", 1, 500, 600}, {C, "LANCASTER", 3, 200, 300, 300, 0}, {C, "BEAUFIGHTER", 1, 800, 650},
          {C, "HURRICANE", 4, -100, 800, 300, 0}, {C, "BF109", 6, -1200, -3200, 450, 0}}},
    {25, {{P, "SPITFIRE", 1, 500, 600}, {C, "LANCASTER", 5, -100, 300, 300, 0}, {C, "SPITFIRE", 2, 300, 750, 400, 0},
          {C, "HURRICANE", 3, 200, 900, 300, 0}, {C, "BF110", 3, -400, -3000, 500, 0}, {C, "BF109", 6, -1200, -3500, 450, 0}}},
    {26, {{P, "MS_406", 1, 500, 600}, {C, "MS_406", 1, 520, -620, 0, 0, HEAVYDAMAGED}, {C, "MS_406", 1, 700, 750},
          {C, "BF109", 4, -200, -2200, 350, -50}, {C, "PICKUP_AGILITY", 1, 1500, -1000}}},
    {27, {{P, "MS_406", 1, 500, 600}, {C, "MB_210", 3, 200, 300, 300, 0}, {C, "MS_406", 2, 300, 750, 400, 0},
          {C, "BF109", 4, -600, -3000, 450, 0}}},
    {28, {{C, "HE_111Z", 1, 800, -2400}, {P, "HURRICANE", 1, 500, 600}}},
    {29, {{C, "HE_111Z", 1, 400, -2600}, {P, "BEAUFIGHTER", 1, 500, 600}}},
    {30, {{P, "P51", 1, 500, 600}, {C, "B17", 2, 250, 300, 500, 0}, {C, "P51", 2, 300, 750, 400, 0},
          {C, "FW_190", 4, -700, -3000, 450, 0}}},
    {31, {{P, "P51", 1, 500, 800}, {C, "B17", 1, 420, 475, 0, 0, DAMAGED}, {C, "P51", 1, 750, 800},
          {C, "FW_190", 3, -400, -3000, 450, 0}, {C, "PICKUP_STRENGTH", 1, 0, -1200}, {C, "PICKUP_AGILITY", 1, 1000, -1200}}},
    {32, {{P, "P51", 1, 500, 600}, {C, "P51", 2, 300, 750, 400, 0}, {C, "ME_262", 2, -300, -3400, 600, 0},
          {C, "FW_190", 4, -700, -3000, 450, 0}}},
    {33, {{C, "HE_111Z", 1, 1000, -2800}, {P, "P51", 1, 500, 600}}},
    {34, {{P, "METEOR", 1, 500, 600}, {C, "V1", 3, -1500, -3500, 1500, 0}, {C, "PICKUP_SPEED", 5, -1500, -1000, 750, -250}}},
    {35, {{P, "METEOR", 1, 500, 600}, {C, "V1", 3, -1000, -3800, 1250, 0}, {C, "PICKUP_STRENGTH", 1, 500, -1000},
          {C, "PICKUP_SPEED", 4, -1000, -2000, 1000, 0}}},
    {36, {{P, "P51", 1, 500, 600}, {C, "P51", 2, 300, 750, 400, 0}, {C, "P47", 2, 200, 900, 600, 0},
          {C, "ME_262", 2, -300, -3800, 600, 0}, {C, "JU_87", 6, -1200, -3000, 400, 0}, {C, "FW_190", 2, -100, -3400, 600, 0}}},
    {37, {{P, "P51", 1, 500, 600}, {C, "P51", 1, 700, 750}, {C, "SPITFIRE", 2, 200, 900, 600, 0},
          {C, "ME_262", 6, -1300, -3200, 450, 0}}},
    {38, {{C, "JU_52", 1, 355, -170, 0, 0, HEAVYDAMAGED}, {C, "JU_52", 1, 760, -170, 0, 0, DAMAGED}, {P, "FK51", 1, 495, 50},
          {C, "FK51", 1, 650, 105}, {C, "HE_100", 1, 1265, -3975}, {C, "HE_100", 1, 1565, -3075}}},
    {39, {{P, "TEMPEST", 1, 500, 600}, {C, "B17", 1, 150, 300}, {C, "LANCASTER", 1, 850, 300}, {C, "P51", 2, 300, 750, 400, 0},
          {C, "TEMPEST", 3, 200, 900, 300, 0}, {C, "HE_162", 7, -1300, -3200, 400, 0}}},
    {40, {{P, "TEMPEST", 1, 500, 600}, {C, "TEMPEST", 2, 300, 750, 400, 0}, {C, "BEAUFIGHTER", 2, 200, 900, 600, 0},
          {C, "HE_162", 11, -2000, -3200, 450, -50}}},
    {41, {{P, "TEMPEST", 1, 500, 600}, {C, "HO_IX", 4, -1000, -3000, 700, 0}}},
    {42, {{P, "HE_59", 1, 500, 600}, {C, "HURRICANE", 2, -1500, -3500, 3000, 0}, {C, "PICKUP_BUOY", 8, -2000, -500, 600, -300},
          {C, "PICKUP_LIFE", 1, 500, -1500}}},
    {43, {{P, "MS_406", 1, 500, 600}, {C, "MS_406", 2, 300, 750, 400, 0}, {C, "JU_52", 3, -300, -3000, 500, 0},
          {C, "BF109", 4, -500, -3400, 450, 0}}},
    {44, {{P, "TEMPEST", 1, 500, 600}, {C, "TEMPEST", 1, 700, 750}, {C, "FW_190", 5, -900, -3000, 450, 0},
          {C, "PICKUP_STRENGTH", 1, 500, -1200}}},
    {45, {{P, "TEMPEST", 1, 500, 600}, {C, "HE_162", 4, -800, -3000, 550, 0}}},
    {46, {{P, "SPITFIRE", 1, 500, 600}, {C, "BF109", 3, -300, -2800, 450, 0}, {C, "PICKUP_AGILITY", 1, 500, -1200}}},
    {47, {{P, "P38", 1, 500, 600}, {C, "DC_3", 3, 150, 300, 350, 0}, {C, "P38", 1, 800, 750},
          {C, "BF109", 5, -900, -3000, 450, 0}, {C, "PICKUP_AGILITY", 1, 500, -1200}}},
    {48, {{P, "P38", 1, 500, 600}, {C, "DC_3", 2, 250, 300, 500, 0}, {C, "P47", 2, 200, 750, 600, 0}, {C, "P38", 1, 800, 900},
          {C, "FW_190", 3, -700, -3000, 450, 0}, {C, "ME_262", 1, 500, -3500}, {C, "PICKUP_SPEED", 1, 0, -1200},
          {C, "PICKUP_AGILITY", 1, 1000, -1200}}},
};

// The length tells whether there is a message: mission 1 gets three fields, mission 4 gets four
// with "WATCH YOUR SIX" last. A missing message is left out and not stored as an empty text.
rt::List headerRow(const Header& h) {
  auto row = rt::makeList({h.location, h.weather, h.time});
  if (h.message) row->push_back(h.message);
  return row;
}

// The header takes index 0, so the rows start at index 1. Mission 4 becomes a list of three: the
// header, DXXI for the player at (500, 600) and HE_100 for the computer at (1500, -2200). `header`
// and `rows` must belong to the same mission; nothing here compares their ids.
rt::List missionTable(const Header& header, const Rows& rows, bool tiltSteering) {
  auto table = rt::makeList({headerRow(header)});
  for (const auto& group : rows.groups) {
    // The comparison goes through string_view to compare the characters, where == on two plain
    // char pointers would compare addresses. Mission 1 alone uses the placeholder; it becomes
    // PICKUP_TUT_8 with tilt steering and PICKUP_TUT_2 without.
    std::string lnk = std::string_view(group.lnk) == STEERING_SIGN ? (tiltSteering ? "PICKUP_TUT_8" : "PICKUP_TUT_2") : group.lnk;
    for (int i = 0; i < group.count; ++i) {
      // Each position is worked out from the first one, so the row for i = 0 lies exactly at (x,
      // y). The 11 HE_162 of mission 40 start at (-2000, -3200) and move by (450, -50), which puts
      // the last, with i = 10, at (2500, -3700).
      auto row = rt::makeList({lnk, group.who == P ? "PLAYER" : "COMPUTER", group.x + i * group.dx, group.y + i * group.dy});
      // Damage becomes a fifth field. An undamaged row keeps four, and startDamage tells the two
      // apart by length.
      if (group.damage) row->push_back(group.damage);
      table->push_back(row);
    }
  }
  return table;
}

}  // namespace

// Writes through GameState by name, so a value lands in a declared field where one has that name
// and in the dynamic map otherwise. Running it again replaces the tables, for example with the
// sign for another steering mode.
void BUILD_MISSIONS(GameState& g) {
  for (const Header& header : kHeaders) {
    std::string id = std::to_string(header.id);
    // Matching by id means the two tables need not share an order. If kRows held an id twice, the
    // first entry would be used.
    const Rows* rows = std::find_if(std::begin(kRows), std::end(kRows), [&](const Rows& r) { return r.id == header.id; });
    g.setMissionTable(id, missionTable(header, *rows, g.ACCELEROMETER_SUPPORTED));
    // Skipped for an empty list, so that no restriction is told apart from a list that names
    // nobody.
    if (header.allowed.size()) {
      auto allowed = rt::makeList();
      // Keeps the order of the header: mission 12 lists EN before FR, mission 28 FR before EN.
      for (const char* nation : header.allowed) allowed->push_back(nation);
      g.set("ALLOWED" + id, allowed);
    }
    if (header.noPickups) g.set("NOPICKUPS" + id, true);
  }
  // The stories bring their own mission ids as text and are stored apart from the header loop, so
  // a story needs no header to be kept. GameState::story reads them back by the same id.
  for (const auto& story : stories::missionStories()) g.set("STORY" + std::string(story.missionId), story.text);
}

// Has the three-field form, without a message. Each call makes a new list, so a caller may add to
// it or change it without touching another caller's header.
rt::List defaultMissionHeader() { return rt::makeList({"THE_NETHERLANDS", "clouds1.png", "MIDDAY"}); }

// Gives the damage an aircraft starts with, or nullopt for none. The JU_52 row of mission 3, with
// "COMPUTER", 515, 65 and "DAMAGED", has five fields and gives "DAMAGED"; the player's row there
// has four and gives nullopt.
std::optional<std::string> startDamage(const rt::List& row) {
  // The null test must come first, as the others read through the pointer. The lower limit of 5
  // keeps back() away from an empty list and from the four fields that each row has. Rows built
  // here never exceed five fields, but six and seven are accepted too.
  if (!row || row->size() < 5 || row->size() > 7) return std::nullopt;
  const rt::Value& last = row->back();
  // Only the last field is looked at, and only these two texts count. A longer row that ends in
  // anything else is treated as undamaged.
  if (last == rt::Value("DAMAGED") || last == rt::Value("HEAVYDAMAGED")) return last.asString();
  return std::nullopt;
}

}  // namespace skyrend
