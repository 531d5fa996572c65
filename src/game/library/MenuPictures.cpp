// Pictures of the menus and the desk: paper, the desk's wood, photo noise, the winner's stamp,
// the record player's shadow, the editor slot frame and aircraft labels, the title screen's sky,
// fire and aircraft, the title logo in three widths, the studio's logo and the storyteller's
// portraits ("planepic_" + id + ".jpg").
#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "game/library/Aircraft.h"
#include "game/library/AircraftArt.h"
#include "game/library/Canvas.h"
#include "game/library/Insignia.h"
#include "game/library/Paint.h"
#include "game/library/Registry.h"
#include "game/library/Synth.h"
#include "game/library/Text.h"

namespace skyrend::library {
namespace {

std::shared_ptr<rt::BitmapData> paper(int w, int h, std::uint32_t seed, bool sheet) {
  Canvas c(w, h, sheet);
  NoiseSource rng(seed);
  if (sheet) {
    c.rect(8, 10, w - 10, h - 12, 0x000000, 0.25);
    c.rect(0, 0, w - 8, h - 10, 0xEFE6CC);
  } else {
    c.fill(0xEFE6CC);
  }
  for (int i = 0; i < 40; ++i) c.blob(rng.unit() * w, rng.unit() * h, 10 + rng.unit() * 40, 0xC8B890, 0.25);
  {
    Canvas::Marks fibres(c, 0x7A6A4A, 0.15);
    for (int i = 0; i < w * h / 60; ++i) fibres.rect(rng.unit() * w, rng.unit() * h, 1, 1);
  }
  return c.finish();
}

std::shared_ptr<rt::BitmapData> photoNoise() {
  auto bitmap = std::make_shared<rt::BitmapData>(128, 128, true, 0);
  NoiseSource rng(4242);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      const std::uint32_t v = std::uint32_t(rng.unit() * 255);
      bitmap->setPixel32(x, y, 0xFF000000u | v << 16 | v << 8 | v);
    }
  return bitmap;
}

// 100 x 100, so that it fits the corner of a page it is put on at (189, 289).
std::shared_ptr<rt::BitmapData> stamp() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  strokeRoundRect(g, 4, 4, 92, 92, 92, 5, 0xB0242C, 0.85);
  strokeRoundRect(g, 12, 12, 76, 76, 76, 2, 0xB0242C, 0.85);
  addText(*clip, "TEXT1", "WINNER", 4, 36, 92, 30, {.size = 18, .colour = 0xB0242C, .align = "center", .bold = true});
  clip->setX(-50);
  clip->setY(-50);
  auto pivot = newClip();
  pivot->addChild(clip);
  pivot->setRotation(-12);
  pivot->setX(50);
  pivot->setY(50);
  auto holder = newClip();
  holder->addChild(pivot);
  return renderPicture(*holder, 100, 100);
}

std::shared_ptr<rt::BitmapData> softShadow(int w, int h) {
  Canvas c(w, h, true);
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, w / 2.0, h / 2.0);
  cairo_scale(cr, w / 2.0, h / 2.0);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 0.7, 0, 0, 0, 0.35);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  return c.finish();
}

std::shared_ptr<rt::BitmapData> slotFrame() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  fillRoundRect(g, 0, 0, 241, 121, 14, 0x1C1C1C);
  fillRoundRect(g, 3, 3, 235, 115, 12, 0xC9B27C);
  fillRoundRect(g, 6, 6, 229, 109, 10, 0x2A2418);
  return renderPicture(*clip, 241, 121);
}

// An aircraft drawing turned to fly towards `heading` degrees, w px wide, over its shadow.
std::shared_ptr<rt::DisplayObject> flyingAircraft(std::string_view lnk, double w, double heading) {
  const AircraftArt* art = findAircraftArt(lnk);
  auto holder = newClip();
  const double scale = w / (art->wingspan * kUnitsPerMetre);
  for (bool shadow : {true, false}) {
    auto drawing = shadow ? makeDropShadow(*art) : makeAircraftDrawing(*art);
    if (shadow) drawing->setAlpha(0.3);
    auto pivot = newClip();
    drawing->setScaleX(scale);
    drawing->setScaleY(scale);
    drawing->setX(-art->wingspan * kUnitsPerMetre * scale / 2);
    drawing->setY(-art->length * kUnitsPerMetre * scale / 2);
    pivot->addChild(drawing);
    pivot->setRotation(heading);
    if (shadow) {
      pivot->setX(w * 0.12);
      pivot->setY(w * 0.12);
    }
    holder->addChild(pivot);
  }
  return holder;
}

