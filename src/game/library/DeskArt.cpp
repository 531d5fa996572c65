// Campaign, desk and title drawings: date cards, mission ends, the flipbook, the medal case,
// the statistics and balloon-battle pages, the photo frame, the record player, the fan, the
// studio splash, the menu background layers and the hangar's light and tower shadow.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "game/library/Insignia.h"
#include "game/library/Paint.h"
#include "game/library/Panels.h"
#include "game/library/Registry.h"
#include "game/library/Synth.h"
#include "game/library/Text.h"

namespace skyrend::library {
namespace {

using Clip = std::shared_ptr<rt::MovieClip>;
constexpr std::uint32_t kInk = 0x2A2418;

Clip dateScreen() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  fillRect(g, 0, 0, 500, 200, 0x000000);
  fillRect(g, 40, 98, 420, 2, 0xC9B27C);
  addText(*clip, "TEXT1", "", 0, 30, 500, 60, {.size = 44, .colour = 0xFFFFFF, .align = "center", .bold = true});
  addText(*clip, "TEXT2", "", 0, 112, 500, 50, {.size = 26, .colour = 0xC9B27C, .align = "center"});
  return clip;
}

Clip missionFailed() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  fillRect(g, 0, 0, 500, 160, 0x000000, 0.0);
  addText(*clip, "HEADER", "MISSION FAILED", 0, 10, 500, 60, {.size = 44, .colour = 0xE03A2E, .align = "center", .bold = true});
  addText(*clip, "TEXT1", "", 0, 84, 500, 60, {.size = 20, .colour = 0xFFFFFF, .align = "center", .multiline = true});
  return clip;
}

Clip missionAccomplished() {
  auto clip = newClip();
  fillRoundRect(clip->graphics(), 0, 0, 300, 36, 10, 0x1E4D1E, 0.9);
  addText(*clip, "TEXT1", "MISSION ACCOMPLISHED", 0, 6, 300, 28, {.size = 18, .colour = 0xFFFFFF, .align = "center"});
  return clip;
}

// A 300 x 400 page of the statistics, with a punched margin; it fills its page picture exactly,
// so it carries no drop shadow of its own.
void paintPage(rt::Graphics& g) {
  fillVerticalGradient(g, 0, 0, 300, 400, 0xF3EBD3, 0xE2D6B4);
  for (int i = 0; i < 3; ++i) fillCircle(g, 14, 80 + i * 120, 5, 0x8A7E62);
  for (int i = 1; i < 20; ++i) fillRect(g, 28, i * 20, 262, 0.6, 0x9FB8C8, 0.5);
}

// Shows the part a..b (page coordinates, 0..300) of a page holder whose page starts at x.
void showPagePart(rt::DisplayObject& holder, double x, double a, double b) {
  holder.setVisible(b > a);
  holder.setX(x + a);
  const rt::Rectangle part{a, 0, std::max(0.0, b - a), 400};
  holder.setScrollRect(&part);
}

// Frame f of the turn: the right leaf's edge runs from the right page's outer edge (frame 1)
// to the left page's outer edge (frame 16). In front of it the leaf shows page 2, behind it page
// 4 lies uncovered; past the spine its back, page 3, covers page 1.
void layOutTurn(rt::MovieClip& book, int frame) {
  auto child = [&](const char* name) { return book.getChildByName(name); };
  auto page1 = child("PAGE1"), page2 = child("PAGE2"), page3 = child("PAGE3"), page4 = child("PAGE4");
  auto leaf = std::dynamic_pointer_cast<rt::Shape>(child("LEAF"));
  if (!page1 || !page2 || !page3 || !page4 || !leaf) return;
  const bool turning = frame > 1;
  const double edge = 620 - 610 * (frame - 1) / 15.0;
  showPagePart(*page1, 10, 0, 300);
  showPagePart(*page2, 320, 0, turning ? std::clamp(edge - 320, 0.0, 300.0) : 300);
  showPagePart(*page4, 320, 0, turning ? 300 : 0);
  showPagePart(*page3, 10, turning ? std::clamp(edge - 10, 0.0, 300.0) : 300, turning && edge < 310 ? 300 : 0);
  rt::Graphics& g = leaf->graphics();
  g.clear();
  if (turning) {
    fillRect(g, edge - 6, 10, 6, 400, 0x000000, 0.25);
    fillRect(g, edge, 10, 3, 400, 0xFFFFFF, 0.35);
  }
}

