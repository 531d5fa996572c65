/*
 * Draws the pickup tokens and tutorial cards onto graphics the caller supplies, and registers
 * makers for the radar dots and power-up banners. The kind's name drives everything: it selects
 * the colour, the white symbol and the banner's caption, and is compared exactly, capitals
 * included. Tokens and banners share one symbol painter, which works from a centre and a half-size
 * so that it fits both. Registered makers draw only when they are called, and build a new clip on
 * each call.
 */
#include "game/library/Pickups.h"

#include <array>
#include <cmath>
#include <string>

#include "game/library/Paint.h"
#include "game/library/Registry.h"
#include "game/library/Text.h"

namespace skyrend::library {
namespace {

// The views point at string literals, which last as long as the program, so the makers registered
// below can keep a view instead of a string. BUOY has a dot but no symbol, and neither CREDIT nor
// BUOY has a banner.
constexpr std::array<std::string_view, 7> kKinds = {"AGILITY", "LIFE", "POWER", "SPEED", "STRENGTH", "CREDIT", "BUOY"};

// The symbol of a kind in white, centred on (cx, cy), r across half.
void paintSymbol(rt::Graphics& g, std::string_view kind, double cx, double cy, double r) {
  const std::uint32_t white = 0xFFFFFF;
  if (kind == "AGILITY") {
    Polygon arc;
    // Running on to 430 instead of wrapping at 360 keeps the arc in one unbroken sweep of 230
    // degrees, 24 points in all.
    for (int a = 200; a <= 430; a += 10) {
      const double t = a * 3.14159265 / 180;
      arc.push_back({cx + r * 0.6 * std::cos(t), cy + r * 0.6 * std::sin(t)});
    }
    strokePolyline(g, arc, r * 0.2, white);
    // The arrowhead hangs on the last point of the arc, so a change to the end angle moves it but
    // does not turn it.
    const rt::Point end = arc.back();
    fillPolygon(g, {{end.x - r * 0.3, end.y - r * 0.05}, {end.x + r * 0.25, end.y - r * 0.1}, {end.x, end.y + r * 0.35}},
                white);
  } else if (kind == "LIFE") {
    // Two discs and a triangle overlap to make the heart; all three are the same opaque white, so
    // the seams do not show.
    fillCircle(g, cx - r * 0.3, cy - r * 0.15, r * 0.33, white);
    fillCircle(g, cx + r * 0.3, cy - r * 0.15, r * 0.33, white);
    fillPolygon(g, {{cx - r * 0.6, cy - r * 0.02}, {cx + r * 0.6, cy - r * 0.02}, {cx, cy + r * 0.65}}, white);
  } else if (kind == "POWER") {
    fillPolygon(g,
                {{cx + r * 0.15, cy - r * 0.7}, {cx - r * 0.4, cy + r * 0.1}, {cx - r * 0.02, cy + r * 0.1},
                 {cx - r * 0.2, cy + r * 0.7}, {cx + r * 0.4, cy - r * 0.15}, {cx + r * 0.02, cy - r * 0.15}},
                white);
  } else if (kind == "SPEED") {
    // Each pass draws one chevron; the second lies 0.45 r below the first.
    for (double dy : {-0.3, 0.15})
      fillPolygon(g,
                  {{cx - r * 0.55, cy + (dy + 0.3) * r}, {cx, cy + (dy - 0.2) * r}, {cx + r * 0.55, cy + (dy + 0.3) * r},
                   {cx + r * 0.55, cy + (dy + 0.5) * r}, {cx, cy + dy * r}, {cx - r * 0.55, cy + (dy + 0.5) * r}},
                  white);
  } else if (kind == "STRENGTH") {
    fillPolygon(g,
                {{cx, cy - r * 0.65}, {cx + r * 0.55, cy - r * 0.45}, {cx + r * 0.45, cy + r * 0.2}, {cx, cy + r * 0.7},
                 {cx - r * 0.45, cy + r * 0.2}, {cx - r * 0.55, cy - r * 0.45}},
                white);
  } else if (kind == "CREDIT") {
    fillPolygon(g, starPolygon(cx, cy, r * 0.62, r * 0.26, 5), white);
  }
}

// Card 1 takes the first text and card 8 the last, and 9 would start again at the first. The
// number must be at least 1, because the remainder of a negative value is negative and cannot
// index the table.
std::string instructionOf(int number) {
  static const char* const kText[] = {"STEER LEFT AND RIGHT",   "GUNS FIRE BY THEMSELVES", "FLY OVER PICKUPS",
                                      "RADAR SHOWS WHO IS NEAR", "FLY STRAIGHT FOR TURBO",  "ROCKETS FOR BIG TARGETS",
                                      "CREDITS BUY POWER-UPS",   "TAP THE GAUGE TO PAUSE"};
  return kText[(number - 1) % 8];
}

// Works in a 10 x 10 box centred on (5, 5): a glow that fades to nothing at the rim, with a
// lighter core of the kind's colour on top.
std::shared_ptr<rt::MovieClip> pickupDot(std::string_view kind) {
  auto clip = newClip();
  fillRadialGradient(clip->graphics(), 5, 5, 5, 0xFFFFFF, pickupColour(kind), 1.0, 0.0);
  fillCircle(clip->graphics(), 5, 5, 2.2, shade(pickupColour(kind), 0.5));
  return clip;
}

// The banner that names a power-up when it is taken.
std::shared_ptr<rt::MovieClip> pickupInfo(std::string_view kind) {
  static const std::pair<std::string_view, const char*> kCaptions[] = {
      {"AGILITY", "AGILITY UP"}, {"LIFE", "REPAIRED"}, {"POWER", "FIREPOWER UP"}, {"SPEED", "SPEED UP"},
      {"STRENGTH", "SHIELD ON"}};
  // Stays empty for a kind that is not in the captions, so a banner registered for a new kind
  // needs a row there too.
  std::string caption;
  for (const auto& [k, text] : kCaptions)
    if (k == kind) caption = text;
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  fillRoundRect(g, 0, 0, 127, 36, 12, 0x101820, 0.85);
  strokeRoundRect(g, 1, 1, 125, 34, 12, 2, pickupColour(kind));
  fillCircle(g, 18, 18, 13, pickupColour(kind));
  paintSymbol(g, kind, 18, 18, 12);
  addText(*clip, "TEXT1", caption, 34, 8, 92, 22, {.size = 12, .colour = 0xFFFFFF, .align = "center"});
  return clip;
}

}  // namespace

// The one source of kind colours for dots, banners and tokens. An unknown kind gives white instead
// of failing.
std::uint32_t pickupColour(std::string_view kind) {
  if (kind == "AGILITY") return 0x2E7FD8;
  if (kind == "LIFE") return 0xD8342E;
  if (kind == "POWER") return 0xE8841E;
  if (kind == "SPEED") return 0xD9B91A;
  if (kind == "STRENGTH") return 0x8E44AD;
  if (kind == "CREDIT") return 0xC9A227;
  if (kind == "BUOY") return 0xE8541E;
  return 0xFFFFFF;
}

// The radius is 48% of the shorter side, so a 50 x 50 token has radius 24 and a margin of 1. A
// buoy is a ring without disc or symbol and returns early.
void paintPickupToken(rt::Graphics& g, std::string_view kind, double w, double h) {
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.48;
  if (kind == "BUOY") {
    for (int i = 0; i < 8; ++i) {
      Polygon seg;
      // Each segment runs along the outer rim and back along the inner one at 0.55 r, closing a
      // 45-degree slice. The 0.1 of slack is far below the 5-degree step, so both arcs get ten
      // points with their ends included.
      for (double a = i * 45.0; a <= i * 45.0 + 45.1; a += 5) {
        const double t = a * 3.14159265 / 180;
        seg.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
      }
      for (double a = i * 45.0 + 45; a >= i * 45.0 - 0.1; a -= 5) {
        const double t = a * 3.14159265 / 180;
        seg.push_back({cx + r * 0.55 * std::cos(t), cy + r * 0.55 * std::sin(t)});
      }
      fillPolygon(g, seg, (i % 2) ? 0xF4F4F4 : pickupColour(kind));
    }
    return;
  }
  fillCircle(g, cx, cy, r, 0xFFFFFF);
  fillRadialGradient(g, cx - r * 0.25, cy - r * 0.25, r * 1.2, shade(pickupColour(kind), 0.45), pickupColour(kind),
                     1.0, 1.0);
  fillCircle(g, cx, cy, r * 0.9, pickupColour(kind), 0.55);
  paintSymbol(g, kind, cx, cy, r * 0.8);
}

// All measures but the text width scale with the height. At 300 x 100 the number's disc spans 18
// to 82 and the text runs from 95 to 285, so the width must be well over 1.1 times the height to
// leave room for words.
void addTutorialCard(rt::MovieClip& clip, int number, double w, double h) {
  rt::Graphics& g = clip.graphics();
  fillRoundRect(g, 0, 0, w, h, h * 0.2, 0x0E1A24, 0.9);
  strokeRoundRect(g, h * 0.04, h * 0.04, w - h * 0.08, h - h * 0.08, h * 0.18, h * 0.04, 0xF0C419);
  fillCircle(g, h * 0.5, h * 0.5, h * 0.32, 0xF0C419);
  addText(clip, "NUMBER", std::to_string(number), h * 0.18, h * 0.2, h * 0.64, h * 0.6,
          {.size = h * 0.4, .colour = 0x0E1A24, .align = "center"});
  addText(clip, "TXT", instructionOf(number), h * 0.95, h * 0.14, w - h * 1.1, h * 0.74,
          {.size = h * 0.16, .colour = 0xFFFFFF, .align = "left", .multiline = true});
}

// Call once per registry: a second call repeats the names, and the registry throws on a duplicate.
void addPickupArt(Registry& r) {
  for (std::string_view kind : kKinds) {
    const std::string k(kind);
    r.addDrawing("PICKUP_DOT_" + k, [kind] { return pickupDot(kind); });
  }
  for (std::string_view kind : {"AGILITY", "LIFE", "POWER", "SPEED", "STRENGTH"})
    r.addDrawing("PICKUP_INFO_" + std::string(kind), [kind] { return pickupInfo(kind); });
}

}  // namespace skyrend::library