std::shared_ptr<rt::BitmapData> aircraftPicture(std::string_view lnk, int w, int h, double heading, double size) {
  Canvas c(w, h, true);
  auto plane = flyingAircraft(lnk, size, heading);
  c.drawVectors(*plane, rt::Matrix(1, 0, 0, 1, w / 2.0 - size * 0.05, h / 2.0 - size * 0.05));
  return c.finish();
}

std::shared_ptr<rt::BitmapData> titleSky() {
  Canvas c(1024, 768, false);
  cairo_t* cr = c.cr();
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 768);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.12, 0.2, 0.32);
  cairo_pattern_add_color_stop_rgb(sky, 0.7, 0.78, 0.55, 0.34);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.35, 0.25, 0.18);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  NoiseSource rng(1940);
  for (int i = 0; i < 12; ++i) c.blob(rng.unit() * 1024, 380 + rng.unit() * 250, 80 + rng.unit() * 90, 0xF2D8B0, 0.35);
  for (int i = 0; i < 3; ++i)
    c.drawVectors(*flyingAircraft("SPITFIRE", 150 - i * 30, 60), rt::Matrix(1, 0, 0, 1, 620 - i * 170, 230 + i * 110));
  return c.finish();
}

// Flames rising, seamless top to bottom over 633 px.
std::shared_ptr<rt::BitmapData> titleFire() {
  Canvas c(256, 633, true);
  NoiseSource rng(633);
  for (int i = 0; i < 160; ++i) {
    const double x = rng.unit() * 256, y = rng.unit() * 633, r = 10 + rng.unit() * 30;
    c.blob(x, y, r, rng.unit() < 0.5 ? 0xFF6A00 : 0xFFB020, 0.35);
  }
  return c.finish();
}

// The title logo in the proportions the title lays it out in, 800 x 568: the winged roundel
// above the name, with room below the name's right end for the badge.
std::shared_ptr<rt::BitmapData> logo(int width) {
  const double k = width / 800.0;
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  fillRect(g, 0, 0, 800 * k, 568 * k, 0, 0.0);
  for (bool left : {true, false}) {
    const Polygon wing{{400, 150}, {40, 90}, {90, 150}, {30, 180}, {110, 215}, {60, 250}, {400, 245}};
    fillPolygon(g, [&] {
      Polygon p = left ? wing : mirrored(wing, 400);
      for (rt::Point& q : p) q.x *= k, q.y *= k;
      return p;
    }(), 0xC9B27C);
  }
  paintMarking(g, Scheme::Boss, 400 * k, 190 * k, 170 * k);
  addText(*clip, "TEXT1", "SKYREND", 0, 290 * k, 800 * k, 150 * k,
          {.size = 120 * k, .colour = 0xFFFFFF, .align = "center", .bold = true, .font = "Cooper Black"});
  return renderPicture(*clip, width, int(568 * k));
}

// A portrait for the radio: the speaker's aircraft on a sepia card, or a radio mast for a base.
std::shared_ptr<rt::BitmapData> portrait(std::string_view lnk) {
  auto scene = newClip();
  rt::Graphics& g = scene->graphics();
  Canvas c(160, 160, false);
  fillVerticalGradient(g, 0, 0, 160, 160, 0xC8B088, 0x6E5A3C);
  if (const AircraftArt* art = findAircraftArt(lnk)) {
    const double size = 130 * std::min(1.0, art->wingspan / std::max(art->wingspan, art->length));
    auto plane = flyingAircraft(lnk, size, 35);
    plane->setX(80);
    plane->setY(80);
    scene->addChild(plane);
  } else {
    fillPolygon(g, {{80, 20}, {100, 150}, {60, 150}}, 0x3B2E1E);
    for (int i = 0; i < 4; ++i) fillRect(g, 66 + i * 3, 50 + i * 25, 28 - i * 6, 3, 0x2A2010);
    for (int r = 12; r <= 36; r += 12) strokeRoundRect(g, 80 - r, 20 - r, 2 * r, 2 * r, 2 * r, 2, 0x3B2E1E, 0.6);
  }
  strokeRoundRect(g, 2, 2, 156, 156, 6, 4, 0xF2E6C8);
  c.drawVectors(*scene, {});
  return c.finish();
}

// The editor's aircraft labels, 21 x 11: a tag in the colour of the aircraft's side.
std::shared_ptr<rt::BitmapData> aircraftLabel(const std::string& text, std::uint32_t rgb) {
  auto clip = newClip();
  fillRoundRect(clip->graphics(), 0, 0, 21, 11, 3, rgb);
  addText(*clip, "TEXT1", text, 0, -1, 21, 12, {.size = 7, .colour = 0xFFFFFF, .align = "center", .bold = true});
  return renderPicture(*clip, 21, 11);
}

