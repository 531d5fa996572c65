/*
 * Draws the entries of the aircraftArt() table from above and registers a drawing and a drop
 * shadow for each. A builder picked by the entry's Body lays out an Airframe, a list of polygons
 * with roles plus anchor points, in a box with the nose towards y = 0 and the tail towards y = h.
 * makeAircraftDrawing paints it by colour scheme and adds stripes and markers; makeDropShadow
 * fills the same polygons black, so both outlines agree. Kinds with no airframe, such as crates,
 * go through paintThing. Polygons are painted in the order they were added, so builders begin with
 * what lies lowest.
 */
#include "game/library/Aircraft.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/library/Insignia.h"
#include "game/library/Markers.h"
#include "game/library/Paint.h"
#include "game/library/Pickups.h"
#include "game/library/Registry.h"
#include "game/library/Synth.h"

namespace skyrend::library {
namespace {

// The role picks a part's colour, whether it gets camouflage and an outline, and whether it casts
// a shadow: Prop is drawn at 35% opacity and left out of the shadow.
enum class Role { Under, Wing, Tail, Nacelle, Body, Glass, Prop, Dark, Accent, Light };

struct Part {
  Polygon poly;
  Role role;
};

struct Marking {
  rt::Point at;
  double size;
};

// The outline of a kind as painted parts, plus the places markings, engines and stripes go.
struct Airframe {
  Airframe(double width, double height) : w(width), h(height) {}
  double w, h;
  std::vector<Part> parts;
  std::vector<Marking> markings;
  std::vector<rt::Point> engines;
  std::vector<Polygon> wings;  // where invasion stripes run chordwise
  Polygon fuselage;            // where they run round the body
  bool paintsCamouflage = true;

  void add(Polygon p, Role r) { parts.push_back({std::move(p), r}); }
};

using Profile = std::vector<std::pair<double, double>>;  // (share of length, share of half width)

// A body symmetric about x = cx from y0 to y1, its half width given along its length.
Polygon body(double cx, double y0, double y1, double halfWidth, const Profile& profile) {
  // Walks the right side from y0 to y1, then the mirrored side back, so the points run once round
  // the outline. With cx 50 and halfWidth 10, a share of 0.8 gives x 58 and its mirror 42.
  Polygon right, left;
  for (const auto& [t, k] : profile) right.push_back({cx + halfWidth * k, y0 + (y1 - y0) * t});
  Polygon p = right;
  for (auto it = right.rbegin(); it != right.rend(); ++it) p.push_back({2 * cx - it->x, it->y});
  return p;
}

// Shares of the length must rise from 0 at the nose to 1 at the tail, as body() joins the points
// in the given order. The second number scales the half width: with a half width of 10 this nose
// starts 2 units either side of the middle and reaches 10 at 30% of the length.
const Profile kInline{{0.0, 0.2}, {0.04, 0.65}, {0.12, 0.95}, {0.3, 1.0}, {0.45, 0.9}, {0.7, 0.5}, {0.9, 0.28}, {1.0, 0.14}};
const Profile kRadial{{0.0, 0.82}, {0.03, 0.96}, {0.12, 1.0}, {0.3, 1.0}, {0.45, 0.88}, {0.7, 0.5}, {0.9, 0.28}, {1.0, 0.14}};
const Profile kHeavy{{0.0, 0.45}, {0.04, 0.82}, {0.12, 1.0}, {0.45, 1.0}, {0.7, 0.65}, {0.9, 0.36}, {1.0, 0.2}};
const Profile kPointed{{0.0, 0.1}, {0.06, 0.55}, {0.2, 0.92}, {0.5, 1.0}, {0.8, 0.62}, {1.0, 0.32}};
const Profile kCigar{{0.0, 0.3}, {0.05, 0.8}, {0.15, 1.0}, {0.7, 0.9}, {0.85, 0.6}, {1.0, 0.42}};
const Profile kPod{{0.0, 0.55}, {0.1, 1.0}, {0.75, 0.95}, {1.0, 0.6}};

// Wing geometry along the half span s (0 at the root, 1 at the tip).
struct WingPlan {
  // The left half is the same plan with tipX below rootX; the formulas use the signed difference,
  // so it needs no case of its own. rootX and tipX have to differ, since spanAt divides by their
  // difference.
  double rootX, tipX;  // x of root and tip (tip left or right of the root)
  double lead, chord, taper, sweep;  // in drawing units
  bool elliptic;

