/*
 * Paints a plate in one of five looks straight onto the caller's graphics, sized by width and
 * height, and picks the text colour that goes with it. Neither function keeps state. A new style
 * needs its own case in the painter, while the text colour falls back to white.
 */
#include "game/library/Panels.h"

#include <algorithm>

#include "game/library/Paint.h"

namespace skyrend::library {

void paintPanel(rt::Graphics& g, double w, double h, PanelStyle style) {
  const double corner = std::min(w, h) * 0.18;
  switch (style) {
    case PanelStyle::Hud:
      fillRoundRect(g, 0, 0, w, h, corner, 0x0C1620, 0.82);
      strokeRoundRect(g, 1.5, 1.5, w - 3, h - 3, corner, 2, 0xD9A520, 0.9);
      break;
    case PanelStyle::Menu:
      fillVerticalGradient(g, 0, 0, w, h, 0x4F5A33, 0x2E361E, corner);
      strokeRoundRect(g, 1.5, 1.5, w - 3, h - 3, corner, 3, 0x1A1F10);
      strokeRoundRect(g, 4, 4, w - 8, h - 8, corner * 0.8, 1, 0xC9B27C, 0.6);
      break;
    case PanelStyle::Paper:
      fillRect(g, 4, 5, w - 2, h - 2, 0x000000, 0.25);
      fillVerticalGradient(g, 0, 0, w - 2, h - 2, 0xF3EBD3, 0xE2D6B4);
      fillRect(g, 0, 0, w - 2, 2, 0xFFFFFF, 0.5);
      break;
    case PanelStyle::Metal: {
      fillVerticalGradient(g, 0, 0, w, h, 0x8A9096, 0x50565C, corner * 0.5);
      strokeRoundRect(g, 1, 1, w - 2, h - 2, corner * 0.5, 2, 0x2C3034);
      // The rivets sit in from the edges by 8% of the shorter side plus 3: a 100 x 50 plate gives
      // 7, so their centres are at x 7 and 93, y 7 and 43.
      const double inset = std::min(w, h) * 0.08 + 3;
      for (double x : {inset, w - inset})
        for (double y : {inset, h - inset}) fillCircle(g, x, y, 2.5, 0x2C3034);
      break;
    }
    case PanelStyle::Label:
      fillRoundRect(g, 0, 0, w, h, corner, 0xE9DDB8);
      strokeRoundRect(g, 1, 1, w - 2, h - 2, corner, 2, 0x3B3322);
      break;
  }
}

std::uint32_t inkOf(PanelStyle style) {
  switch (style) {
    case PanelStyle::Paper:
    case PanelStyle::Label: return 0x2A2418;
    default: return 0xFFFFFF;
  }
}

}  // namespace skyrend::library
