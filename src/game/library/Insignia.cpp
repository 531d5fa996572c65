/*
 * Turns a nation code into a scheme, and a scheme into camouflage colours, a wing marking or a
 * flag. The two painters switch on the scheme and add shapes to the Graphics they are given, with
 * sizes worked out as fractions of the requested size, so one drawing serves a small label as well
 * as a large flag. Shapes are laid from back to front, and changing their order hides parts. Flags
 * without a pattern of their own are a plain field with paintMarking on top. The only data kept
 * between calls is the constant palette table.
 */
#include "game/library/Insignia.h"

#include "game/library/Paint.h"

namespace skyrend::library {

const Palette& paletteOf(Scheme scheme) {
  static const Palette palettes[] = {
      {0x6E6A3C, 0x4C3B26, 0xE57A14, 0x9FC3D8, true},   // NL: khaki and brown, orange details
      {0x7A7658, 0x4E5B3C, 0x1F3F8F, 0x9FC3D8, true},   // FR: grey-green and dark green
      {0x3E4A33, 0x2B3326, 0xE8D21E, 0x9FB8C8, true},   // DE: two dark greens, yellow details
      {0x4B5532, 0x7B6440, 0xC9B27C, 0x9FC3D8, true},   // EN: dark green and dark earth
      {0x5D5B3A, 0x4A4A30, 0xF2F2F2, 0x9FC3D8, false},  // US: olive drab
      {0x8C8F96, 0x5E6168, 0xB3261E, 0xC6E4F0, false},  // bosses: gunmetal
      {0x7C7A6E, 0x5A584E, 0xD0A040, 0xB5D1DF, false},  // things of no nation
  };
  // The scheme's number is the row, so the rows must stay in the order of the Scheme enum, and a
  // new scheme needs its row in the same place. The table is static, so the returned reference
  // stays valid.
  return palettes[int(scheme)];
}

// The comparison is exact: "nl" or an empty code gives Civil, which has a palette, a marking and a
// flag like the rest.
Scheme schemeOfNation(std::string_view code) {
  if (code == "NL") return Scheme::NL;
  if (code == "FR") return Scheme::FR;
  if (code == "DE") return Scheme::DE;
  if (code == "EN") return Scheme::EN;
  if (code == "US") return Scheme::US;
  return Scheme::Civil;
}

void paintMarking(rt::Graphics& g, Scheme scheme, double cx, double cy, double size) {
  const double r = size / 2;
  switch (scheme) {
    case Scheme::NL: {
      const Polygon outer{{cx, cy - r}, {cx + r * 0.95, cy + r * 0.7}, {cx - r * 0.95, cy + r * 0.7}};
      const Polygon inner{{cx, cy - r * 0.72}, {cx + r * 0.7, cy + r * 0.52}, {cx - r * 0.7, cy + r * 0.52}};
      fillPolygon(g, outer, 0x111111);
      fillPolygon(g, inner, 0xF07D00);
      break;
    }
    // Discs go from largest to smallest, as each covers the middle of the one before. At size 28
    // the radii are 14, 9.24 and 4.62.
    case Scheme::FR:
      fillCircle(g, cx, cy, r, 0x1F3F8F);
      fillCircle(g, cx, cy, r * 0.66, 0xFFFFFF);
      fillCircle(g, cx, cy, r * 0.33, 0xC8202E);
      break;
    case Scheme::EN:
      fillCircle(g, cx, cy, r, 0xE8C23A);
      fillCircle(g, cx, cy, r * 0.86, 0x1D2F66);
      fillCircle(g, cx, cy, r * 0.6, 0xFFFFFF);
      fillCircle(g, cx, cy, r * 0.36, 0xB0242C);
      break;
    // Both white bars come before the black ones; otherwise the second white bar would cut through
    // the first black one. The black bars are shorter and narrower, which leaves a white edge all
    // round.
    case Scheme::DE: {
      const double arm = r * 0.34;
      fillRect(g, cx - r, cy - arm, 2 * r, 2 * arm, 0xFFFFFF);
      fillRect(g, cx - arm, cy - r, 2 * arm, 2 * r, 0xFFFFFF);
      const double inner = arm * 0.55;
      fillRect(g, cx - r * 0.88, cy - inner, r * 1.76, 2 * inner, 0x111111);
      fillRect(g, cx - inner, cy - r * 0.88, 2 * inner, r * 1.76, 0x111111);
      break;
    }
    case Scheme::US:
      fillRect(g, cx - r, cy - r * 0.22, 2 * r, r * 0.44, 0xFFFFFF);
      fillCircle(g, cx, cy, r * 0.62, 0x1D2F66);
      fillRect(g, cx - r * 0.95, cy - r * 0.14, r * 0.3, r * 0.28, 0x1D2F66);
      fillRect(g, cx + r * 0.65, cy - r * 0.14, r * 0.3, r * 0.28, 0x1D2F66);
      fillPolygon(g, starPolygon(cx, cy, r * 0.58, r * 0.23, 5), 0xFFFFFF);
      break;
    case Scheme::Boss:
      fillCircle(g, cx, cy, r, 0x111111);
      fillPolygon(g, starPolygon(cx, cy, r * 0.85, r * 0.35, 4, -45), 0xB3261E);
      break;
    case Scheme::Civil:
      fillCircle(g, cx, cy, r, 0xFFFFFF);
      fillCircle(g, cx, cy, r * 0.7, 0x3A6EA5);
      break;
  }
}

void paintFlag(rt::Graphics& g, Scheme scheme, double x, double y, double w, double h) {
  switch (scheme) {
    case Scheme::NL:
      fillRect(g, x, y, w, h / 3, 0xAE1C28);
      fillRect(g, x, y + h / 3, w, h / 3, 0xFFFFFF);
      fillRect(g, x, y + 2 * h / 3, w, h / 3, 0x21468B);
      break;
    case Scheme::FR:
      fillRect(g, x, y, w / 3, h, 0x0055A4);
      fillRect(g, x + w / 3, y, w / 3, h, 0xFFFFFF);
      fillRect(g, x + 2 * w / 3, y, w / 3, h, 0xEF4135);
      break;
    case Scheme::DE:
      fillRect(g, x, y, w, h, 0xEDEDE6);
      paintMarking(g, Scheme::DE, x + w / 2, y + h / 2, h * 0.8);
      break;
    case Scheme::EN: {
      fillRect(g, x, y, w, h, 0x012169);
      const double t = h * 0.2;
      // Sign 1 draws the diagonal from the top left, -1 the one from the bottom left; y0 and y1
      // are the heights where it starts and ends. At 120 x 80, t is 16 and the first white band
      // has corners (0, 8), (11.2, 0), (120, 72) and (108.8, 80).
      for (double sign : {1.0, -1.0}) {
        const double y0 = sign > 0 ? y : y + h, y1 = sign > 0 ? y + h : y;
        fillPolygon(g, {{x, y0 + sign * t * 0.5}, {x + t * 0.7, y0}, {x + w, y1 - sign * t * 0.5}, {x + w - t * 0.7, y1}},
                    0xFFFFFF);
        fillPolygon(g, {{x, y0 + sign * t * 0.2}, {x + t * 0.25, y0}, {x + w, y1 - sign * t * 0.2}, {x + w - t * 0.25, y1}},
                    0xC8102E);
      }
      fillRect(g, x, y + h / 2 - h / 6, w, h / 3, 0xFFFFFF);
      fillRect(g, x + w / 2 - h / 6, y, h / 3, h, 0xFFFFFF);
      fillRect(g, x, y + h / 2 - h / 10, w, h / 5, 0xC8102E);
      fillRect(g, x + w / 2 - h / 10, y, h / 5, h, 0xC8102E);
      break;
    }
    case Scheme::US: {
      // Even stripes are red, so the first and last are red. The extra 0.2 makes each stripe reach
      // under the next, so no hairline shows between them.
      for (int i = 0; i < 13; ++i) fillRect(g, x, y + i * h / 13, w, h / 13 + 0.2, (i % 2) ? 0xFFFFFF : 0xB22234);
      // The blue field is seven stripes high and so ends on a stripe's edge. Its stars sit in the
      // middle of 5 x 4 equal cells.
      const double cw = w * 0.4, ch = h * 7 / 13;
      fillRect(g, x, y, cw, ch, 0x3C3B6E);
      for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col)
          fillPolygon(g, starPolygon(x + cw * (col + 0.5) / 5, y + ch * (row + 0.5) / 4, ch * 0.09, ch * 0.035, 5),
                      0xFFFFFF);
      break;
    }
    case Scheme::Boss:
    case Scheme::Civil:
      fillRect(g, x, y, w, h, 0xDDDDDD);
      paintMarking(g, scheme, x + w / 2, y + h / 2, h * 0.7);
      break;
  }
}

}  // namespace skyrend::library