  double chordAt(double s) const {
    // Follows a quarter ellipse but keeps at least the taper share, so the tip stays blunt: with
    // taper 0.3 the chord is 80% at s 0.6 and 30% at s 1. The inner max keeps the square root's
    // argument from going negative past the tip.
    if (elliptic) return chord * std::max(taper, std::sqrt(std::max(0.0, 1 - s * s)));
    return chord * (1 - (1 - taper) * s);
  }
  // On an elliptic wing 30% of the chord lost at s moves the leading edge back and the other 70%
  // brings the trailing edge forward: a chord down from 10 to 8 shifts them by 0.6 and 1.4. A
  // straight wing's leading edge moves by sweep alone.
  double leadAt(double s) const { return lead + sweep * s + (chord - chordAt(s)) * (elliptic ? 0.3 : 0.0); }
  double xAt(double s) const { return rootX + (tipX - rootX) * s; }
  // The share of the half span at which the wing reaches x.
  double spanAt(double x) const { return (x - rootX) / (tipX - rootX); }

  Polygon outline() const {
    // A straight wing needs just its two ends, giving 4 points; a curved one takes 10 steps,
    // giving 22. The first half of the points is the leading edge from root to tip, the second the
    // trailing edge back, an order invasionStripes relies on to find the tip.
    const int n = elliptic ? 10 : 1;
    Polygon p;
    for (int i = 0; i <= n; ++i) p.push_back({xAt(double(i) / n), leadAt(double(i) / n)});
    for (int i = n; i >= 0; --i) p.push_back({xAt(double(i) / n), leadAt(double(i) / n) + chordAt(double(i) / n)});
    return p;
  }
};

// Both halves of a wing or tailplane; the markings go on each half at 65% of the span.
void addWingPair(Airframe& a, const WingPlan& right, Role role, bool marked, bool stripes) {
  // Mirrors about the middle of the whole box: with w 200, a root at 106 becomes 94. The caller
  // describes just the right half, and both halves share leading edge and chord.
  WingPlan left = right;
  left.rootX = 2 * a.w / 2 - right.rootX;
  left.tipX = a.w - right.tipX;
  for (const WingPlan* half : {&right, static_cast<const WingPlan*>(&left)}) {
    a.add(half->outline(), role);
    if (stripes) a.wings.push_back(half->outline());
    if (marked) {
      const double s = 0.65;
      const double c = half->chordAt(s);
      a.markings.push_back({{half->xAt(s), half->leadAt(s) + c / 2}, c * 0.75});
    }
  }
}

// Positions along the body are shares of the length h, while the span comes from w. A taper below
// 0.4 also selects the elliptic outline. rootHalf moves the root out from the centre line; 0 joins
// both halves there, as twinFuselage does.
WingPlan mainWing(const AircraftArt& art, double w, double h, double rootHalf) {
  return {w / 2 + rootHalf, w, art.wingAt * h, art.chord * h, art.taper, art.sweep * h, art.taper < 0.4};
}

// A biplane's lower wing, set back by a share of the chord and shorter by a share of the span.
void addLowerWing(Airframe& a, const WingPlan& upper, double setBack, double span) {
  WingPlan lower = upper;
  // Has to be added before the upper wing so that it is painted beneath. With chord 20 and setBack
  // 0.55 it sits 11 units further back, which leaves its rear edge in view; no markings or stripes
  // go on it.
  lower.lead += upper.chord * setBack;
  lower.tipX = upper.rootX + (upper.tipX - upper.rootX) * span;
  addWingPair(a, lower, Role::Under, false, false);
}

void addTailplane(Airframe& a, double span, double lead, double chord, double taper = 0.6, double sweep = 0) {
  addWingPair(a, {a.w / 2, a.w / 2 + span / 2, lead, chord, taper, sweep, false}, Role::Tail, false, false);
}

void addFin(Airframe& a, double x, double from, double to, double width) {
  a.add(body(x, from, to, width / 2, {{0, 0.4}, {0.3, 1}, {1, 0.8}}), Role::Dark);
}

// A propeller disc seen from above, with its spinner.
void addPropeller(Airframe& a, double x, double y, double diameter) {
  // The disc is seen edge on, so its depth is just 5% of the diameter each way, with at least 1
  // unit to keep it visible on small drawings.
  a.add(ellipsePolygon(x, y, diameter / 2, std::max(diameter * 0.05, 1.0), 20), Role::Prop);
  a.add(ellipsePolygon(x, y + diameter * 0.03, diameter * 0.07, diameter * 0.07, 12), Role::Accent);
}

void addNacelle(Airframe& a, double x, double front, double back, double width, bool prop, double propDiameter) {
  a.add(body(x, front, back, width / 2, kPod), Role::Nacelle);
  a.engines.push_back({x, front + (back - front) * 0.3});
  if (prop) addPropeller(a, x, front, propDiameter);
}

// A nacelle on the wing at x, from `ahead` before the leading edge to `behind` the trailing
// edge; returns its front.
double addWingNacelle(Airframe& a, const WingPlan& right, double x, double ahead, double behind, double width,
                      bool prop, double propDiameter) {
  // The plan covers the right half, so x is folded over to that side first: with w 200, x 60 is
  // measured as 140. Taking leading edge and chord at that station makes the nacelle follow sweep
  // and taper.
  const double s = right.spanAt(a.w / 2 + std::abs(x - a.w / 2));
  const double front = right.leadAt(s) - ahead;
  addNacelle(a, x, front, right.leadAt(s) + right.chordAt(s) + behind, width, prop, propDiameter);
  return front;
}

void addCanopy(Airframe& a, double cx, double y, double length, double width) {
  a.add(ellipsePolygon(cx, y, width / 2, length / 2, 16), Role::Glass);
}

void addFuselage(Airframe& a, Polygon outline) {
  // The copy for stripes and highlight comes first, since the move below leaves the outline's
  // content unspecified.
  a.fuselage = outline;
  a.add(std::move(outline), Role::Body);
}

// Engine stations along the half span for wing-mounted engines.
std::vector<double> engineStations(int engines) {
  // Each share stands for a pair, one engine per side. Three engines give one pair, and
  // multiEngine adds the third in the nose; counts outside 2 to 4 give no stations.
  switch (engines) {
    case 2: return {0.3};
    case 3: return {0.36};
    case 4: return {0.26, 0.52};
    default: return {};
  }
}

Airframe pistonSingle(const AircraftArt& art, double w, double h) {
  Airframe a{w, h};
  const double cx = w / 2;
  const double half = h * (art.radial ? 0.068 : 0.058);
  const WingPlan wing = mainWing(art, w, h, half * 0.6);
  if (art.biplane) addLowerWing(a, wing, 0.55, 0.9);
  addWingPair(a, wing, Role::Wing, true, true);
  addTailplane(a, w * 0.36, h * 0.84, h * 0.12);
  addFuselage(a, body(cx, h * 0.03, h, half, art.radial ? kRadial : kInline));
  addFin(a, cx, h * 0.78, h, w * 0.022);
  addCanopy(a, cx, h * 0.38, h * 0.14, half * 1.0);
  addPropeller(a, cx, h * 0.025, std::min(w * 0.4, h * 0.36));
  a.engines.push_back({cx, h * 0.12});
  return a;
}

Airframe multiEngine(const AircraftArt& art, double w, double h) {
  Airframe a{w, h};
  const double cx = w / 2;
  const double half = h * (art.wingAt < 0.28 ? 0.05 : 0.055);
  const WingPlan wing = mainWing(art, w, h, half * 0.6);
  // The biplane flag adds floats here as well as a lower wing. Both go in before the main wing so
  // that it covers them.
  if (art.biplane) {
    addLowerWing(a, wing, 0.5, 0.85);
    for (double side : {-1.0, 1.0})  // floats
      a.add(body(cx + side * w * 0.12, h * 0.05, h * 0.62, h * 0.035, kPod), Role::Dark);
  }
  addWingPair(a, wing, Role::Wing, true, true);
  addTailplane(a, w * 0.36, h * 0.85, h * 0.12);
  addFuselage(a, body(cx, h * 0.01, h, half, kHeavy));
  addFin(a, cx, h * 0.8, h, w * 0.015);
  const double nacelleWidth = std::max(w * 0.035, h * 0.075);
  const double prop = h * 0.17;
  for (double s : engineStations(art.engines)) {
    for (double side : {-1.0, 1.0}) {
      // Stations are shares of the half span: with w 400 and four engines the nacelles sit 52 and
      // 104 units either side of the centre.
      addWingNacelle(a, wing, cx + side * s * (w / 2), h * 0.08, h * 0.04, nacelleWidth, true, prop);
    }
  }
  if (art.engines == 3) {
    a.engines.push_back({cx, h * 0.06});
    addPropeller(a, cx, h * 0.012, prop);
  }
  addCanopy(a, cx, h * 0.16, h * 0.08, half * 1.1);
  a.add(body(cx, h * 0.01, h * 0.07, half * 0.7, {{0, 0.5}, {0.5, 1}, {1, 1}}), Role::Glass);
  return a;
}

Airframe twinBoom(const AircraftArt& art, double w, double h) {
  Airframe a{w, h};
  const double cx = w / 2;
  const WingPlan wing = mainWing(art, w, h, h * 0.05);
  addWingPair(a, wing, Role::Wing, true, true);
  const double boomX = w * 0.18;
  a.add(Polygon{{cx - boomX, h * 0.86}, {cx + boomX, h * 0.86}, {cx + boomX, h * 0.96}, {cx - boomX, h * 0.96}},
        Role::Tail);
  for (double side : {-1.0, 1.0}) {
    const double x = cx + side * boomX;
    a.add(body(x, h * 0.05, h * 0.97, h * 0.045, {{0, 0.6}, {0.08, 1}, {0.4, 0.95}, {0.8, 0.5}, {1, 0.45}}),
          Role::Nacelle);
    a.engines.push_back({x, h * 0.15});
    addPropeller(a, x, h * 0.04, h * 0.3);
    addFin(a, x, h * 0.84, h, w * 0.02);
  }
  addFuselage(a, body(cx, h * 0.02, h * 0.6, h * 0.06, kHeavy));
  addCanopy(a, cx, h * 0.25, h * 0.14, h * 0.06);
  return a;
}

Airframe twinFuselage(const AircraftArt& art, double w, double h) {
  Airframe a{w, h};
  const double cx = w / 2;
  // The root lies on the centre line, so that the middle one of the five nacelles below falls at s
  // 0 of the plan.
  const WingPlan wing = mainWing(art, w, h, 0);
  addWingPair(a, wing, Role::Wing, true, true);
  const double half = h * 0.055;
  for (double side : {-1.0, 1.0}) {
    const double x = cx + side * w * 0.16;
    // addWingPair mirrors about the aircraft's centre and not about this fuselage. The left pass
    // therefore makes the inner tail halves of both bodies (0.34 w to 0.43 w, and 0.66 w to 0.57
    // w), and the right pass makes the outer ones.
    addWingPair(a, {x, x + w * 0.09, h * 0.85, h * 0.11, 0.6, 0, false}, Role::Tail, false, false);
    a.add(body(x, h * 0.01, h, half, kHeavy), Role::Body);
    addFin(a, x, h * 0.8, h, w * 0.01);
    addCanopy(a, x, h * 0.15, h * 0.08, half * 1.1);
  }
  a.fuselage = body(cx - w * 0.16, h * 0.01, h, half, kHeavy);
  for (double x : {cx, cx - w * 0.26, cx + w * 0.26, cx - w * 0.4, cx + w * 0.4})
    addWingNacelle(a, wing, x, h * 0.08, h * 0.03, h * 0.075, true, h * 0.17);
  return a;
}

Airframe jet(const AircraftArt& art, double w, double h) {
  Airframe a{w, h};
  const double cx = w / 2;
  const double half = h * 0.055;
  const WingPlan wing = mainWing(art, w, h, half * 0.6);
  addWingPair(a, wing, Role::Wing, true, true);
  addTailplane(a, w * 0.34, h * 0.84, h * 0.12, 0.6, art.sweep > 0.05 ? h * 0.04 : 0);
  addFuselage(a, body(cx, 0, h, half, kPointed));
  // One engine sits on the back with twin fins, placed 17% of w from the centre to match the tips
  // of the 34% tailplane. Other counts are drawn as two wing nacelles with a single fin.
  if (art.engines == 1) {
    a.add(body(cx, h * 0.2, h * 0.62, half * 0.85, kPod), Role::Nacelle);
    a.add(ellipsePolygon(cx, h * 0.615, half * 0.45, half * 0.2), Role::Dark);
    a.engines.push_back({cx, h * 0.35});
    for (double side : {-1.0, 1.0}) addFin(a, cx + side * w * 0.17, h * 0.8, h * 0.97, w * 0.025);
    addCanopy(a, cx, h * 0.16, h * 0.12, half * 0.9);
  } else {
    for (double side : {-1.0, 1.0}) {
      const double x = cx + side * 0.33 * (w / 2);
      const double front = addWingNacelle(a, wing, x, h * 0.1, h * 0.06, h * 0.09, false, 0);
      a.add(ellipsePolygon(x, front + h * 0.01, h * 0.03, h * 0.012), Role::Dark);
    }
    addFin(a, cx, h * 0.78, h, w * 0.02);
    addCanopy(a, cx, h * 0.27, h * 0.12, half * 1.0);
  }
  return a;
}

Airframe flyingWing(const AircraftArt& art, double w, double h) {
  Airframe a{w, h};
  const double cx = w / 2;
  const WingPlan wing{cx, w, art.wingAt * h, art.chord * h, art.taper, art.sweep * h, false};
  addWingPair(a, wing, Role::Wing, true, true);
  addFuselage(a, body(cx, h * 0.03, h * 0.85, w * 0.06, kPointed));
  for (double side : {-1.0, 1.0}) {
    const double x = cx + side * w * 0.08;
    a.add(ellipsePolygon(x, h * 0.78, w * 0.02, h * 0.03), Role::Dark);
    a.engines.push_back({x, h * 0.55});
  }
  addCanopy(a, cx, h * 0.28, h * 0.16, w * 0.045);
  return a;
}

Airframe glider(const AircraftArt& art, double w, double h) {
  Airframe a{w, h};
  const double cx = w / 2;
  const double half = h * 0.06;
  addWingPair(a, mainWing(art, w, h, half * 0.6), Role::Wing, true, true);
  addTailplane(a, w * 0.25, h * 0.86, h * 0.11);
  addFuselage(a, body(cx, 0, h, half, kHeavy));
  addFin(a, cx, h * 0.8, h, w * 0.008);
  a.add(body(cx, 0, h * 0.06, half * 0.8, {{0, 0.6}, {1, 1}}), Role::Glass);
  a.engines.push_back({cx, h * 0.4});
  return a;
}

Airframe flyingBomb(const AircraftArt& art, double w, double h) {
  Airframe a{w, h};
  const double cx = w / 2;
  // Passing false for stripes leaves a.wings empty, so makeAircraftDrawing skips invasion stripes
  // whatever the scheme. The dark tube added last runs from 52% to 100% of the length, past the
  // body's end at 86%.
  addWingPair(a, {cx, w, art.wingAt * h, art.chord * h, art.taper, 0, false}, Role::Wing, false, false);
  addTailplane(a, w * 0.5, h * 0.8, h * 0.1, 0.8);
  addFuselage(a, body(cx, 0, h * 0.86, h * 0.055, kCigar));
  a.add(body(cx, h * 0.52, h, h * 0.04, {{0, 0.7}, {0.1, 1}, {1, 0.85}}), Role::Dark);
  a.engines.push_back({cx, h * 0.85});
  a.paintsCamouflage = false;
  return a;
}

Airframe airship(const AircraftArt&, double w, double h) {
  Airframe a{w, h};
  const double cx = w / 2;
  for (double side : {-1.0, 1.0})
    a.add(Polygon{{cx + side * w * 0.2, h * 0.8}, {cx + side * w * 0.49, h * 0.9}, {cx + side * w * 0.49, h * 0.99},
                  {cx + side * w * 0.15, h * 0.97}},
          Role::Tail);
  for (double y : {0.32, 0.62})
    for (double side : {-1.0, 1.0}) addNacelle(a, cx + side * w * 0.42, h * (y - 0.05), h * (y + 0.04), w * 0.1, true, w * 0.16);
  // The hull comes after the fins and nacelles, so that it covers whatever reaches inside its
  // outline.
  addFuselage(a, ellipsePolygon(cx, h * 0.5, w * 0.37, h * 0.49, 40));
  a.add(body(cx, h * 0.35, h * 0.55, w * 0.05, {{0, 0.5}, {0.2, 1}, {0.8, 1}, {1, 0.5}}), Role::Accent);
  addFin(a, cx, h * 0.82, h, w * 0.04);
  a.markings.push_back({{cx, h * 0.16}, w * 0.3});
  a.paintsCamouflage = false;
  return a;
}

Airframe saucer(double w, double h) {
  Airframe a{w, h};
  const double cx = w / 2, cy = h / 2;
  addFuselage(a, ellipsePolygon(cx, cy, w * 0.49, h * 0.49, 40));
  a.add(ellipsePolygon(cx, cy, w * 0.36, h * 0.36, 32), Role::Light);
  for (int i = 0; i < 10; ++i) {
    const double t = i * 2 * 3.14159265358979 / 10;
    a.add(ellipsePolygon(cx + w * 0.43 * std::cos(t), cy + h * 0.43 * std::sin(t), w * 0.025, h * 0.025, 8),
          Role::Accent);
  }
  a.add(ellipsePolygon(cx, cy, w * 0.17, h * 0.17, 24), Role::Glass);
  a.engines.push_back({cx, cy});
  a.paintsCamouflage = false;
  return a;
}

Airframe mine(double w, double h) {
  Airframe a{w, h};
  const double cx = w / 2, cy = h / 2;
  for (int i = 0; i < 8; ++i)
    a.add(rotated(Polygon{{cx - w * 0.05, cy}, {cx, cy - h * 0.49}, {cx + w * 0.05, cy}}, cx, cy, i * 45.0), Role::Dark);
  // The spikes reach in to the centre, so the round body is added after them to hide their bases.
  addFuselage(a, ellipsePolygon(cx, cy, w * 0.36, h * 0.36, 28));
  a.add(ellipsePolygon(cx - w * 0.1, cy - h * 0.1, w * 0.1, h * 0.08, 12), Role::Light);
  a.paintsCamouflage = false;
  return a;
}

Airframe buildAirframe(const AircraftArt& art, double w, double h) {
  switch (art.body) {
    case Body::Piston: return pistonSingle(art, w, h);
    case Body::Multi: return multiEngine(art, w, h);
    case Body::TwinBoom: return twinBoom(art, w, h);
    case Body::TwinFuselage: return twinFuselage(art, w, h);
    case Body::Jet: return jet(art, w, h);
    case Body::FlyingWing: return flyingWing(art, w, h);
    case Body::Glider: return glider(art, w, h);
    case Body::FlyingBomb: return flyingBomb(art, w, h);
    case Body::Airship: return airship(art, w, h);
    case Body::Saucer: return saucer(w, h);
    case Body::Mine: return mine(w, h);
    // Things such as vehicles and crates get an empty airframe: paintAirframe then draws nothing,
    // and makeDropShadow takes the lack of parts as its sign to draw an ellipse.
    default: return Airframe{w, h};
  }
}

std::uint32_t colourOf(Role role, const Palette& p) {
  switch (role) {
    case Role::Under: return shade(p.base, -0.3);
    case Role::Glass: return p.glass;
    case Role::Prop: return 0x1E1E1E;
    case Role::Dark: return 0x2A2A28;
    case Role::Accent: return p.detail;
    case Role::Light: return shade(p.base, 0.35);
    default: return p.base;
  }
}

bool takesCamouflage(Role role) {
  return role == Role::Wing || role == Role::Tail || role == Role::Nacelle || role == Role::Body;
}

// Mixes in one character at a time, with unsigned overflow wrapping at 32 bits, so a name gives
// the same seed on every run and platform; std::hash promises neither. The cast keeps characters
// above 127 from being sign-extended where char is signed.
std::uint32_t seedOf(std::string_view s) {
  std::uint32_t h = 2166136261u;
  for (char c : s) h = (h ^ std::uint8_t(c)) * 16777619u;
  return h;
}

// Irregular patches of the pattern colour, the same for every drawing of a kind.
std::vector<Polygon> camouflagePatches(std::string_view lnk, double w, double h) {
  NoiseSource noise(seedOf(lnk));
  std::vector<Polygon> patches;
  const double size = std::max(w, h);
  const int count = 14;
  for (int i = 0; i < count; ++i) {
    // The draws are taken in a fixed order, centre, radii, then angle, so another draw in between
    // would change the pattern of the camouflaged kinds. With size 200 and draws of 0.5, a patch
    // has radii 20 and 13.
    const double cx = noise.unit() * w, cy = noise.unit() * h;
    const double rx = size * (0.06 + 0.08 * noise.unit()), ry = size * (0.04 + 0.05 * noise.unit());
    patches.push_back(rotated(ellipsePolygon(cx, cy, rx, ry, 10), cx, cy, noise.unit() * 180));
  }
  return patches;
}

void paintAirframe(rt::Graphics& g, const Airframe& a, const AircraftArt& art) {
  const Palette& palette = paletteOf(art.scheme);
  // Patches are laid over the whole aircraft once and clipped to each part below, so one that
  // spans wing and body continues from one to the other.
  const auto patches = palette.camouflage && a.paintsCamouflage ? camouflagePatches(art.lnk, a.w, a.h)
                                                                 : std::vector<Polygon>{};
  const double outline = std::max(0.4, std::max(a.w, a.h) / 260);
  for (const Part& part : a.parts) {
    const double alpha = part.role == Role::Prop ? 0.35 : 1.0;
    fillPolygon(g, part.poly, colourOf(part.role, palette), alpha);
    if (!takesCamouflage(part.role)) continue;
    for (const Polygon& patch : patches) fillPolygon(g, clipToConvex(patch, part.poly), palette.pattern);
    Polygon closed = part.poly;
    closed.push_back(part.poly.front());
    strokePolyline(g, closed, outline, shade(palette.base, -0.55), 0.7);
  }
  if (!a.fuselage.empty()) {
    const double cx = a.w / 2;
    const Polygon ridge{{cx - a.w * 0.006, 0}, {cx + a.w * 0.01, 0}, {cx + a.w * 0.01, a.h}, {cx - a.w * 0.006, a.h}};
    fillPolygon(g, clipToConvex(ridge, a.fuselage), 0xFFFFFF, 0.18);
  }
  for (const Marking& m : a.markings) paintMarking(g, art.scheme, m.at.x, m.at.y, m.size);
}

// Five alternating white and black bands across each wing near the root and round the rear body.
std::shared_ptr<rt::MovieClip> invasionStripes(const Airframe& a) {
  auto clip = newClip();
  clip->setName("INVASION_STRIPES_138");
  clip->setProperty("INVASION_STRIPES", true);
  rt::Graphics& g = clip->graphics();
  const double band = a.w * 0.018;
  for (const Polygon& wing : a.wings) {
    // Compares the root with the leading edge's tip, the last point of the outline's first half:
    // index 1 of 4 points, or 10 of 22.
    const bool right = wing.front().x < wing[wing.size() / 2 - 1].x;
    const double root = wing.front().x;
    for (int i = 0; i < 5; ++i) {
      // With w 200 the bands start 12 units from the root and end at 30, each 3.6 wide. On a left
      // wing x1 is less than x0; sorting them for the strip keeps its corners in the same turning
      // order.
      const double x0 = root + (right ? 1 : -1) * (a.w * 0.06 + i * band);
      const double x1 = x0 + (right ? band : -band);
      const Polygon strip{{std::min(x0, x1), 0}, {std::max(x0, x1), 0}, {std::max(x0, x1), a.h}, {std::min(x0, x1), a.h}};
      fillPolygon(g, clipToConvex(strip, wing), (i % 2) ? 0x111111 : 0xF4F4F4);
    }
  }
  if (!a.fuselage.empty()) {
    const double hb = a.h * 0.02;
    for (int i = 0; i < 5; ++i) {
      const double y = a.h * 0.66 + i * hb;
      const Polygon strip{{0, y}, {a.w, y}, {a.w, y + hb}, {0, y + hb}};
      fillPolygon(g, clipToConvex(strip, a.fuselage), (i % 2) ? 0x111111 : 0xF4F4F4);
    }
  }
  return clip;
}

// The simple things: vehicles, crates, signs, balloons, parachutes and pickups.
void paintThing(rt::Graphics& g, const AircraftArt& art, double w, double h) {
  const std::string_view id = art.lnk;
  switch (art.body) {
    case Body::Vehicle: {
      const std::uint32_t olive = 0x55603A;
      if (id == "TRACTOR") {
        fillRect(g, 0, h * 0.55, w * 0.3, h * 0.42, 0x1C1C1C);
        fillRect(g, w * 0.7, h * 0.55, w * 0.3, h * 0.42, 0x1C1C1C);
        fillRect(g, w * 0.05, h * 0.05, w * 0.18, h * 0.22, 0x1C1C1C);
        fillRect(g, w * 0.77, h * 0.05, w * 0.18, h * 0.22, 0x1C1C1C);
        fillRoundRect(g, w * 0.3, 0, w * 0.4, h * 0.6, w * 0.1, 0xA8431E);
        fillRoundRect(g, w * 0.25, h * 0.5, w * 0.5, h * 0.45, w * 0.1, 0x8C3517);
        fillCircle(g, w / 2, h * 0.72, w * 0.1, 0x2A2A2A);
      } else if (id == "FUEL_CAR") {
        for (double y : {0.1, 0.62, 0.85}) {
          fillRect(g, 0, h * y, w * 0.12, h * 0.1, 0x1C1C1C);
          fillRect(g, w * 0.88, h * y, w * 0.12, h * 0.1, 0x1C1C1C);
        }
        fillRoundRect(g, w * 0.08, 0, w * 0.84, h * 0.24, w * 0.2, olive);
        fillRect(g, w * 0.18, h * 0.12, w * 0.64, h * 0.07, 0x9FB8C0);
        fillRoundRect(g, w * 0.06, h * 0.27, w * 0.88, h * 0.71, w * 0.7, shade(olive, 0.15));
        fillRect(g, w * 0.46, h * 0.27, w * 0.08, h * 0.71, shade(olive, 0.4), 0.5);
        fillRect(g, w * 0.06, h * 0.55, w * 0.88, h * 0.05, 0xD9B428);
      } else {
        for (double y : {0.1, 0.62, 0.82}) {
          fillRect(g, 0, h * y, w * 0.1, h * 0.11, 0x1C1C1C);
          fillRect(g, w * 0.9, h * y, w * 0.1, h * 0.11, 0x1C1C1C);
        }
        fillRoundRect(g, w * 0.07, 0, w * 0.86, h * 0.26, w * 0.15, olive);
        fillRect(g, w * 0.15, h * 0.14, w * 0.7, h * 0.07, 0x9FB8C0);
        fillRoundRect(g, w * 0.04, h * 0.28, w * 0.92, h * 0.71, w * 0.08, 0x7F7A52);
        for (int i = 1; i < 6; ++i) fillRect(g, w * 0.04, h * (0.28 + 0.118 * i), w * 0.92, h * 0.012, 0x5C5838);
      }
      break;
    }
    case Body::Crate:
      fillRect(g, 0, 0, w, h, 0x9A6B3A);
      for (int i = 1; i < 4; ++i) fillRect(g, 0, h * i / 4 - h * 0.01, w, h * 0.02, 0x6B4522);
      strokeRoundRect(g, w * 0.04, h * 0.04, w * 0.92, h * 0.92, 0, w * 0.06, 0x5A3A1C);
      strokePolyline(g, {{w * 0.08, h * 0.08}, {w * 0.92, h * 0.92}}, w * 0.07, 0x5A3A1C);
      break;
    case Body::Balloon: {
      const double cx = w / 2, cy = h / 2, r = w * 0.49;
      for (int i = 0; i < 12; ++i) {
        const double a0 = i * 30.0, a1 = a0 + 30.0;
        Polygon wedge{{cx, cy}};
        // The margin of 0.1 makes sure the arc's end point is included, so neighbouring wedges
        // meet without a gap: each has the centre plus 7 points 5 degrees apart.
        for (double a = a0; a <= a1 + 0.1; a += 5)
          wedge.push_back({cx + r * std::cos(a * 3.14159265 / 180), cy + r * std::sin(a * 3.14159265 / 180)});
        fillPolygon(g, wedge, (i % 2) ? 0xF2E6C8 : 0xC0392B);
      }
      fillRadialGradient(g, cx - r * 0.3, cy - r * 0.3, r * 0.9, 0xFFFFFF, 0xFFFFFF, 0.35, 0.0);
      fillCircle(g, cx, cy, r * 0.12, 0x6B4522);
      break;
    }
    case Body::Parachute: {
      const double cx = w / 2, cy = h / 2, r = w * 0.49;
      for (int i = 0; i < 8; ++i) {
        Polygon wedge{{cx, cy}};
        for (double a = i * 45.0; a <= i * 45.0 + 45.1; a += 5)
          wedge.push_back({cx + r * std::cos(a * 3.14159265 / 180), cy + r * std::sin(a * 3.14159265 / 180)});
        fillPolygon(g, wedge, (i % 2) ? 0xE9E4D4 : 0xBFB89A);
      }
      fillCircle(g, cx, cy, r * 0.1, 0x6F6A58);
      break;
    }
    case Body::Pickup:
      // The link name has to be at least as long as the prefix, or substr throws; what follows the
      // prefix names the token.
      paintPickupToken(g, id.substr(std::string_view("PICKUP_").size()), w, h);
      break;
    default:
      break;
  }
}

}  // namespace

std::shared_ptr<rt::MovieClip> makeAircraftDrawing(const AircraftArt& art) {
  const double w = art.wingspan * kUnitsPerMetre, h = art.length * kUnitsPerMetre;
  auto clip = newClip();
  addFrameBox(*clip, "SHADOW", 0, 0, w, h);
  const Airframe frame = buildAirframe(art, w, h);
  // The card number is the last character of the link name, so a name ending in 3 gives 3; the
  // link names of signs must end in a digit.
  if (art.body == Body::Sign) addTutorialCard(*clip, art.lnk.back() - '0', w, h);
  auto skin = addShape(*clip);
  // Both painters share one shape and at most one of them draws: paintThing passes over aircraft
  // bodies, and paintAirframe gets no parts for things.
  paintThing(skin->graphics(), art, w, h);
  paintAirframe(skin->graphics(), frame, art);
  if (!frame.wings.empty() && (art.scheme == Scheme::EN || art.scheme == Scheme::US)) clip->addChild(invasionStripes(frame));
  for (const rt::Point& engine : frame.engines) {
    auto damage = makeMarker(Marker::Damage);
    damage->setX(engine.x);
    damage->setY(engine.y);
    clip->addChild(damage);
  }
  for (const MarkerPlace& place : art.markers) {
    auto marker = makeMarker(place.kind);
    marker->setX(place.x * w);
    marker->setY(place.y * h);
    clip->addChild(marker);
  }
  return clip;
}

std::shared_ptr<rt::MovieClip> makeDropShadow(const AircraftArt& art) {
  const double w = art.wingspan * kUnitsPerMetre, h = art.length * kUnitsPerMetre;
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  // Fully transparent and as large as the box, so the clip's extent does not depend on how far the
  // parts reach.
  fillRect(g, 0, 0, w, h, 0, 0.0);
  const Airframe frame = buildAirframe(art, w, h);
  // Skipping propellers keeps their see-through discs from becoming solid black bars.
  for (const Part& part : frame.parts)
    if (part.role != Role::Prop) fillPolygon(g, part.poly, 0x000000);
  if (frame.parts.empty()) fillEllipse(g, w / 2, h / 2, w / 2, h / 2, 0x000000);
  return clip;
}

}  // namespace skyrend::library

namespace skyrend::library {

void addAircraftArt(Registry& r) {
  for (const AircraftArt& art : aircraftArt()) {
    // The functions below read the entry through this pointer whenever they run, so the table
    // behind aircraftArt() must outlive them and keep its elements in place.
    const AircraftArt* a = &art;
    r.addDrawing(std::string(art.lnk), [a] { return makeAircraftDrawing(*a); });
    r.addDrawing("DROPSHADOW_" + std::string(art.lnk), [a] { return makeDropShadow(*a); });
  }
  // kind is captured by value because the loop variable is gone once its pass ends, while the
  // registered function may run later.
  for (Marker kind : markerKinds()) r.addDrawing(std::string(markerLinkName(kind)), [kind] { return makeMarker(kind); });
}

}  // namespace skyrend::library
