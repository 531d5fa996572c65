// HUD drawings: life gauge and its digits, radar and radar dots, crosshair, turbo and
// out-of-range banners, touch buttons and control hints, red flash, mission banners and the
// radio storyteller's box.
#include <array>
#include <cmath>
#include <string>

#include "game/library/Insignia.h"
#include "game/library/Markers.h"
#include "game/library/Paint.h"
#include "game/library/Panels.h"
#include "game/library/Pickups.h"
#include "game/library/Registry.h"
#include "game/library/Text.h"

namespace skyrend::library {
namespace {

using Clip = std::shared_ptr<rt::MovieClip>;

// A digit as seven segments in a 15 x 22 box.
void paintDigit(rt::Graphics& g, int digit, std::uint32_t rgb) {
  // Bit s of a digit's byte says whether segments[s] below is lit, so this table and the segment
  // order must change together. The digit is the index and must lie in 0 to 9.
  static const std::array<std::uint8_t, 10> kSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  const double w = 15, h = 22, t = 2.6;
  // Both bars are built at the origin and moved into place later. With t = 2.6 the flat one runs
  // from x 1.3 to 11.1 and the upright one from y 1.3 to 9.7.
  const Polygon horizontal{{t / 2, 0}, {t, -t / 2}, {w - 2 * t, -t / 2}, {w - 1.5 * t, 0}, {w - 2 * t, t / 2}, {t, t / 2}};
  const Polygon vertical{{0, t / 2}, {-t / 2, t}, {-t / 2, h / 2 - t}, {0, h / 2 - t / 2}, {t / 2, h / 2 - t}, {t / 2, t}};
  auto moved = [](const Polygon& p, double dx, double dy) {
    Polygon m = p;
    for (rt::Point& q : m) q.x += dx, q.y += dy;
    return m;
  };
  // Order of the bits: top, upper right, lower right, bottom, lower left, upper left, middle. The
  // uprights stand on x = 2.6 and 12.4, exactly where the moved flat bars begin and end.
  const Polygon segments[7] = {
      moved(horizontal, t / 2, t / 2),          moved(vertical, w - t, t / 2 - t / 2),
      moved(vertical, w - t, h / 2 - t / 2),    moved(horizontal, t / 2, h - t / 2),
      moved(vertical, t, h / 2 - t / 2),        moved(vertical, t, 0),
      moved(horizontal, t / 2, h / 2)};
  // Unlit segments are painted too, at 12% opacity, so they show faintly as on a real display.
  for (int s = 0; s < 7; ++s)
    fillPolygon(g, segments[s], rgb, (kSegments[digit] >> s) & 1 ? 1.0 : 0.12);
}

Clip lifeDigit(int digit) {
  auto clip = newClip();
  fillRect(clip->graphics(), 0, 0, 15, 22, 0, 0.0);
  paintDigit(clip->graphics(), digit, 0x9CFF6A);
  return clip;
}

// The life gauge: a round badge with a heart and the pause bars (a tap on it pauses).
Clip lifeHud() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  fillCircle(g, 30, 30, 29, 0x0C1620, 0.85);
  // A rounded square whose corner size equals its side comes out as a circle; the other rings in
  // these drawings are made the same way.
  strokeRoundRect(g, 2, 2, 56, 56, 56, 2.5, 0xD9A520);
  fillCircle(g, 22, 27, 8, 0xD8342E);
  fillCircle(g, 38, 27, 8, 0xD8342E);
  // The two discs reach from x 14 to 46 and the triangle's top edge from 14.5 to 45.5, so together
  // they read as one heart. The white bars must come after it, or the heart would hide them.
  fillPolygon(g, {{14.5, 30}, {45.5, 30}, {30, 46}}, 0xD8342E);
  fillRect(g, 25, 20, 3, 12, 0xFFFFFF);
  fillRect(g, 32, 20, 3, 12, 0xFFFFFF);
  return clip;
}

Clip optionsButton() {
  auto clip = newClip();
  paintPanel(clip->graphics(), 120, 30, PanelStyle::Hud);
  for (int i = 0; i < 3; ++i) fillRect(clip->graphics(), 10, 8 + i * 5.5, 16, 3, 0xFFFFFF);
  addText(*clip, "TEXT1", "OPTIONS", 30, 5, 86, 22, {.size = 13, .colour = 0xFFFFFF, .align = "center"});
  return clip;
}

Clip radar() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  fillCircle(g, 50, 50, 50, 0x0A1A0E, 0.8);
  fillRadialGradient(g, 50, 50, 48, 0x1E6B2E, 0x0A1A0E, 0.9, 0.4);
  for (double r : {16.0, 32.0, 47.0}) strokeRoundRect(g, 50 - r, 50 - r, 2 * r, 2 * r, 2 * r, 1, 0x6CFF8C, 0.5);
  strokePolyline(g, {{50, 3}, {50, 97}}, 1, 0x6CFF8C, 0.4);
  strokePolyline(g, {{3, 50}, {97, 50}}, 1, 0x6CFF8C, 0.4);
  // The sweep is a plain triangle. Its far corner lies about 47.2 from the centre (28 across, 38
  // up), so it ends on the outer ring of radius 47.
  fillPolygon(g, {{50, 50}, {50, 3}, {78, 12}}, 0x6CFF8C, 0.18);
  strokeRoundRect(g, 1, 1, 98, 98, 98, 2, 0xD9A520);
  return clip;
}