// The open book, 640 x 420, its right page at (320, 10). Frame 1 holds the book open; frames 2
// to 16 turn the right page over, uncovering the spread of pages 3 and 4. The page holders are
// kept across frames, for the game to paint its pictures into.
Clip flipbook() {
  auto clip = newClip();
  std::vector<std::shared_ptr<rt::DisplayObject>> faces;
  for (int f = 1; f <= 16; ++f) {
    auto face = std::make_shared<rt::Shape>();
    rt::Graphics& g = face->graphics();
    fillRoundRect(g, 0, 0, 640, 420, 16, 0x5A3A1C);
    fillRect(g, 10, 10, 300, 400, 0xF3EBD3);
    fillRect(g, 320, 10, 300, 400, 0xF3EBD3);
    fillRect(g, 308, 6, 14, 408, 0x3B2612);
    faces.push_back(face);
  }
  setFrames(*clip, std::move(faces));
  for (int page : {4, 1, 2, 3}) {
    auto holder = addClip(*clip, "PAGE" + std::to_string(page), page % 2 ? 10 : 320, 10);
    fillRect(holder->graphics(), 0, 0, 300, 400, 0, 0.0);
  }
  addShape(*clip, "LEAF");
  // Frame 1 stops the book. The last frame of a turn calls the routine the game put on the book
  // under FLIPBOOK_DONE, then goes back to frame 1.
  rt::MovieClip* book = clip.get();
  clip->addFrameScript(0, [book] {
    book->stop();
    layOutTurn(*book, 1);
  });
  for (int f = 2; f < 16; ++f) clip->addFrameScript(f - 1, [book, f] { layOutTurn(*book, f); });
  clip->addFrameScript(15, [book] {
    const rt::Value done = book->getProperty("FLIPBOOK_DONE");
    if (done.isFn()) done.asFn()(rt::Args{});
    book->gotoAndStop(1);
  });
  layOutTurn(*clip, 1);
  // The objectives note lies on the left page; a statistics desk moves it up to the book's top
  // edge, where the page leaves it room.
  auto note = addClip(*clip, "OBJECTIVES", 30, 276);
  paintPanel(note->graphics(), 250, 116, PanelStyle::Label);
  addText(*note, "TEXT1", "", 10, 6, 230, 104, {.size = 13, .colour = kInk, .multiline = true});
  // The hint lies on the book's bottom edge, clear of the aircraft names on the right page.
  auto hint = addClip(*clip, "CLICK_TO", 430, 407);
  paintPanel(hint->graphics(), 190, 13, PanelStyle::Label);
  addText(*hint, "TEXT1", "TAP AN AIRCRAFT FOR ITS CARD", 0, 0, 190, 13, {.size = 9, .colour = 0x5A4A2A, .align = "center"});
  return clip;
}

// A medal hanging from its ribbon in the nation's colours.
void paintMedal(rt::Graphics& g, Scheme nation, double x, double y) {
  paintFlag(g, nation, x - 14, y, 28, 34);
  fillPolygon(g, starPolygon(x, y + 56, 22, 10, 8), 0xD4AF37);
  fillCircle(g, x, y + 56, 10, 0xE8C85A);
  paintMarking(g, nation, x, y + 56, 12);
}

