#pragma once
// The art parameters of every kind in the aircraft table, keyed by link id: the body it is
// drawn with, its size in metres, its colours and where its guns, rockets and damage points sit.
// Marker positions are fractions of the drawing's frame (x across the span, y from nose to tail).
#include <span>
#include <string_view>
#include <vector>

namespace skyrend::library {

enum class Body {
  Piston,       // single-engine propeller aircraft
  Multi,        // engines on the wings (twin-engine fighters, bombers, transports)
  TwinBoom,     // two booms and a central nacelle
  TwinFuselage, // two fuselages joined by one wing
  Jet,          // jet engines on the wings or the back
  FlyingWing,
  Glider,
  FlyingBomb,
  Airship,
  Saucer,
  Mine,
  Balloon,
  Parachute,
  Vehicle,
  Crate,
  Sign,
  Pickup,
};

// Colour schemes: the five nations and the colours of things that belong to none.
enum class Scheme { NL, FR, DE, EN, US, Boss, Civil };

enum class Marker { DefaultGun, FullTurret, HalfTurretB, HalfTurretL, HalfTurretR, HalfTurretT, Rocket, RocketBW, Damage };

struct MarkerPlace {
  Marker kind;
  double x, y;
};

struct AircraftArt {
  std::string_view lnk;
  Body body;
  Scheme scheme;
  double wingspan;  // metres: the drawing's width
  double length;    // metres: the drawing's height
  int engines;      // propellers or jets drawn
  bool biplane;
  bool radial;      // a round engine cowling in the nose
  double wingAt;    // wing leading edge at the root, fraction of the length
  double chord;     // wing root chord, fraction of the length
  double taper;     // tip chord over root chord
  double sweep;     // leading-edge sweep of the tip, fraction of the length
  std::vector<MarkerPlace> markers;
};

// Every kind of the aircraft table, in table order.
std::span<const AircraftArt> aircraftArt();
const AircraftArt* findAircraftArt(std::string_view lnk);

}  // namespace skyrend::library