// The origin is the corner of the dot's 6 x 6 box, so centring the dot on a point means moving it
// 3 units left and up.
Clip radarDot(std::uint32_t rgb) {
  auto clip = newClip();
  fillCircle(clip->graphics(), 3, 3, 3, rgb);
  fillCircle(clip->graphics(), 2.2, 2.2, 1, 0xFFFFFF, 0.6);
  return clip;
}

Clip crosshair() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  fillRect(g, 0, 0, 40, 40, 0, 0.0);
  strokeRoundRect(g, 6, 6, 28, 28, 28, 2.5, 0xFFFFFF);
  for (const Polygon& tick : {Polygon{{20, 0}, {20, 10}}, Polygon{{20, 30}, {20, 40}}, Polygon{{0, 20}, {10, 20}},
                              Polygon{{30, 20}, {40, 20}}})
    strokePolyline(g, tick, 2.5, 0xFFFFFF);
  fillCircle(g, 20, 20, 1.8, 0xFF3B30);
  return clip;
}

Clip crosshairDot() {
  auto clip = newClip();
  fillCircle(clip->graphics(), 3, 3, 3, 0xFFFFFF);
  return clip;
}

// A banner of big letters with speed lines, for turbo and out-of-range: at least w wide, wider
// when its text needs it, so that the whole text shows between the lines.
Clip banner(const std::string& text, std::uint32_t rgb, double w) {
  auto clip = newClip();
  // The text goes in first because its measured width decides the final w. The plate and the
  // right-hand lines depend on w, so they must be painted after that.
  auto letters = addText(*clip, "TEXT1", text, 40, 8, w - 80, 36, {.size = 24, .colour = rgb, .align = "center", .bold = true});
  // With w = 380 and a text 320.4 wide, fitted is 321 + 80 plus two gutters, so more than 380, and
  // banner and field both grow. A text that fits leaves w as it was.
  const double fitted = std::ceil(letters->textWidth()) + 2 * rt::TextField::kGutter + 80;
  if (fitted > w) {
    w = fitted;
    letters->setWidth(w - 80);
  }
  rt::Graphics& g = clip->graphics();
  fillRoundRect(g, 0, 0, w, 50, 20, 0x000000, 0.55);
  // The left lines start at x 8, 14, 20 and 26 and end together at 38. The right ones start
  // together at w - 38, so the two sets mirror each other and stay clear of the text field.
  for (int i = 0; i < 4; ++i) fillRect(g, 8 + i * 6, 14 + i * 6, 30 - i * 6, 3, rgb, 0.8);
  for (int i = 0; i < 4; ++i) fillRect(g, w - 38, 14 + i * 6, 30 - i * 6, 3, rgb, 0.8);
  return clip;
}

// A round touch button 126 x 126 with an icon drawn by `icon`.
template <typename Icon>
Clip roundButton(std::uint32_t rgb, Icon icon) {
  // The icon runs last and so paints over disc and ring. It draws in the button's own coordinates,
  // with the centre at (63, 63).
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  fillCircle(g, 63, 63, 63, 0x000000, 0.35);
  rt::Matrix light;
  // The gradient box is 132 wide and starts at (-11, -14), so its middle is (55, 52), up and to
  // the left of the button's centre.
  light.createGradientBox(132, 132, 0, -11, -14);
  g.beginGradientFill(rt::GradientType::Radial, {shade(rgb, 0.35), rgb}, {0.85, 0.85}, {0, 255}, light);
  g.drawCircle(63, 63, 59);
  g.endFill();
  strokeRoundRect(g, 6, 6, 114, 114, 114, 4, 0xFFFFFF, 0.8);
  icon(g);
  return clip;
}