Clip medalCase() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  fillRoundRect(g, 0, 0, 320, 140, 14, 0x3B2612);
  fillRoundRect(g, 10, 10, 300, 120, 10, 0x1E3A2A);
  const std::pair<const char*, Scheme> medals[] = {
      {"NL", Scheme::NL}, {"FR", Scheme::FR}, {"EN", Scheme::EN}, {"US", Scheme::US}};
  for (int i = 0; i < 4; ++i) {
    const auto& [code, nation] = medals[i];
    const double x = 50 + i * 73;
    auto medal = addClip(*clip, code);
    paintMedal(medal->graphics(), nation, x, 22);
    auto dot = addClip(*clip, std::string("DOT_") + code, x, 78);
    fillRect(dot->graphics(), -1, -1, 2, 2, 0, 0.0);
  }
  return clip;
}

// The labels stand line for line beside the figures: TEXT1 holds the mission's shots, accuracy,
// a blank line, own and enemy losses; TEXT2 the player's shots, accuracy, a blank line, kills.
Clip statsPage() {
  auto clip = newClip();
  paintPage(clip->graphics());
  // The top 110 px stay free for the objectives note of the book.
  addText(*clip, "TITLE", "MISSION REPORT", 30, 114, 260, 30, {.size = 20, .colour = kInk, .bold = true});
  addText(*clip, "OBJECTIVES", "", 30, 144, 260, 22, {.size = 13, .colour = kInk, .bold = true});
  addText(*clip, "LABELS1", "SHOTS FIRED\nACCURACY\n\nPLANES LOST\nENEMIES DOWN", 30, 174, 150, 100,
          {.size = 13, .colour = kInk, .multiline = true});
  addText(*clip, "TEXT1", "", 190, 174, 100, 100, {.size = 13, .colour = kInk, .multiline = true});
  addText(*clip, "LABELS2", "YOUR SHOTS\nYOUR ACCURACY\n\nYOUR KILLS", 30, 286, 150, 80,
          {.size = 13, .colour = kInk, .multiline = true});
  addText(*clip, "TEXT2", "", 190, 286, 100, 80, {.size = 13, .colour = kInk, .multiline = true});
  return clip;
}

// A red ring mark put beside an entry of a page.
std::shared_ptr<rt::MovieClip> addMark(rt::MovieClip& page, const std::string& name, double x, double y) {
  auto mark = addClip(page, name, x, y);
  strokeRoundRect(mark->graphics(), 0, 0, 60, 26, 26, 2.5, 0xC0392B);
  addText(*mark, "TEXT1", "YOU", 0, 4, 60, 20, {.size = 12, .colour = 0xC0392B, .align = "center"});
  return mark;
}

Clip statsPage2() {
  auto clip = newClip();
  paintPage(clip->graphics());
  addText(*clip, "TITLE1", "BEST SHOOTER", 30, 14, 260, 24, {.size = 15, .colour = kInk});
  addText(*clip, "TITLE2", "BEST ACE", 30, 206, 260, 24, {.size = 15, .colour = kInk});
  addMark(*clip, "YOU1", 18, 96);
  addMark(*clip, "YOU2", 226, 290);
  return clip;
}

Clip balloonPage1() {
  auto clip = newClip();
  paintPage(clip->graphics());
  // Below the book's objectives note, above the winner's photo at (87, 202).
  addText(*clip, "TITLE", "BALLOON BATTLE", 30, 108, 260, 28, {.size = 18, .colour = kInk, .bold = true});
  addText(*clip, "TEXT1", "", 30, 136, 150, 26, {.size = 16, .colour = kInk});
  addText(*clip, "TEXT2", "", 180, 136, 40, 26, {.size = 16, .colour = kInk});
  addText(*clip, "WINLOOSE", "", 30, 164, 240, 34, {.size = 24, .colour = 0xC0392B, .align = "center", .bold = true});
  addMark(*clip, "YOU", 226, 134);
  return clip;
}

