/*
 * Keeps the fixed table of art parameters and finds rows in it by link id. Small helpers write the
 * marker places, thing() and plane() turn their arguments into full rows, and build() lists them.
 * The first call to aircraftArt() builds the list into a static vector that nothing changes
 * afterwards, and findAircraftArt() searches the same vector, so the spans and pointers handed out
 * stay valid until the program exits.
 */
#include "game/library/AircraftArt.h"

#include <algorithm>

namespace skyrend::library {
namespace {

// x and y are fractions of the frame, not metres: D(0.33, 0.32) on the 11 m by 8.2 m DXXI lies
// 3.63 m from the left edge and 2.62 m from the nose.
constexpr MarkerPlace D(double x, double y) { return {Marker::DefaultGun, x, y}; }
constexpr MarkerPlace Full(double x, double y) { return {Marker::FullTurret, x, y}; }
constexpr MarkerPlace Back(double x, double y) { return {Marker::HalfTurretB, x, y}; }
constexpr MarkerPlace Left(double x, double y) { return {Marker::HalfTurretL, x, y}; }
constexpr MarkerPlace Right(double x, double y) { return {Marker::HalfTurretR, x, y}; }
// The odd one out: Front maps to HalfTurretT, while the other half turrets share their marker's
// initial.
constexpr MarkerPlace Front(double x, double y) { return {Marker::HalfTurretT, x, y}; }
constexpr MarkerPlace R(double x, double y) { return {Marker::Rocket, x, y}; }
constexpr MarkerPlace RBW(double x, double y) { return {Marker::RocketBW, x, y}; }

// Row for a kind without wings or engines: the colours are fixed to Civil, the wing numbers are
// zero and the marker list is empty.
AircraftArt thing(std::string_view lnk, Body body, double span, double length) {
  return {lnk, body, Scheme::Civil, span, length, 0, false, false, 0, 0, 0, 0, {}};
}

// Wing plans shared by families of aircraft: leading edge, root chord, taper, sweep.
struct Plan {
  // Plans are filled by position, so the order matters. at, chord and sweep are fractions of the
  // length; taper is a ratio of chords, and 1 keeps the wing as deep at the tip as at the root.
  double at, chord, taper, sweep;
};
// On the 8.6 m BF109 the leading edge sits at 0.27 * 8.6 = 2.32 m, the root chord is 2.24 m and
// the tip chord half that, 1.12 m. Twin-engine fighters such as the BF110 use this plan too, so a
// change here reshapes them as well.
constexpr Plan kFighter{0.27, 0.26, 0.5, 0.04};
constexpr Plan kElliptic{0.26, 0.28, 0.35, 0.07};
constexpr Plan kBomber{0.28, 0.2, 0.45, 0.03};
constexpr Plan kTransport{0.3, 0.19, 0.4, 0.02};
constexpr Plan kSwept{0.33, 0.24, 0.5, 0.11};

AircraftArt plane(std::string_view lnk, Body body, Scheme scheme, double span, double length, int engines,
                  Plan plan, std::vector<MarkerPlace> markers, bool radial = false, bool biplane = false) {
  // Filled by position: the struct has biplane before radial, while the parameters take radial
  // first. Both are bool, so a swap would still compile and quietly give the wrong shape.
  return {lnk, body, scheme, span, length, engines, biplane, radial, plan.at, plan.chord, plan.taper, plan.sweep,
          std::move(markers)};
}

// Rows hold their link id as a view, not a copy, so each id must be text that outlives the table,
// as these string literals do.
std::vector<AircraftArt> build() {
  using B = Body;
  using S = Scheme;
  std::vector<AircraftArt> t;
  t.push_back(thing("TRACTOR", B::Vehicle, 2.25, 3.5));
  t.push_back(thing("FUEL_CAR", B::Vehicle, 2, 6));
  t.push_back(thing("TRUCK", B::Vehicle, 2.75, 7));
  t.push_back(thing("CRATE", B::Crate, 0.9, 0.9));
  for (std::string_view sign : {"PICKUP_TUT_1", "PICKUP_TUT_2", "PICKUP_TUT_3", "PICKUP_TUT_4", "PICKUP_TUT_5",
                                "PICKUP_TUT_6", "PICKUP_TUT_7", "PICKUP_TUT_8"})
    t.push_back(thing(sign, B::Sign, 15, 6));
  t.push_back(thing("BALLOON", B::Balloon, 4, 4));
  t.push_back(thing("PARACHUTE", B::Parachute, 3, 3));
  for (std::string_view pickup : {"PICKUP_AGILITY", "PICKUP_LIFE", "PICKUP_POWER", "PICKUP_SPEED", "PICKUP_STRENGTH",
                                  "PICKUP_CREDIT", "PICKUP_BUOY"})
    t.push_back(thing(pickup, B::Pickup, 4, 4));
  // thing() gives Civil colours, so the mine is kept in a variable and recoloured before it is
  // copied into the table.
  AircraftArt mine = thing("BOSS_MINE", B::Mine, 5, 5);
  mine.scheme = S::Boss;
  t.push_back(mine);
  t.push_back(plane("BOSS_ZEPPELIN", B::Airship, S::Boss, 6, 20, 4, {0.6, 0.2, 1, 0},
                    {Full(0.5, 0.2), Full(0.5, 0.55), Back(0.5, 0.96)}));
  t.push_back(plane("BOSS_V1", B::FlyingBomb, S::Boss, 5.37, 8.3, 1, {0.42, 0.14, 0.9, 0}, {}));
  t.push_back(plane("BOSS_UFO", B::Saucer, S::Boss, 6.5, 6.5, 0, {0, 1, 1, 0},
                    {Full(0.5, 0.25), Full(0.28, 0.65), Full(0.72, 0.65)}));

  t.push_back(plane("FK51", B::Piston, S::NL, 9, 7.9, 1, {0.22, 0.2, 1, 0}, {D(0.5, 0.04)}, true, true));
  t.push_back(plane("DXXI", B::Piston, S::NL, 11, 8.2, 1, kFighter, {D(0.33, 0.32), D(0.67, 0.32)}, true));
  t.push_back(plane("G1", B::TwinBoom, S::NL, 17.16, 10.9, 2, kFighter, {D(0.5, 0.02), Back(0.5, 0.46)}));
  t.push_back(plane("T5", B::Multi, S::NL, 21, 16, 2, kBomber, {Front(0.5, 0.03), Back(0.5, 0.55)}));
  t.push_back(plane("HE_100", B::Piston, S::DE, 9.4, 8.2, 1, kFighter, {D(0.5, 0.03)}));
  t.push_back(plane("BF109", B::Piston, S::DE, 9.925, 8.6, 1, kFighter, {D(0.31, 0.33), D(0.69, 0.33)}));
  t.push_back(plane("JU_52", B::Multi, S::DE, 29.5, 18.9, 3, kTransport, {Full(0.5, 0.42)}, true));
  t.push_back(plane("JU_87", B::Piston, S::DE, 13.8, 11.1, 1, kBomber, {D(0.34, 0.33), D(0.66, 0.33), Back(0.5, 0.43)}));
  t.push_back(plane("HE_111", B::Multi, S::DE, 22.6, 16.4, 2, kBomber,
                    {Front(0.5, 0.02), Back(0.5, 0.5), Left(0.47, 0.6), Right(0.53, 0.6)}));
  t.push_back(plane("BF110", B::Multi, S::DE, 16.3, 12.3, 2, kFighter, {D(0.5, 0.02), Back(0.5, 0.46)}));
  // radial has to be spelled out as false on this row to reach biplane, the last argument.
  t.push_back(plane("HE_59", B::Multi, S::DE, 23.7, 17.4, 2, {0.28, 0.16, 1, 0}, {Back(0.5, 0.55)},
                    false, true));
  t.push_back(plane("JU_88", B::Multi, S::DE, 20.08, 14.4, 2, kBomber, {Front(0.5, 0.03), Back(0.5, 0.3)}));
  t.push_back(plane("FW_190", B::Piston, S::DE, 10.51, 8.8, 1, kFighter, {D(0.36, 0.31), D(0.64, 0.31)}, true));
  t.push_back(plane("ME_262", B::Jet, S::DE, 12.5, 10.6, 2, kSwept,
                    {D(0.5, 0.02), RBW(0.2, 0.46), RBW(0.76, 0.46)}));
  t.push_back(plane("HE_162", B::Jet, S::DE, 7.2, 9.0, 1, {0.36, 0.22, 0.55, 0.03}, {D(0.5, 0.05)}));
  t.push_back(plane("V1", B::FlyingBomb, S::DE, 5.37, 8.3, 1, {0.42, 0.14, 0.9, 0}, {}));
  t.push_back(plane("HE_111Z", B::TwinFuselage, S::DE, 38.18, 16.4, 5, kBomber,
                    {Front(0.38, 0.02), Front(0.62, 0.02), Back(0.38, 0.5), Back(0.62, 0.5)}));
  t.push_back(plane("ME_321", B::Glider, S::DE, 65, 28.2, 0, {0.3, 0.12, 0.6, 0.02}, {Left(0.48, 0.3), Right(0.52, 0.3)}));
  // By this plan the root chord runs from 0.05 to 0.80 of the length. The tip starts at 0.05 +
  // 0.55 = 0.60 and is 0.75 * 0.25 = 0.19 deep, so it ends at about 0.79, almost level with the
  // root's trailing edge.
  t.push_back(plane("HO_IX", B::FlyingWing, S::DE, 16.76, 7.5, 2, {0.05, 0.75, 0.25, 0.55}, {D(0.42, 0.2), D(0.58, 0.2)}));
  t.push_back(plane("MS_406", B::Piston, S::FR, 11, 8.2, 1, kFighter, {D(0.5, 0.02), D(0.33, 0.33)}));
  t.push_back(plane("MB_210", B::Multi, S::FR, 22.82, 18.8, 2, kBomber, {Front(0.5, 0.03), Back(0.5, 0.5)}));
  t.push_back(plane("HURRICANE", B::Piston, S::EN, 12.19, 9.8, 1, kFighter, {D(0.3, 0.35), D(0.7, 0.35)}));
  t.push_back(plane("SPITFIRE", B::Piston, S::EN, 11.23, 9.1, 1, kElliptic, {D(0.32, 0.34), D(0.68, 0.34)}));
  t.push_back(plane("BEAUFIGHTER", B::Multi, S::EN, 17.63, 12.7, 2, kFighter,
                    {D(0.5, 0.05), Back(0.5, 0.5), R(0.13, 0.42), R(0.2, 0.42), R(0.76, 0.42), R(0.83, 0.42)}, true));
  t.push_back(plane("LANCASTER", B::Multi, S::EN, 31.09, 21.1, 4, kBomber,
                    {Front(0.5, 0.03), Full(0.5, 0.45), Back(0.5, 0.97)}));
  t.push_back(plane("METEOR", B::Jet, S::EN, 11.32, 12.6, 2, {0.34, 0.22, 0.6, 0.03}, {D(0.5, 0.03)}));
  t.push_back(plane("TEMPEST", B::Piston, S::EN, 12.49, 10.3, 1, kElliptic,
                    {D(0.3, 0.34), D(0.7, 0.34), R(0.18, 0.4), R(0.79, 0.4)}));
  t.push_back(plane("P38", B::TwinBoom, S::US, 15.85, 11.5, 2, kFighter, {D(0.5, 0.02), R(0.13, 0.44), R(0.84, 0.44)}));
  t.push_back(plane("DC_3", B::Multi, S::US, 29.98, 19.7, 2, kTransport, {}, true));
  t.push_back(plane("P47", B::Piston, S::US, 12.44, 11.0, 1, kElliptic,
                    {D(0.3, 0.36), D(0.7, 0.36), R(0.16, 0.42), R(0.81, 0.42)}, true));
  t.push_back(plane("B17", B::Multi, S::US, 31.62, 22.7, 4, kBomber,
                    {Front(0.5, 0.02), Full(0.5, 0.3), Full(0.5, 0.56), Left(0.47, 0.63), Right(0.53, 0.63),
                     Back(0.5, 0.97)}, true));
  t.push_back(plane("P51", B::Piston, S::US, 11.28, 9.8, 1, kFighter,
                    {D(0.31, 0.36), D(0.69, 0.36), R(0.18, 0.42), R(0.78, 0.42)}));
  return t;
}

}  // namespace

std::span<const AircraftArt> aircraftArt() {
  static const std::vector<AircraftArt> table = build();
  return table;
}

// Looks for an exact, case-sensitive match from the top, so a repeated link id would hide the
// later row. An unknown id gives nullptr, which callers must check for.
const AircraftArt* findAircraftArt(std::string_view lnk) {
  const auto all = aircraftArt();
  const auto it = std::find_if(all.begin(), all.end(), [&](const AircraftArt& a) { return a.lnk == lnk; });
  return it == all.end() ? nullptr : &*it;
}

}  // namespace skyrend::library