Clip fireButton() {
  return roundButton(0xC0392B, [](rt::Graphics& g) {
    strokeRoundRect(g, 38, 38, 50, 50, 50, 5, 0xFFFFFF);
    strokePolyline(g, {{63, 24}, {63, 102}}, 5, 0xFFFFFF);
    strokePolyline(g, {{24, 63}, {102, 63}}, 5, 0xFFFFFF);
  });
}

Clip rocketButton(bool withKey) {
  return roundButton(0x5D6B3A, [withKey](rt::Graphics& g) {
    const Polygon rocket{{63, 22}, {72, 40}, {72, 86}, {82, 100}, {44, 100}, {54, 86}, {54, 40}};
    fillPolygon(g, rotated(rocket, 63, 63, 35), 0xFFFFFF);
    // The R on the key badge is pieced together from bars because an icon gets only the Graphics,
    // while addText needs the clip.
    if (withKey) {
      fillRoundRect(g, 84, 84, 34, 34, 8, 0xFFFFFF);
      fillRect(g, 93, 92, 4, 18, 0x333333);
      fillRect(g, 93, 92, 12, 4, 0x333333);
      fillRect(g, 93, 100, 12, 4, 0x333333);
      fillRect(g, 103, 92, 4, 10, 0x333333);
      fillPolygon(g, {{98, 102}, {103, 102}, {108, 110}, {103, 110}}, 0x333333);
    }
  });
}

Clip arrowButton(bool left) {
  return roundButton(0x2C3E50, [left](rt::Graphics& g) {
    // Drawn pointing left with the tip at x 40. Mirroring about 63, the middle of the button, puts
    // the tip at 86.
    const Polygon arrow{{88, 40}, {88, 86}, {40, 63}};
    fillPolygon(g, left ? arrow : mirrored(arrow, 63), 0xFFFFFF);
  });
}

// A thumb pressing the lower corner of a screen.
Clip thumbHint(bool left) {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  fillRoundRect(g, 0, 0, 132, 100, 12, 0x000000, 0.4);
  const Polygon thumb{{20, 100}, {30, 55}, {46, 40}, {60, 46}, {62, 62}, {52, 100}};
  fillPolygon(g, left ? thumb : mirrored(thumb, 66), 0xF1C6A0);
  // The touch point follows the same mirror as the thumb, about x = 66: 132 - 52 = 80. Moving one
  // side means moving the other.
  const double tx = left ? 52 : 80;
  fillEllipse(g, tx, 48, 7, 5, 0xFFFFFF, 0.8);
  for (int i = 0; i < 3; ++i) strokeRoundRect(g, tx - 10 - i * 6, 38 - i * 6, 20 + i * 12, 20 + i * 12, 20 + i * 12, 1.5, 0xFFFFFF, 0.6 - i * 0.15);
  return clip;
}

// A tablet tilted to one side, with an arrow showing the way.
Clip deviceHint(bool right) {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  fillRect(g, 0, 0, 160, 110, 0, 0.0);
  const Polygon tablet{{35, 25}, {125, 25}, {125, 85}, {35, 85}};
  // Tablet and screen turn by the same angle about their common centre (80, 55), so the screen
  // stays inside its frame.
  fillPolygon(g, rotated(tablet, 80, 55, right ? 15 : -15), 0x222222);
  const Polygon screen{{42, 31}, {118, 31}, {118, 79}, {42, 79}};
  fillPolygon(g, rotated(screen, 80, 55, right ? 15 : -15), 0x6CA9CF);
  const Polygon arrow{{60, 10}, {100, 10}, {100, 4}, {112, 14}, {100, 24}, {100, 18}, {60, 18}};
  fillPolygon(g, right ? arrow : mirrored(arrow, 80), 0xF0C419);
  return clip;
}

Clip keyCap(double w, double h, const std::string& label) {
  auto clip = newClip();
  fillRoundRect(clip->graphics(), 0, 0, w, h, 8, 0xE8E8E8);
  // The pale face leaves 3 units at the sides, 2 above and 5 below; the thicker lower edge makes
  // the key look raised. The label scales with h, so keys of other heights need no new numbers.
  fillRoundRect(clip->graphics(), 3, 2, w - 6, h - 7, 6, 0xFFFFFF);
  addText(*clip, "TEXT1", label, 0, h * 0.18, w, h * 0.7, {.size = h * 0.38, .colour = 0x333333, .align = "center"});
  return clip;
}