Clip balloonPage2() {
  auto clip = newClip();
  paintPage(clip->graphics());
  addText(*clip, "TITLE", "RUNNERS-UP", 30, 14, 260, 30, {.size = 20, .colour = kInk, .bold = true});
  for (int i = 1; i <= 3; ++i) {
    const double y = 40 + i * 60;
    addText(*clip, "TEXT" + std::to_string(i), "", 30, y, 170, 26, {.size = 16, .colour = kInk});
    addText(*clip, "TEXT" + std::to_string(i) + "_S", "", 200, y, 40, 26, {.size = 16, .colour = kInk});
    addMark(*clip, "YOU" + std::to_string(i), 236, y);
  }
  auto fail = addClip(*clip, "BBFAIL", 60, 300);
  strokeRoundRect(fail->graphics(), 0, 0, 180, 60, 8, 4, 0xC0392B, 0.8);
  addText(*fail, "TEXT1", "FAILED", 0, 12, 180, 40, {.size = 28, .colour = 0xC0392B, .align = "center", .bold = true});
  return clip;
}

Clip photoFrame() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  const double w = 400, h = 300, b = 10;
  fillRect(g, 0, 0, w, b, 0xFFFFFF);
  fillRect(g, 0, h - b, w, b, 0xFFFFFF);
  fillRect(g, 0, 0, b, h, 0xFFFFFF);
  fillRect(g, w - b, 0, b, h, 0xFFFFFF);
  for (const Polygon& corner : {Polygon{{0, 0}, {40, 0}, {0, 40}}, Polygon{{w, 0}, {w - 40, 0}, {w, 40}},
                                Polygon{{0, h}, {40, h}, {0, h - 40}}, Polygon{{w, h}, {w - 40, h}, {w, h - 40}}})
    fillPolygon(g, corner, 0x1C1C1C, 0.85);
  return clip;
}

Clip photoTint() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  fillRect(g, 0, 0, 400, 300, 0x8A6A3A, 0.55);
  fillGradientRect(g, rt::GradientType::Radial, {0x000000, 0x000000}, {0.0, 0.5}, {120, 255}, 400, 300);
  return clip;
}

Clip recordBox() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  fillRoundRect(g, 0, 0, 360, 300, 16, 0x5A3A1C);
  fillRoundRect(g, 10, 10, 340, 280, 12, 0x6E4A26);
  fillCircle(g, 180, 150, 130, 0x111111);
  for (int r = 40; r < 130; r += 8) strokeRoundRect(g, 180 - r, 150 - r, 2 * r, 2 * r, 2 * r, 0.8, 0x2A2A2A);
  return clip;
}

Clip recordLabel() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  fillCircle(g, 40, 40, 40, 0xB0242C);
  fillCircle(g, 40, 40, 30, 0xE8C85A);
  fillCircle(g, 40, 40, 3, 0x111111);
  fillRect(g, 20, 30, 40, 3, 0xB0242C);
  fillRect(g, 24, 47, 32, 2, 0xB0242C);
  return clip;
}

Clip recordHandle() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  fillCircle(g, 20, 20, 18, 0xA0A4A8);
  fillRect(g, 16, 20, 8, 170, 0xC8CCD0);
  fillRoundRect(g, 6, 180, 28, 40, 8, 0x2A2A2A);
  return clip;
}

Clip recordShine() {
  auto clip = newClip();
  fillPolygon(clip->graphics(), {{180, 150}, {60, 40}, {100, 20}}, 0xFFFFFF, 0.18);
  fillPolygon(clip->graphics(), {{180, 150}, {300, 260}, {260, 280}}, 0xFFFFFF, 0.12);
  return clip;
}

Clip recordHorn() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  fillPolygon(g, {{0, 110}, {160, 0}, {240, 40}, {240, 180}, {160, 220}, {0, 130}}, 0xB08D3C);
  fillEllipse(g, 220, 110, 30, 80, 0x5A4620);
  fillEllipse(g, 220, 110, 20, 62, 0x2A2010);
  return clip;
}

Clip fan() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  for (int i = 0; i < 3; ++i)
    fillPolygon(g, rotated(Polygon{{200, 200}, {170, 20}, {230, 10}, {215, 200}}, 200, 200, i * 120.0), 0x000000);
  fillCircle(g, 200, 200, 26, 0x000000);
  return clip;
}

