// Where the main window and the test console go on screens of several sizes, and which present
// path a forced setting or a GL renderer's name gives.
#include <gtest/gtest.h>

#include "rt/backend/sdl/PresentPath.h"
#include "rt/backend/sdl/WindowPlacement.h"

namespace rt {

// Found by argument lookup, so failures show rectangles as X geometry does.
static std::ostream& operator<<(std::ostream& out, const ScreenRect& r) {
  // For example {768, 420, 1024, 600} prints as 1024x600+768+420, size first and then position.
  return out << r.width << "x" << r.height << "+" << r.x << "+" << r.y;
}

namespace {

// Edges may touch: a window flush with the border of the area still counts as inside.
bool inside(const ScreenRect& r, const ScreenRect& area) {
  return r.x >= area.x && r.y >= area.y && r.right() <= area.right() && r.bottom() <= area.bottom();
}

// The console is tried to the right of the game, then to its left, then with both centred as a
// pair, and last over the game. In the third case the game spans 448 to 1472, so neither side has
// 600 free, but 1024 + 600 = 1624 fits in 1920. The margin is (1920 - 1624) / 2 = 148, which puts
// the console at 148 and the game at 748.
TEST(WindowPlacement, TheConsoleStandsBesideTheGameOnlyWhereBothFitAndEveryWindowStaysOnTheScreen) {
  struct Case {
    const char* what;
    ScreenRect area;
    ScreenRect main;  // where the main window stands before the console opens
    ScreenRect wantMain, wantConsole;
  };
  // At 1600 wide the pair no longer fits, so the console takes the game's x of 288, and its y
  // drops from 150 to 900 - 800 = 100 to keep its full height on the screen.
  const Case cases[] = {
      {"room on the right", {0, 0, 2560, 1440}, {768, 420, 1024, 600}, {768, 420, 1024, 600}, {1792, 420, 600, 800}},
      {"room on the left once the game is back on the screen", {0, 0, 1920, 1080}, {1200, 100, 1024, 600},
       {896, 100, 1024, 600}, {296, 100, 600, 800}},
      {"room only for both centred side by side", {0, 0, 1920, 1080}, {448, 240, 1024, 600}, {748, 240, 1024, 600},
       {148, 240, 600, 800}},
      {"1600 wide: over the game at its left, moved up to fit", {0, 0, 1600, 900}, {288, 150, 1024, 600},
       {288, 150, 1024, 600}, {288, 100, 600, 800}},
      {"1280x720: over the game, no taller than the screen", {0, 0, 1280, 720}, {128, 60, 1024, 600},
       {128, 60, 1024, 600}, {128, 0, 600, 720}},
      {"below a panel", {0, 32, 1280, 688}, {128, 76, 1024, 600}, {128, 76, 1024, 600}, {128, 32, 600, 688}},
      {"a game larger than the screen starts at its corner", {0, 0, 1280, 720}, {-320, -180, 1920, 1080},
       {0, 0, 1920, 1080}, {0, 0, 600, 720}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SecondWindowPlacement place = placeSecondWindow(c.area, c.main, 600, 800);
    EXPECT_EQ(place.main, c.wantMain);
    EXPECT_EQ(place.second, c.wantConsole);
    EXPECT_TRUE(inside(place.second, c.area)) << place.second;
    // A game wider than the area keeps its size and cannot lie inside, so the check is left out
    // for it. The console is shrunk instead and has to fit in every case.
    if (c.main.width <= c.area.width) {
      EXPECT_TRUE(inside(place.main, c.area)) << place.main;
    }
  }
}

// The offset is half the free space, counted from the area's own corner: 40 + (860 - 600) / 2 =
// 170. Where the window is larger than the area the offset would be negative, and it is held at
// the corner.
TEST(WindowPlacement, TheMainWindowOpensCentredOnTheUsableArea) {
  EXPECT_EQ(centredIn({0, 0, 1280, 720}, 1024, 600), (ScreenRect{128, 60, 1024, 600}));
  EXPECT_EQ(centredIn({0, 40, 1600, 860}, 1024, 600), (ScreenRect{288, 170, 1024, 600}));
  EXPECT_EQ(centredIn({0, 0, 800, 480}, 1024, 600), (ScreenRect{0, 0, 1024, 600}));
}

TEST(PresentPath, ASettingForcesAPathAndSoftwareRasterisersAreKnownByName) {
  EXPECT_EQ(forcedPresentPath("framebuffer"), PresentPath::Framebuffer);
  EXPECT_EQ(forcedPresentPath("Texture"), PresentPath::Texture);
  // These values force nothing and leave the choice open. Letter case is ignored, as Texture
  // shows, but a trailing space is not trimmed.
  for (const char* chooses : {"", "auto", "gl", "framebuffer "}) EXPECT_EQ(forcedPresentPath(chooses), std::nullopt) << chooses;

  struct Renderer {
    const char* name;
    bool software;
  };
  // One of the hardware names also contains LLVM, so that word alone must not mark a renderer as
  // software.
  const Renderer renderers[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa DRI swrast", true},
      {"Google SwiftShader", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
  };
  for (const auto& r : renderers) EXPECT_EQ(isSoftwareRenderer(r.name), r.software) << r.name;
}

}  // namespace
}  // namespace rt