// Arrow keys to steer and the space bar for rockets.
Clip keyboardHint() {
  auto clip = newClip();
  fillRoundRect(clip->graphics(), 0, 0, 150, 96, 10, 0x000000, 0.45);
  const std::pair<const char*, double> keys[] = {{"<", 12}, {">", 104}};
  for (const auto& [label, x] : keys) {
    auto key = keyCap(34, 34, label);
    key->setX(x);
    key->setY(10);
    clip->addChild(key);
  }
  auto space = keyCap(126, 30, "SPACE");
  space->setX(12);
  space->setY(56);
  clip->addChild(space);
  return clip;
}

Clip redFlash() {
  auto clip = newClip();
  // The opacity grows from nothing in the middle to 75% at the rim, so the flash leaves the centre
  // of the view clear.
  fillGradientRect(clip->graphics(), rt::GradientType::Radial, {0xFF0000, 0xFF0000, 0xB00000}, {0.0, 0.25, 0.75},
                   {0, 150, 255}, 400, 300);
  return clip;
}

Clip missionInfo(bool light) {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  // `light` describes the ink and not the plate: true gives white text on a dark plate, false
  // gives dark text on a cream one.
  const std::uint32_t plate = light ? 0x0C1620 : 0xF3EBD3, ink = light ? 0xFFFFFF : 0x1C1810;
  fillRoundRect(g, 0, 0, 420, 72, 16, plate, 0.85);
  fillRect(g, 14, 36, 392, 2, 0xD9A520);
  addText(*clip, "TXT1", "", 10, 6, 400, 30, {.size = 20, .colour = ink, .align = "center"});
  addText(*clip, "TXT2", "", 10, 40, 400, 28, {.size = 16, .colour = ink, .align = "center"});
  return clip;
}

Clip missionMessage() {
  auto clip = newClip();
  paintPanel(clip->graphics(), 500, 84, PanelStyle::Hud);
  addText(*clip, "TEXT1", "", 14, 10, 472, 66,
          {.size = 18, .colour = 0xFFFFFF, .align = "center", .multiline = true});
  return clip;
}

// The radio box: its origin lies 25 units below the top so that the typing line sits low.
Clip storyteller() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  // Seen from the origin the box runs from y -25 to 55. The square on its left ends at x 74, and
  // both text fields start 10 units after it.
  fillRoundRect(g, 0, -25, 900, 80, 18, 0x050A05, 0.85);
  strokeRoundRect(g, 2, -23, 896, 76, 16, 2, 0x3FAF4F);
  fillRoundRect(g, 10, -17, 64, 64, 8, 0x14301A);
  addText(*clip, "PLANENAME", "", 84, -20, 400, 24, {.size = 15, .colour = 0x9CFF6A});
  addText(*clip, "LINE", "", 84, 4, 806, 44, {.size = 18, .colour = 0xFFFFFF, .multiline = true});
  return clip;
}

Clip shopButton(bool withKey) {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  fillCircle(g, 37, 37, 36, 0x0C1620, 0.85);
  strokeRoundRect(g, 2, 2, 70, 70, 70, 3, pickupColour("CREDIT"));
  fillPolygon(g, starPolygon(37, 32, 17, 7, 5), pickupColour("CREDIT"));
  addText(*clip, "TEXT1", withKey ? "SHOP [B]" : "SHOP", 4, 48, 66, 20, {.size = 11, .colour = 0xFFFFFF, .align = "center"});
  return clip;
}

Clip skipTutorial() {
  auto clip = newClip();
  paintPanel(clip->graphics(), 170, 40, PanelStyle::Hud);
  addText(*clip, "TEXT1", "SKIP TUTORIAL", 6, 9, 158, 26, {.size = 15, .colour = 0xFFFFFF, .align = "center"});
  return clip;
}

// Roundels of the five nations in a row, under the pre-render progress text.
Clip loaderRoundels() {
  auto clip = newClip();
  fillRect(clip->graphics(), 0, 0, 170, 30, 0, 0.0);
  const Scheme nations[] = {Scheme::NL, Scheme::FR, Scheme::DE, Scheme::EN, Scheme::US};
  // Steps of 34 fill the 170 units exactly: the centres run from 17 to 153, with 6 units between
  // neighbouring markings.
  for (int i = 0; i < 5; ++i) paintMarking(clip->graphics(), nations[i], 17 + i * 34, 15, 28);
  return clip;
}

}  // namespace