// A ground-crew figure in overalls and cap, waving.
Clip smokey() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  fillEllipse(g, 100, 250, 70, 10, 0x000000, 0.2);
  fillRoundRect(g, 70, 100, 60, 100, 20, 0x4E5B3C);
  fillRect(g, 74, 190, 22, 58, 0x3E4A30);
  fillRect(g, 104, 190, 22, 58, 0x3E4A30);
  fillPolygon(g, {{128, 110}, {170, 50}, {182, 58}, {138, 130}}, 0x4E5B3C);
  fillCircle(g, 178, 50, 10, 0xF1C6A0);
  fillPolygon(g, {{72, 110}, {46, 170}, {58, 176}, {82, 128}}, 0x4E5B3C);
  fillCircle(g, 100, 74, 28, 0xF1C6A0);
  fillRoundRect(g, 70, 42, 60, 20, 10, 0x3B2612);
  fillRect(g, 64, 56, 50, 6, 0x3B2612);
  fillCircle(g, 90, 76, 3, 0x1C1C1C);
  fillCircle(g, 110, 76, 3, 0x1C1C1C);
  strokePolyline(g, {{90, 88}, {100, 94}, {110, 88}}, 2, 0x7A2A1A);
  return clip;
}

// The steering lesson: an aircraft turning between two arrows.
Clip lesson() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  paintPanel(g, 409, 250, PanelStyle::Hud);
  const Polygon plane{{204, 60}, {214, 100}, {290, 112}, {290, 124}, {214, 126}, {210, 170}, {232, 180},
                      {232, 188}, {176, 188}, {176, 180}, {198, 170}, {194, 126}, {118, 124}, {118, 112}, {194, 100}};
  fillPolygon(g, plane, 0xE0E0E0);
  for (bool left : {true, false}) {
    const Polygon arrow{{90, 110}, {50, 130}, {90, 150}, {90, 138}, {110, 138}, {110, 122}, {90, 122}};
    fillPolygon(g, left ? arrow : mirrored(arrow, 204.5), 0xF0C419);
  }
  addText(*clip, "TEXT1", "TILT OR HOLD LEFT AND RIGHT TO STEER", 10, 205, 389, 30,
          {.size = 15, .colour = 0xFFFFFF, .align = "center"});
  return clip;
}

// The studio splash, 460 x 450: frame 1 the dark card, frame 2 the card with the studio's mark.
Clip splash() {
  auto clip = newClip();
  std::vector<std::shared_ptr<rt::DisplayObject>> faces;
  for (int f = 1; f <= 2; ++f) {
    auto face = newClip();
    rt::Graphics& g = face->graphics();
    fillRect(g, 0, 0, 460, 450, 0x000000, 0.0);
    if (f == 2) {
      fillCircle(g, 230, 190, 120, 0xC9B27C);
      fillCircle(g, 230, 190, 104, 0x1C1C1C);
      fillPolygon(g, starPolygon(230, 190, 90, 36, 5), 0xC9B27C);
      addText(*face, "TEXT1", "SKYREND STUDIO", 0, 340, 460, 50, {.size = 34, .colour = 0xFFFFFF, .align = "center", .bold = true});
      addText(*face, "TEXT2", "PRESENTS", 0, 392, 460, 30, {.size = 16, .colour = 0xC9B27C, .align = "center"});
    }
    faces.push_back(face);
  }
  setFrames(*clip, std::move(faces));
  return clip;
}

Clip credits() {
  auto clip = newClip();
  fillGradientRect(clip->graphics(), rt::GradientType::Linear, {0x000000, 0x000000, 0x000000}, {1.0, 0.0, 1.0},
                   {0, 128, 255}, 800, 600, std::numbers::pi / 2);
  return clip;
}

// Sunlight falling on the runway from the top. It changes only from top to bottom: stretched
// over the scrolling strip, it must look the same after the strip's jump back.
Clip runwayLight() {
  auto clip = newClip();
  fillGradientRect(clip->graphics(), rt::GradientType::Linear, {0xFFF4D0, 0xFFF4D0}, {0.35, 0.0}, {0, 255}, 800, 600,
                   std::numbers::pi / 2);
  return clip;
}