// The desk's wood, a seamless tile: grain running across with a few knots.
std::shared_ptr<rt::BitmapData> deskWood() {
  Canvas c(256, 256, false);
  c.fill(0x6B4A2E);
  NoiseSource rng(1938);
  {
    Canvas::Marks grain(c, 0x4E3320, 0.35);
    for (int i = 0; i < 90; ++i) {
      const double y = rng.unit() * 256, x = rng.unit() * 256, len = 60 + rng.unit() * 160;
      grain.rect(x, y, std::min(len, 256 - x), 1);
      if (x + len > 256) grain.rect(0, y, x + len - 256, 1);
    }
  }
  for (int i = 0; i < 3; ++i) c.blob(rng.unit() * 256, rng.unit() * 256, 6 + rng.unit() * 6, 0x3A2414, 0.6);
  for (int i = 0; i < 20; ++i) c.blob(rng.unit() * 256, rng.unit() * 256, 30 + rng.unit() * 40, 0x8A6440, 0.15);
  return c.finish();
}

// The studio's logo for the credits: a round badge with the studio's name, above 40 clear
// pixels that the credits lay the studio's address into.
std::shared_ptr<rt::BitmapData> studioLogo() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  fillRect(g, 0, 0, 240, 160, 0, 0.0);
  fillCircle(g, 60, 60, 52, 0xC9B27C);
  fillCircle(g, 60, 60, 44, 0x1C1C1C);
  fillPolygon(g, starPolygon(60, 60, 38, 15, 5), 0xC9B27C);
  addText(*clip, "TEXT1", "SKYREND\nSTUDIO", 118, 30, 122, 64,
          {.size = 22, .colour = 0xFFFFFF, .bold = true, .multiline = true});
  return renderPicture(*clip, 240, 160);
}

// The credits' thanks to free software: a page of code in the studio's colours beside the words.
std::shared_ptr<rt::BitmapData> thanksLogo() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  fillRect(g, 0, 0, 240, 100, 0, 0.0);
  fillRoundRect(g, 20, 20, 70, 60, 8, 0xC9B27C);
  fillRoundRect(g, 26, 26, 58, 48, 5, 0x1C1C1C);
  for (int i = 0; i < 4; ++i) fillRect(g, 32 + (i % 2) * 8, 34 + i * 10, 36 - (i % 2) * 14, 4, 0xC9B27C, 0.9);
  addText(*clip, "TEXT1", "FREE\nSOFTWARE", 100, 22, 140, 60,
          {.size = 20, .colour = 0xFFFFFF, .bold = true, .multiline = true});
  return renderPicture(*clip, 240, 100);
}

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

}  // namespace

void addMenuPictures(Registry& r) {
  r.addPicture("paper.png", [] { return paper(256, 256, 81, false); });
  r.addPicture("paper3.png", [] { return paper(560, 720, 82, true); });
  r.addPicture("photo_noise.gif", photoNoise);
  r.addPicture("stamp.png", stamp);
  r.addPicture("recordplayershadow.png", [] { return softShadow(420, 360); });
  r.addPicture("editor_button.png", slotFrame);
  r.addPicture("desk.jpg", deskWood);
  r.addPicture("VRK_CREDITS_LOGO", studioLogo);
  r.addPicture("VRK_CREDITS_THANKS_LOGO", thanksLogo);
  r.addPicture("YOU_LNK", [] { return aircraftLabel("YOU", 0x0000FF); });
  r.addPicture("CPU_LNK_GROEN", [] { return aircraftLabel("CPU", 0x009900); });
  r.addPicture("CPU_LNK_ROOD", [] { return aircraftLabel("CPU", 0xFF0000); });
  r.addPicture("title.jpg", titleSky);
  r.addPicture("title_fire.png", titleFire);
  r.addPicture("bf109.png", [] { return aircraftPicture("BF109", 1000, 275, 90, 250); });
  r.addPicture("title_single_plane.png", [] { return aircraftPicture("SPITFIRE", 600, 355, 60, 330); });
  for (int width : {300, 500, 700})
    r.addPicture("logo_skyrend_" + std::to_string(width) + ".png", [width] { return logo(width); });
  for (const AircraftArt& art : aircraftArt()) {
    const std::string_view lnk = art.lnk;
    r.addPicture("planepic_" + lower(lnk) + ".jpg", [lnk] { return portrait(lnk); });
  }
  for (std::string_view base : {"BASE_1", "BASE_2"})
    r.addPicture("planepic_" + lower(base) + ".jpg", [base] { return portrait(base); });
}

}  // namespace skyrend::library
