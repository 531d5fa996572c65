/*
 * Builds the shared table of objects and aircraft and rates each kind against the rest.
 * BUILD_AIRPLANES turns two constant tables into positional rows, GET_PLANERECORD finds a row
 * through a cached index, and the ratings set a row's column against a reference value kept in the
 * GameState. A reference is worked out on first use by scanning the table, so BUILD_AIRPLANES must
 * have run before a rating is asked for. The scans rely on the row order: objects first, then
 * bosses, then the other aircraft.
 */
#include "game/tables/Airplanes.h"

#include "game/assets/NamedAssets.h"
#include "rt/display/DisplayObjectContainer.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace skyrend {

namespace {

struct ObjectRow {
  const char* lnk;
  double wingspan, topspeed, weight, firepower, firedelay;
  const char* alignment;
  const char* nation;
  // A row that names no type becomes an "OBJECT", which firstIndexWhere skips.
  const char* type = "OBJECT";
};

// Ground objects, tutorial signs, balloon, parachute, pickups and the boss mine: no sound fields.
const ObjectRow kObjects[] = {
    {"TRACTOR", 2.25, 0, 0, 0, 0, "ALLIE", "NaN"},       {"FUEL_CAR", 2, 0, 0, 0, 0, "ALLIE", "NaN"},
    {"TRUCK", 2.75, 0, 0, 0, 0, "ALLIE", "NaN"},         {"CRATE", 0.9, 0, 0, 0, 0, "ALLIE", "NaN"},
    {"PICKUP_TUT_1", 15, 0, 0, 0, 0, "ALLIE", "NaN"},    {"PICKUP_TUT_2", 15, 0, 0, 0, 0, "ALLIE", "NaN"},
    {"PICKUP_TUT_3", 15, 0, 0, 0, 0, "ALLIE", "NaN"},    {"PICKUP_TUT_4", 15, 0, 0, 0, 0, "ALLIE", "NaN"},
    {"PICKUP_TUT_5", 15, 0, 0, 0, 0, "ALLIE", "NaN"},    {"PICKUP_TUT_6", 15, 0, 0, 0, 0, "ALLIE", "NaN"},
    {"PICKUP_TUT_7", 15, 0, 0, 0, 0, "ALLIE", "NaN"},    {"PICKUP_TUT_8", 15, 0, 0, 0, 0, "ALLIE", "NaN"},
    {"BALLOON", 4, 10, 100, 1, 0, "ALLIE", "NaN", "F"},       {"PARACHUTE", 3, 10, 100, 1, 0, "ALLIE", "NaN"},
    {"PICKUP_AGILITY", 4, 10, 100, 1, 0, "ALLIE", "NL"}, {"PICKUP_LIFE", 4, 10, 100, 1, 0, "ALLIE", "NL"},
    {"PICKUP_POWER", 4, 10, 100, 1, 0, "ALLIE", "NL"},   {"PICKUP_SPEED", 4, 10, 100, 1, 0, "ALLIE", "NL"},
    {"PICKUP_STRENGTH", 4, 10, 100, 1, 0, "ALLIE", "NL"}, {"PICKUP_CREDIT", 4, 10, 100, 1, 0, "ALLIE", "NL"},
    {"PICKUP_BUOY", 4, 10, 100, 1, 0, "ALLIE", "NL"},    {"BOSS_MINE", 5, 10, 1, 2, 0, "AXIS", "NaN"},
};

struct AircraftRow {
  const char* lnk;
  double wingspan, topspeed, weight, firepower, firedelay;
  const char* alignment;
  const char* nation;
  const char* nickname;
  const char* type;
  const char* engineSound;  // nullptr: none (false in the row)
  const char* gunSound;
};

// The order counts. These rows follow the 22 objects, so the three bosses take indexes 22 to 24
// and FK51 is 25. GET_LOWEST_VAR starts at the first aircraft that is no boss and filters nothing
// after it, so a boss row added further down would count towards the lowest weight.
const AircraftRow kAircraft[] = {
    {"BOSS_ZEPPELIN", 6, 50, 800, 0.7, 12, "AXIS", "NaN", "", "F", nullptr, "gun_light1.wav"},
    {"BOSS_V1", 5.37, 850, 1400, 2.5, 0, "AXIS", "NaN", "", "F", "engine_jet2.wav", nullptr},
    {"BOSS_UFO", 6.5, 750, 1000, 0.7, 12, "AXIS", "NaN", "", "F", "engine_ufo.wav", "gun_light1.wav"},
    {"FK51", 9, 235, 1800, 0.5, 6, "ALLIE", "NL", "", "F", "engine_light1.wav", "gun_light1.wav"},
    {"DXXI", 11, 460, 2050, 1, 6, "ALLIE", "NL", "", "F", "engine_light4.wav", "gun_light2.wav"},
    {"G1", 17.16, 475, 3800, 1.5, 7, "ALLIE", "NL", "De Maaier", "F", "engine_medium1.wav", "gun_heavy2.wav"},
    {"T5", 21, 417, 6500, 0.8, 9, "ALLIE", "NL", "", "B", "engine_medium2.wav", "gun_light1.wav"},
    {"HE_100", 9.4, 520, 4000, 1, 4, "AXIS", "DE", "Prototype", "F", "engine_light2.wav", "gun_light2.wav"},
    {"BF109", 9.925, 640, 3400, 1, 6, "AXIS", "DE", "Emil", "F", "engine_light2.wav", "gun_medium2.wav"},
    {"JU_52", 29.5, 195, 6800, 0.5, 15, "AXIS", "DE", "Auntie Ju", "T", "engine_medium2.wav", "gun_light1.wav"},
    {"JU_87", 13.8, 340, 4400, 1, 10, "AXIS", "DE", "Stuka", "D", "engine_light3.wav", "gun_medium2.wav"},
    {"HE_111", 22.6, 400, 6800, 0.7, 12, "AXIS", "DE", "", "B", "engine_medium2.wav", "gun_light1.wav"},
    {"BF110", 16.3, 560, 4100, 1.5, 7, "AXIS", "DE", "Eisenseiten", "F", "engine_medium1.wav", "gun_heavy1.wav"},
    {"HE_59", 23.7, 221, 4000, 1.5, 7, "AXIS", "DE", "Seenotdienst", "T", "engine_medium1.wav", "gun_light1.wav"},
    {"JU_88", 20.08, 470, 6600, 0.7, 9, "AXIS", "DE", "M\u00e4dchen f\u00fcr Alles", "B", "engine_medium2.wav", "gun_light1.wav"},
    {"FW_190", 10.51, 685, 3200, 1, 5, "AXIS", "DE", "W\u00fcrger", "F", "engine_light3.wav", "gun_medium2.wav"},
    {"ME_262", 12.5, 900, 4200, 1.3, 6, "AXIS", "DE", "Schwalbe", "F", "engine_jet1.wav", "gun_heavy2.wav"},
    {"HE_162", 7.2, 840, 2800, 1, 7, "AXIS", "DE", "Volksj\u00e4ger", "F", "engine_jet1.wav", "gun_light2.wav"},
    {"V1", 5.37, 650, 1800, 1, 7, "AXIS", "DE", "Vergeltungswaffe", "V", "engine_jet2.wav", nullptr},
    {"HE_111Z", 38.18, 425, 7000, 0.8, 11, "AXIS", "DE", "Zwilling", "T", "engine_heavy1.wav", "gun_light2.wav"},
    {"ME_321", 65, 175, 7000, 0.8, 10, "AXIS", "DE", "Gigant", "T", nullptr, "gun_light2.wav"},
    {"HO_IX", 16.76, 977, 4000, 1.1, 6, "AXIS", "DE", "", "F", "engine_jet1.wav", "gun_heavy1.wav"},
    {"MS_406", 11, 486, 2426, 1, 6, "ALLIE", "FR", "", "F", "engine_light4.wav", "gun_light2.wav"},
    {"MB_210", 22.82, 322, 6800, 0.7, 13, "ALLIE", "FR", "", "B", "engine_medium2.wav", "gun_light1.wav"},
    {"HURRICANE", 12.19, 505, 3500, 1, 6, "ALLIE", "EN", "", "F", "engine_light2.wav", "gun_medium2.wav"},
    {"SPITFIRE", 11.23, 605, 3071, 1, 6, "ALLIE", "EN", "", "F", "engine_light3.wav", "gun_medium2.wav"},
    {"BEAUFIGHTER", 17.63, 512, 4000, 1.3, 7, "ALLIE", "EN", "", "F", "engine_medium1.wav", "gun_medium1.wav"},
    {"LANCASTER", 31.09, 450, 7000, 0.7, 12, "ALLIE", "EN", "", "B", "engine_heavy1.wav", "gun_light2.wav"},
    {"METEOR", 11.32, 960, 4400, 1.3, 5, "ALLIE", "EN", "", "F", "engine_jet1.wav", "gun_medium1.wav"},
    {"TEMPEST", 12.49, 695, 3600, 1.2, 6, "ALLIE", "EN", "", "F", "engine_light3.wav", "gun_medium2.wav"},
    {"P38", 15.85, 713, 4200, 1.5, 7, "ALLIE", "US", "Lightning", "F", "engine_medium1.wav", "gun_heavy2.wav"},
    {"DC_3", 29.98, 368, 6400, 0.5, 15, "ALLIE", "US", "Dakota", "T", "engine_medium2.wav", "gun_light1.wav"},
    {"P47", 12.44, 697, 3750, 1.1, 6, "ALLIE", "US", "Thunderbolt", "F", "engine_light3.wav", "gun_heavy1.wav"},
    {"B17", 31.62, 462, 7000, 0.7, 12, "ALLIE", "US", "Flying Fortress", "B", "engine_heavy1.wav", "gun_light2.wav"},
    {"P51", 11.28, 703, 3500, 1, 6, "ALLIE", "US", "Mustang", "F", "engine_light2.wav", "gun_medium2.wav"},
};

// False still fills the field, so GUN_SOUND keeps its position in a row without an engine sound,
// such as ME_321.
rt::Value soundOrFalse(const char* name) { return name ? rt::Value(name) : rt::Value(false); }

// The lookup index, rebuilt whenever the table it was made for is replaced or resized. It
// watches the table itself, not its address: a later run's table may be made where an
// earlier one lay.
struct Index {
  std::weak_ptr<rt::ListData> table;
  // Row count at the last build. It differs once rows are added to the same table, which the
  // pointer test alone would not notice.
  std::size_t size = 0;
  std::unordered_map<std::string, rt::List> byLink;
};

// One index serves the whole program. The reference returned is good until the next rebuild, so
// take what is needed from it before asking for another table. `table` must not be null, which
// GET_PLANERECORD checks first.
const Index& indexFor(const rt::List& table) {
  static Index index;
  if (index.table.lock() != table || index.size != table->size()) {
    index.byLink.clear();
    // emplace keeps the first row when two share a link id.
    for (const auto& row : *table) index.byLink.emplace(row.at(aircraft::LNK).toString(), row.asList());
    index.table = table;
    index.size = table->size();
  }
  return index;
}

// Finds only where a scan starts; the callers take each row from there on. With the built table
// the result is 22, or 25 with skipBosses. Without a match it is the row count, so a scan of that
// table does nothing.
std::size_t firstIndexWhere(const GameState& g, bool skipBosses) {
  const auto& rows = *g.AIRPLANES;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::string lnk = rows[i].at(aircraft::LNK).toString();
    // BALLOON has type "F", so the type test alone would let it through.
    if (rows[i].at(aircraft::TYPE) == rt::Value("OBJECT") || lnk == "BALLOON") continue;
    if (skipBosses && lnk.starts_with("BOSS")) continue;
    return i;
  }
  return rows.size();
}

