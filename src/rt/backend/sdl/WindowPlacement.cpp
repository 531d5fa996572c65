/*
 * Limits window positions one axis at a time, and both public placements finish through
 * keepInside. Only the second window is cut to the area's size; the main window is just moved.
 */
#include "rt/backend/sdl/WindowPlacement.h"

#include <algorithm>

namespace rt {
namespace {

int keepSpanInside(int start, int length, int areaStart, int areaLength) {
  // The lower limit is applied last, so it wins for a span longer than the area: length 2500 in 0
  // to 1920 gives at most -580, then 0.
  return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}  // namespace

ScreenRect keepInside(const ScreenRect& window, const ScreenRect& area) {
  return {keepSpanInside(window.x, window.width, area.x, area.width),
          keepSpanInside(window.y, window.height, area.y, area.height), window.width, window.height};
}

ScreenRect centredIn(const ScreenRect& area, int width, int height) {
  return keepInside({area.x + (area.width - width) / 2, area.y + (area.height - height) / 2, width, height}, area);
}

SecondWindowPlacement placeSecondWindow(const ScreenRect& area, const ScreenRect& main, int width, int height) {
  SecondWindowPlacement out;
  out.main = keepInside(main, area);
  ScreenRect second{0, out.main.y, std::min(width, area.width), std::min(height, area.height)};
  if (out.main.width + second.width <= area.width) {
    if (out.main.right() + second.width <= area.right()) {
      second.x = out.main.right();
    } else if (out.main.x - second.width >= area.x) {
      second.x = out.main.x - second.width;
    } else {
      // In an area from 0 to 1000, a main window 400 wide at 300 leaves no side free for one 500
      // wide: second goes to 50, main to 550.
      second.x = area.x + (area.width - out.main.width - second.width) / 2;
      out.main.x = second.right();
    }
  } else {
    second.x = out.main.x;
  }
  out.second = keepInside(second, area);
  return out;
}

}  // namespace rt
