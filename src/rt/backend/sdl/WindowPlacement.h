#pragma once
// Where the windows of a desktop run go on the screen: the main window centred, and a second
// window (the test console) beside it where both fit side by side, else over it at its left
// edge; every window kept inside the screen's usable area. Pure geometry, in screen pixels,
// window frames included.
namespace rt {

struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
  int right() const { return x + width; }
  int bottom() const { return y + height; }
  bool operator==(const ScreenRect&) const = default;
};

// The window moved (never resized) so that it lies inside the area, or starts at its top-left
// corner where it is larger than the area.
ScreenRect keepInside(const ScreenRect& window, const ScreenRect& area);
// A window of this size centred in the area (kept inside it).
ScreenRect centredIn(const ScreenRect& area, int width, int height);

struct SecondWindowPlacement {
  ScreenRect main;    // where the main window goes (it may move)
  ScreenRect second;  // the new window: no taller and no wider than the area
};

// Beside the main window when both fit side by side: to its right, else its left, else both
// moved to stand side by side centred. Otherwise over the main window at its left edge.
SecondWindowPlacement placeSecondWindow(const ScreenRect& area, const ScreenRect& main, int width, int height);

}  // namespace rt