// A reference value: kept once computed, computed again while it is unset or 0.
double reference(double& field, const std::function<double()>& compute) {
  // NaN needs its own test because it compares equal to nothing. After a change to the table a
  // kept value stands until its field is set back to 0 or NaN.
  if (std::isnan(field) || field == 0) field = compute();
  return field;
}

// A rating in whole percent; an absent field, or a reference of 0 in a table without aircraft, gives 0.
int percent(double v) { return std::isfinite(v) ? int(std::floor(v)) : 0; }

// NaN stands for a field the row does not have, as with each column of the empty row given for an
// unknown link id. It fails both < and >, so the scans pass over it, and percent turns it into 0.
double column(const rt::List& row, int c) { return row->size() > std::size_t(c) ? (*row)[c].toNumber() : std::nan(""); }

}  // namespace

void BUILD_AIRPLANES(GameState& g) {
  auto table = rt::makeList();
  for (const auto& o : kObjects) {
    // The empty text fills NICKNAME so that TYPE keeps its position.
    table->push_back(rt::makeList({o.lnk, o.wingspan, o.topspeed, o.weight, o.firepower, o.firedelay, o.alignment,
                                   o.nation, "", o.type}));
  }
  for (const auto& a : kAircraft) {
    table->push_back(rt::makeList({a.lnk, a.wingspan, a.topspeed, a.weight, a.firepower, a.firedelay, a.alignment,
                                   a.nation, a.nickname, a.type, soundOrFalse(a.engineSound), soundOrFalse(a.gunSound)}));
  }
  // Assigned once the list is complete. Being a new list, it also makes indexFor rebuild at the
  // next lookup.
  g.AIRPLANES = table;
}

