// The history films: one clip per film, each frame a 384 x 288 newsreel picture of its aircraft
// crossing a grey sky over the ground, with the flicker and scratches of old film. The film
// screen steps the frames itself, so every clip stands stopped on frame 1.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/library/Aircraft.h"
#include "game/library/AircraftArt.h"
#include "game/library/Paint.h"
#include "game/library/Registry.h"
#include "game/library/Synth.h"

namespace skyrend::library {
namespace {

constexpr double kWidth = 384, kHeight = 288;
constexpr int kFrames = 24;

struct Film {
  const char* name;
  const char* lead;    // the aircraft in front
  const char* follow;  // the aircraft behind it
  std::uint32_t ground;
  std::uint32_t seed;
};

// An aircraft drawing seen from above, turned to fly to the right, centred on (x, y); larger
// aircraft show larger, within what the picture holds.
std::shared_ptr<rt::MovieClip> flyingRight(std::string_view lnk, double x, double y) {
  const AircraftArt* art = findAircraftArt(lnk);
  auto drawing = makeAircraftDrawing(*art);
  const double w = std::min(110.0, 40 + 2 * art->wingspan);
  const double scale = w / (art->wingspan * kUnitsPerMetre);
  drawing->setScaleX(scale);
  drawing->setScaleY(scale);
  drawing->setX(-art->wingspan * kUnitsPerMetre * scale / 2);
  drawing->setY(-art->length * kUnitsPerMetre * scale / 2);
  auto pivot = newClip();
  pivot->addChild(drawing);
  pivot->setRotation(90);
  pivot->setX(x);
  pivot->setY(y);
  return pivot;
}

std::shared_ptr<rt::DisplayObject> filmFrame(const Film& film, int frame, NoiseSource& rng) {
  auto face = newClip();
  rt::Graphics& g = face->graphics();
  fillVerticalGradient(g, 0, 0, kWidth, kHeight, 0x9A968C, 0x4A4640);
  // The ground scrolls under the camera: fields moving left, cut at the picture's edges.
  const double drift = frame * 8.0;
  for (int i = 0; i < 6; ++i) {
    const double x = std::fmod(i * 70 - drift + 420 * 4, 420) - 35;
    const double left = std::max(0.0, x), right = std::min(kWidth, x + 60);
    if (right > left) fillRect(g, left, 190, right - left, 98, shade(film.ground, (i % 2) ? -0.15 : 0.1));
  }
  fillRect(g, 0, 240, kWidth, 6, 0xB8B4AA, 0.6);
  const double progress = double(frame) / kFrames;
  face->addChild(flyingRight(film.lead, 130 + 170 * progress, 95));
  face->addChild(flyingRight(film.follow, 60 + 170 * progress, 150 + 4 * (frame % 2)));
  // Old film: a flicker of the whole picture and a few scratches that move each frame.
  auto scratches = addShape(*face);
  fillRect(scratches->graphics(), 0, 0, kWidth, kHeight, 0xFFFFFF, 0.04 + 0.06 * rng.unit());
  for (int i = 0; i < 3; ++i) fillRect(scratches->graphics(), rng.unit() * (kWidth - 1), 0, 1, kHeight, 0xF0F0F0, 0.35);
  return face;
}

std::shared_ptr<rt::MovieClip> film(const Film& f) {
  auto clip = newClip();
  NoiseSource rng(f.seed);
  std::vector<std::shared_ptr<rt::DisplayObject>> faces;
  for (int frame = 0; frame < kFrames; ++frame) faces.push_back(filmFrame(f, frame, rng));
  setFrames(*clip, std::move(faces));
  return clip;
}

const Film kFilms[] = {
    {"netherlands", "FK51", "JU_52", 0x6E7A5A, 1940},      {"dunkirk", "HURRICANE", "HE_111", 0x8A8068, 1941},
    {"britain", "SPITFIRE", "BF109", 0x6A7A5E, 1942},      {"britain2", "HURRICANE", "JU_88", 0x6A7A5E, 1943},
    {"normandy_video", "P47", "FW_190", 0x7A7456, 1944}, {"ardennes", "P51", "ME_262", 0xB8B8B0, 1945},
    {"free", "TEMPEST", "LANCASTER", 0x747A60, 1946},
};

}  // namespace

void addFilmArt(Registry& r) {
  for (const Film& f : kFilms) r.addDrawing(f.name, [&f] { return film(f); });
}

}  // namespace skyrend::library
