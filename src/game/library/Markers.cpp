/*
 * Turns a marker kind into a small vector clip whose flag properties tell guns, turrets, rocket
 * mounts and damage points apart. makeMarker names the clip through markerLinkName, then a single
 * switch paints it and sets its flags; the half turrets share one branch and differ only by the
 * angle from rangeOf. The kinds are written out by hand in kKinds, markerLinkName and makeMarker,
 * so a new kind has to be added to all three.
 */
#include "game/library/Markers.h"

#include <array>

#include "game/library/Paint.h"

namespace skyrend::library {
namespace {

constexpr std::array kKinds = {Marker::DefaultGun,  Marker::FullTurret,  Marker::HalfTurretB,
                               Marker::HalfTurretL, Marker::HalfTurretR, Marker::HalfTurretT,
                               Marker::Rocket,      Marker::RocketBW,    Marker::Damage};

// Works in fractions of the 6 by 30 picture, with the nose at y = 0. The parts overlap, so their
// order matters: the body, from y = 6 to 28.5, covers the middle of the fins, and the head reaches
// down to 6.6, over the body's top edge.
void paintRocket(rt::Graphics& g, std::uint32_t body, std::uint32_t head, std::uint32_t fins) {
  const double w = kRocketWidth, h = kRocketHeight;
  fillPolygon(g, {{0, h}, {w / 2, h * 0.72}, {w, h}}, fins);
  fillRect(g, w * 0.25, h * 0.2, w * 0.5, h * 0.75, body);
  fillPolygon(g, {{w * 0.25, h * 0.22}, {w / 2, 0}, {w * 0.75, h * 0.22}}, head);
  fillRect(g, w * 0.3, h * 0.95, w * 0.4, h * 0.05, 0xFFB030);
}

// A half turret's arc centre in degrees clockwise from the nose.
double rangeOf(Marker kind) {
  switch (kind) {
    case Marker::HalfTurretB: return 180;
    case Marker::HalfTurretL: return 270;
    case Marker::HalfTurretR: return 90;
    default: return 0;
  }
}

}  // namespace

std::string_view markerLinkName(Marker kind) {
  switch (kind) {
    case Marker::DefaultGun: return "GUN_DEFAULT_LNK";
    case Marker::FullTurret: return "GUN_FULLTURRET_LNK";
    case Marker::HalfTurretB: return "GUN_HALFTURRET_B_LNK";
    case Marker::HalfTurretL: return "GUN_HALFTURRET_L_LNK";
    case Marker::HalfTurretR: return "GUN_HALFTURRET_R_LNK";
    case Marker::HalfTurretT: return "GUN_HALFTURRET_T_LNK";
    case Marker::Rocket: return "ROCKET_LNK";
    case Marker::RocketBW: return "ROCKET_BW_80";
    case Marker::Damage: return "DAMAGE_72";
  }
  // Reached only by a value outside the listed kinds, which gets an empty name.
  return {};
}

std::span<const Marker> markerKinds() { return kKinds; }

std::shared_ptr<rt::MovieClip> makeMarker(Marker kind) {
  auto clip = newClip();
  clip->setName(std::string(markerLinkName(kind)));
  rt::Graphics& g = clip->graphics();
  switch (kind) {
    case Marker::DefaultGun:
      fillRect(g, -1.5, -6, 3, 12, 0x202020);
      clip->setProperty("GUN", true);
      clip->setProperty("DEFAULT_GUN", true);
      break;
    case Marker::FullTurret:
      fillCircle(g, 0, 0, 5, 0x303030);
      fillRect(g, -1, -9, 2, 9, 0x101010);
      clip->setProperty("GUN", true);
      clip->setProperty("FULL_TURRET", true);
      break;
    case Marker::HalfTurretB:
    case Marker::HalfTurretL:
    case Marker::HalfTurretR:
    case Marker::HalfTurretT: {
      fillCircle(g, 0, 0, 4.5, 0x404040);
      const Polygon barrel{{-1, 0}, {1, 0}, {1, -9}, {-1, -9}};
      // The barrel is modelled pointing up and turned about the clip's origin: for HalfTurretR, 90
      // degrees takes its tip from (0, -9) to (9, 0). RANGE below stores the same angle, so
      // picture and arc agree.
      fillPolygon(g, rotated(barrel, 0, 0, rangeOf(kind)), 0x101010);
      clip->setProperty("GUN", true);
      clip->setProperty("HALF_TURRET", true);
      clip->setProperty("RANGE", rangeOf(kind));
      break;
    }
    case Marker::Rocket:
      paintRocket(g, 0x6B6B5E, 0x9E2A1E, 0x3D3D35);
      clip->setProperty("ROCKET", true);
      break;
    case Marker::RocketBW:
      paintRocket(g, 0xE8E8E8, 0x1A1A1A, 0x1A1A1A);
      clip->setProperty("ROCKET", true);
      break;
    case Marker::Damage:
      fillCircle(g, 0, 0, 4, 0x555555, 0.6);
      clip->setProperty("DAMAGE", true);
      clip->setVisible(false);
      break;
  }
  return clip;
}

}  // namespace skyrend::library