rt::List GET_PLANERECORD(const GameState& g, std::string_view lnk) {
  if (g.AIRPLANES) {
    const auto& index = indexFor(g.AIRPLANES);
    auto it = index.byLink.find(std::string(lnk));
    if (it != index.byLink.end()) return it->second;
  }
  return rt::makeList();
}

// Bosses take part in the ranking. The search starts from 0, so a table without aircraft gives 0.
// The built rows give 977 for TOPSPEED (HO_IX) and 7000 for WEIGHT. With gunPower the column
// number is not used.
double GET_BEST_VAR(const GameState& g, int c, bool gunPower) {
  double best = 0;
  const auto& rows = *g.AIRPLANES;
  for (std::size_t i = firstIndexWhere(g, false); i < rows.size(); ++i) {
    // GET_GUNPOWER makes a drawing for each row that has a fire delay, which is why GET_FIREPOWER
    // keeps the result of this scan.
    double v = gunPower ? GET_GUNPOWER(g, rows[i].at(aircraft::LNK).toString()) : column(rows[i].asList(), c);
    if (v > best) best = v;
  }
  return best;
}

// The start index comes from AIRPLANES and not from `rows`, so `rows` must have the same order.
// Without a smaller number the result stays 9999999. For WEIGHT the built table gives 1800, as the
// lighter BOSS_V1 and BOSS_UFO lie before the start.
double GET_LOWEST_VAR(const GameState& g, const rt::List& rows, int c) {
  double lowest = 9999999;
  for (std::size_t i = firstIndexWhere(g, true); i < rows->size(); ++i) {
    double v = column((*rows)[i].asList(), c);
    if (v < lowest) lowest = v;
  }
  return lowest;
}

