// Effect art: bullets and bullet holes, the shield halos, and the smoke, fire and explosion
// pictures the effects stamp out (soft, transparent, drawn once at their play size).
#include <cmath>

#include "game/library/Paint.h"
#include "game/library/Registry.h"
#include "game/library/Synth.h"

namespace skyrend::library {
namespace {

using Clip = std::shared_ptr<rt::MovieClip>;

Clip bullet() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  // The half-transparent glow goes down first, so the narrower pale core (1.3 by 5 inside 3 by 6)
  // stays bright on top of it.
  fillEllipse(g, 3, 6, 3, 6, 0xFFD27A, 0.5);
  fillEllipse(g, 3, 6, 1.3, 5, 0xFFFFE0);
  return clip;
}

Clip bulletHole() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  NoiseSource noise(77);
  for (int i = 0; i < 9; ++i) {
    // Nine cracks step round by 0.7 radians with up to 0.5 of jitter. The last starts at 5.6 and
    // so stays below 6.1, short of a full turn of 6.28, and neighbours keep at least 0.2 radians
    // apart.
    const double a = i * 0.7 + noise.unit() * 0.5;
    const double len = 14 + noise.unit() * 16;
    strokePolyline(g, {{30, 30}, {30 + len * 0.5 * std::cos(a + 0.2), 30 + len * 0.5 * std::sin(a + 0.2)},
                       {30 + len * std::cos(a), 30 + len * std::sin(a)}},
                   1.2, 0xFFFFFF, 0.7);
  }
  // The discs come after the cracks to cover the point at (30, 30) where all of them start.
  fillCircle(g, 30, 30, 9, 0xDDDDDD, 0.8);
  fillCircle(g, 30, 30, 6.5, 0x111111);
  return clip;
}

Clip forceField(bool outer) {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  if (outer) {
    // The corner size equals the side, which rounds the square into a ring. Both rings share the
    // centre (50, 50) with the inner glow: 4 + 92 / 2 and 10 + 80 / 2.
    strokeRoundRect(g, 4, 4, 92, 92, 92, 4, 0x9FF0FF, 0.9);
    strokeRoundRect(g, 10, 10, 80, 80, 80, 1.5, 0xFFFFFF, 0.6);
  } else {
    fillRadialGradient(g, 50, 50, 50, 0x4FD8FF, 0x4FD8FF, 0.05, 0.55);
  }
  return clip;
}

// Soft puffs of smoke: several overlapping blurred circles of one colour.
std::shared_ptr<rt::BitmapData> smoke(std::uint32_t rgb, std::uint32_t seed) {
  auto clip = newClip();
  NoiseSource noise(seed);
  for (int i = 0; i < 7; ++i) {
    // A puff lies at most 8 px from the middle on each axis and is at most 15 px in radius. It can
    // reach 23 px where the picture has 22.5, and there it has already faded to almost nothing.
    const double x = 22.5 + (noise.unit() - 0.5) * 16, y = 22.5 + (noise.unit() - 0.5) * 16;
    fillRadialGradient(clip->graphics(), x, y, 9 + noise.unit() * 6, rgb, rgb, 0.55, 0.0);
  }
  return renderPicture(*clip, 45, 45);
}

std::shared_ptr<rt::BitmapData> fire() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  fillRadialGradient(g, 20, 24, 19, 0xFF6A00, 0xB01E00, 0.9, 0.0);
  fillPolygon(g, {{10, 32}, {14, 14}, {18, 22}, {21, 4}, {25, 20}, {28, 12}, {31, 32}, {20, 40}}, 0xFF9A1A, 0.85);
  fillPolygon(g, {{15, 32}, {18, 22}, {21, 27}, {23, 16}, {26, 32}, {20, 37}}, 0xFFE45C, 0.9);
  return renderPicture(*clip, 40, 42);
}

std::shared_ptr<rt::BitmapData> explosion() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  NoiseSource noise(1945);
  fillRadialGradient(g, 80, 83, 80, 0xFFE9A0, 0x7A1E00, 1.0, 0.0);
  for (int i = 0; i < 12; ++i) {
    // Twelve fireballs ring the centre at 25 to 50 px, with steps of 0.52 radians closing just
    // under one turn.
    const double a = i * 0.52 + noise.unit() * 0.3, d = 25 + noise.unit() * 25;
    fillRadialGradient(g, 80 + d * std::cos(a), 83 + d * std::sin(a), 18 + noise.unit() * 14, 0xFF8A1A, 0xB03000, 0.8,
                       0.0);
  }
  // The white core is painted last, or the fireballs would dull it.
  fillRadialGradient(g, 80, 83, 34, 0xFFFFFF, 0xFFD25A, 1.0, 0.0);
  return renderPicture(*clip, 160, 166);
}

}  // namespace

// Factories are registered here, not finished art; the lambdas fix the arguments of the functions
// that take some.
void addEffectsArt(Registry& r) {
  r.addDrawing("BULLET_LNK", bullet);
  r.addDrawing("BULLET_HOLE_LNK", bulletHole);
  r.addDrawing("FORCE_FIELD1", [] { return forceField(false); });
  r.addDrawing("FORCE_FIELD2", [] { return forceField(true); });
  // The effects take these four as pictures (generateBMPByString), so they are pictures here.
  r.addPicture("SMOKEWHITE_LNK", [] { return smoke(0xF2F2F2, 5); });
  r.addPicture("SMOKE_LNK", [] { return smoke(0x1E1E1E, 6); });
  r.addPicture("FIRE_LNK", fire);
  r.addPicture("EXPLOSION_LNK", explosion);
}

}  // namespace skyrend::library