Clip towerShadow() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  fillRect(g, 30, 0, 90, 250, 0x000000);
  fillRect(g, 0, 250, 150, 140, 0x000000);
  fillRect(g, 10, 230, 130, 20, 0x000000);
  return clip;
}

Clip menuCamouflage() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  fillRect(g, 0, 0, 800, 600, 0x3E4A33);
  NoiseSource noise(1940);
  for (int i = 0; i < 40; ++i) {
    const double x = noise.unit() * 800, y = noise.unit() * 600;
    Polygon blob = rotated(ellipsePolygon(x, y, 60 + noise.unit() * 90, 30 + noise.unit() * 50, 9), x, y,
                           noise.unit() * 180);
    // Kept inside the 800 x 600 sheet: screens stretch the drawing by its bounds.
    for (rt::Point& p : blob) p = {std::clamp(p.x, 0.0, 800.0), std::clamp(p.y, 0.0, 600.0)};
    fillPolygon(g, blob, (i % 2) ? 0x2B3326 : 0x5A5A3A);
  }
  return clip;
}

Clip menuRoundel() {
  auto clip = newClip();
  paintMarking(clip->graphics(), Scheme::EN, 200, 200, 400);
  return clip;
}

Clip popRivets() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  fillRect(g, 0, 0, 100, 100, 0, 0.0);
  fillRect(g, 0, 49, 100, 2, 0x000000, 0.25);
  for (double x : {25.0, 75.0}) {
    fillCircle(g, x, 50, 4, 0x000000, 0.35);
    fillCircle(g, x - 1, 49, 3, 0xFFFFFF, 0.2);
  }
  return clip;
}

Clip menuGradient() {
  auto clip = newClip();
  fillGradientRect(clip->graphics(), rt::GradientType::Linear, {0x000000, 0x000000}, {0.0, 0.7}, {60, 255}, 800, 600,
                   std::numbers::pi / 2);
  return clip;
}

}  // namespace

void addDeskArt(Registry& r) {
  r.addDrawing("DATE_SCREEN", dateScreen);
  r.addDrawing("MISSION_FAILED", missionFailed);
  r.addDrawing("MISSION_ACCOM", missionAccomplished);
  r.addDrawing("FLIPBOOK_LNK", flipbook);
  r.addDrawing("MEDAL_CASE", medalCase);
  r.addDrawing("LEVEL_STATS_PAGE", statsPage);
  r.addDrawing("LEVEL_STATS_PAGE2", statsPage2);
  r.addDrawing("LEVEL_BB_PAGE1", balloonPage1);
  r.addDrawing("LEVEL_BB_PAGE2", balloonPage2);
  r.addDrawing("PHOTO_FRAME", photoFrame);
  r.addDrawing("FOTO_EFFECT", photoTint);
  r.addDrawing("RECORDPLAYER_BOX", recordBox);
  r.addDrawing("RECORDPLAYER_LABEL", recordLabel);
  r.addDrawing("RECORDPLAYER_HANDLE", recordHandle);
  r.addDrawing("RECORDPLAYER_SHINE_MC", recordShine);
  r.addDrawing("RECORDPLAYER_HORN_MC", recordHorn);
  r.addDrawing("FAN_LNK", fan);
  r.addDrawing("SMOKEY", smokey);
  r.addDrawing("LESSON1", lesson);
  r.addDrawing("VRK_SPLASH_SCREEN_MC", splash);
  r.addDrawing("VRK_CREDITS_FADE", credits);
  r.addDrawing("RUNWAY_FX", runwayLight);
  r.addDrawing("TOWERSHADOW", towerShadow);
  r.addDrawing("BG_CAMO", menuCamouflage);
  r.addDrawing("BG_ROUNDEL", menuRoundel);
  r.addDrawing("BG_POPNAIL", popRivets);
  r.addDrawing("BG_GRADIENT", menuGradient);
}

}  // namespace skyrend::library