double GET_GUNPOWER(const GameState& g, std::string_view lnk) {
  auto row = GET_PLANERECORD(g, lnk);
  double delay = column(row, aircraft::FIREDELAY);
  // Written as a negation so that NaN, from an unknown link id, is turned away together with 0
  // before the division below.
  if (!(delay > 0)) return 0;
  int guns = 0;
  // If making or reading the drawing throws, the count reached so far is used, which is 0 when the
  // drawing itself could not be made.
  try {
    if (auto drawing = generateMCByString(lnk)) {
      for (const auto& child : drawing->children()) guns += child->getProperty("GUN").truthy();
    }
  } catch (const std::exception&) {
  }
  // HE_100 has firepower 1 and delay 4, so each marker adds 1 / (4 / 2) = 0.5 and two markers
  // would give 1.
  return column(row, aircraft::FIREPOWER) / (delay / 2) * guns;
}

int GET_FIREPOWER(GameState& g, std::string_view lnk) {
  double best = reference(g.BESTFIREPOWER, [&] { return GET_BEST_VAR(g, aircraft::FIREPOWER, true); });
  double power = GET_GUNPOWER(g, lnk);
  if (best == 0 || power == 0) return 0;
  return percent(power * 100 / best);
}

// SPITFIRE: 605 * 100 / 977 = 61.9, cut to 61.
int GET_SPEED(GameState& g, std::string_view lnk) {
  double best = reference(g.BESTSPEED, [&] { return GET_BEST_VAR(g, aircraft::TOPSPEED); });
  return percent(column(GET_PLANERECORD(g, lnk), aircraft::TOPSPEED) * 100 / best);
}

int GET_LIFE(GameState& g, std::string_view lnk) {
  double heaviest = reference(g.HEAVIEST, [&] { return GET_BEST_VAR(g, aircraft::WEIGHT); });
  double weight = column(GET_PLANERECORD(g, lnk), aircraft::WEIGHT);
  // Objects without weight and unknown link ids get 0. Any other kind gets at least 1: BOSS_MINE,
  // with weight 1, comes to 0.01 percent, which is cut to 0 and raised to 1 at the end.
  if (weight == 0 || std::isnan(weight)) return 0;
  int life = percent(weight * 100 / heaviest);
  // These fixed values replace the share by weight, which would be 25 for V1, 20 for BOSS_V1 and
  // 14 for BOSS_UFO.
  if (lnk == "V1" || lnk == "BOSS_V1") life = 1;
  if (lnk == "BOSS_UFO") life = 4;
  return life < 1 ? 1 : life;
}

// Not a percentage: the heavier the aircraft, the lower the result. FK51, at the lowest weight of
// 1800, gets 125 - 100 / 4 = 100, and LANCASTER, at 7000, gets 125 - 388 / 4 = 28. BOSS_UFO is
// lighter than the reference and gets 111.25. An unknown link id gives NaN here, not 0.
double GET_TURNSPEED(GameState& g, std::string_view lnk) {
  double lightest = reference(g.LIGHTEST, [&] { return GET_LOWEST_VAR(g, g.AIRPLANES, aircraft::WEIGHT); });
  return 125 - std::floor(column(GET_PLANERECORD(g, lnk), aircraft::WEIGHT) * 100 / lightest) / 4;
}

}  // namespace skyrend