// The registry gets builders and not finished clips: each call of a builder makes a new clip, so
// two users of a name do not share children. The names are the lookup keys, so renaming one breaks
// whoever asks for it.
void addHudArt(Registry& r) {
  // The builder keeps its own copy of d and so does not depend on the loop variable once the loop
  // has ended.
  for (int d = 0; d <= 9; ++d) r.addDrawing("HUD_LIFE_" + std::to_string(d) + "_LNK", [d] { return lifeDigit(d); });
  r.addDrawing("LIFE_HUD_LNK", lifeHud);
  r.addDrawing("BUTTON_OPTIONS_LNK", optionsButton);
  r.addDrawing("RADAR_LNK", radar);
  const std::pair<const char*, std::uint32_t> dots[] = {
      {"RADAR_DOT_RO_LNK", 0xFF3B30}, {"RADAR_DOT_GR_LNK", 0x3FE05A}, {"RADAR_DOT_GE_LNK", 0xFFD60A},
      {"RADAR_DOT_WH_LNK", 0xFFFFFF}, {"RADAR_DOT_PU_AG_LNK", pickupColour("AGILITY")},
      {"RADAR_DOT_PU_LI_LNK", pickupColour("LIFE")}, {"RADAR_DOT_PU_PO_LNK", pickupColour("POWER")},
      {"RADAR_DOT_PU_SP_LNK", pickupColour("SPEED")}, {"RADAR_DOT_PU_ST_LNK", pickupColour("STRENGTH")},
      {"RADAR_DOT_PU_CR_LNK", pickupColour("CREDIT")}, {"RADAR_DOT_PU_BU_LNK", pickupColour("BUOY")}};
  for (const auto& [name, rgb] : dots) r.addDrawing(name, [rgb] { return radarDot(rgb); });
  r.addDrawing("CROSSHAIR_LNK", crosshair);
  r.addDrawing("CROSSHAIR_DOT_LNK", crosshairDot);
  r.addDrawing("TURBO_LNK", [] { return banner("TURBO", 0xFFD60A, 240); });
  r.addDrawing("OUTOFRANGE", [] { return banner("OUT OF RANGE - TURN BACK", 0xFF3B30, 380); });
  r.addDrawing("FIRE_BUTTON", fireButton);
  r.addDrawing("ROCKET_BUTTON_1", [] { return rocketButton(false); });
  r.addDrawing("ROCKET_BUTTON_2", [] { return rocketButton(true); });
  r.addDrawing("TABLET_BUTTON_LEFT_LNK", [] { return arrowButton(true); });
  r.addDrawing("TABLET_BUTTON_RIGHT_LNK", [] { return arrowButton(false); });
  r.addDrawing("THUMB_L_LNK", [] { return thumbHint(true); });
  r.addDrawing("THUMB_R_LNK", [] { return thumbHint(false); });
  // Mind the flags: arrowButton and thumbHint take `left`, but deviceHint takes `right`, so false
  // here is the tilt to the left.
  r.addDrawing("TUT_DEVICE_1", [] { return deviceHint(false); });
  r.addDrawing("TUT_DEVICE_2", [] { return deviceHint(true); });
  r.addDrawing("KEYBOARD_TUT", keyboardHint);
  r.addDrawing("KEYBOARDKEY_SPACE", [] { return keyCap(200, 44, "SPACE"); });
  r.addDrawing("SKIP_TUT_BUTTON", skipTutorial);
  r.addDrawing("RED_FLASH_LNK", redFlash);
  r.addDrawing("MISSION_INFO", [] { return missionInfo(true); });
  r.addDrawing("MISSION_INFO2", [] { return missionInfo(false); });
  r.addDrawing("MISSION_MESSAGE_LNK", missionMessage);
  r.addDrawing("STORYTELLER_LNK", storyteller);
  r.addDrawing("BUY_POWERUPS_BUTTON_LNK", [] { return shopButton(false); });
  r.addDrawing("BUY_POWERUPS_BUTTON_B_LNK", [] { return shopButton(true); });
  r.addDrawing("LOADER_ROUNDELS", loaderRoundels);
}

}  // namespace skyrend::library
