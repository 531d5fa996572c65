// The reference scene in a real SDL window on an X server of our own, read back from the
// server and compared with the golden picture.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "rt/render/ReferenceScene.h"
#include "rt/app/Application.h"
#include "rt/app/ImageCompare.h"
#include "rt/app/NativeWindow.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/render/BandPool.h"
#include "rt/render/RenderStats.h"
#include "support/XServer.h"
#include "support/XwdImage.h"

// The X client libraries SDL loads and unloads again keep a few small allocations that the
// leak checker cannot even name; the runtime's own code is leak-checked by the headless tests.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

namespace rt {
namespace {

// At each thread count: frames are drawn in bands while the one before is presented.
class Window : public ::testing::TestWithParam<int> {
 protected:
  ~Window() override { setRenderThreads(saved_); }
  int saved_ = renderThreads();
};

INSTANTIATE_TEST_SUITE_P(Threads, Window, ::testing::Values(1, 2, 8),
                         [](const auto& info) { return std::to_string(info.param) + "_threads"; });

TEST_P(Window, StagesReadBackFromTheXServer) {
  if (!::testsupport::onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  setRenderThreads(GetParam());
  ::testsupport::XServer server;
  // No server that takes clients is a fault of the machine, not of the runtime.
  if (!server.start()) GTEST_SKIP() << "no Xvfb took clients; the last one said:\n" << server.log();
  ::setenv("DISPLAY", server.display().c_str(), 1);
  ::setenv("SDL_VIDEODRIVER", "x11", 1);

  auto dir = std::filesystem::temp_directory_path() / ("window-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string capture = (dir / "window.png").string();
  std::string console = (dir / "console.png").string();
  {
    RuntimeOptions options;
    options.size = WindowSize{testsupport::kReferenceWidth, testsupport::kReferenceHeight};
    options.seed = 1;
    Application app(makeSdlBackend(), options);
    testsupport::buildReferenceScene(app.stage());

    // A second window with its own unscaled stage: a 40x30 green block at (10, 20) on white.
    ASSERT_TRUE(NativeWindow::isSupported());
    NativeWindow window;
    window.setTitle("Console");
    window.setSize(120, 90);
    auto block = std::make_shared<Sprite>();
    block->graphics().beginFill(0x00FF00);
    block->graphics().drawRect(0, 0, 40, 30);
    block->setX(10);
    block->setY(20);
    window.stage().addChild(block);
    window.activate();
    // A loaded machine may map and expose the windows late: keep drawing frames and reading the
    // windows back until both show what was drawn, for a few seconds at most.
    for (int attempt = 0; attempt < 40; ++attempt) {
      for (int i = 0; i < 5; ++i) app.runFrame();
      bool captured = true;
      for (auto [name, file] : {std::pair{"Skyrend", capture}, std::pair{"Console", console}}) {
        std::string command = "xwd -silent -display " + server.display() + " -name " + name + " | convert xwd:- png:" + file;
        captured = captured && std::system(command.c_str()) == 0;
      }
      if (captured && compareImages(loadPngSurface(capture), loadPngSurface(testsupport::referenceGoldenPath()), 2).matches())
        break;
      ::usleep(100 * 1000);
    }
  }
  auto pixel = [](const SurfaceRef& s, int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(s.data() + y * s.stride())[x] & 0xFFFFFF;
  };
  SurfaceRef shown = loadPngSurface(console);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown.width(), 120);
  EXPECT_EQ(shown.height(), 90);
  EXPECT_EQ(pixel(shown, 30, 35), 0x00FF00u);
  EXPECT_EQ(pixel(shown, 5, 5), 0xFFFFFFu);
  EXPECT_EQ(pixel(shown, 60, 35), 0xFFFFFFu);

  // The worked-out colours hold on the server's pixels too, not only by way of the golden picture.
  SurfaceRef main = loadPngSurface(capture);
  ASSERT_TRUE(main) << capture;
  ASSERT_EQ(main.width(), testsupport::kReferenceWidth);
  ASSERT_EQ(main.height(), testsupport::kReferenceHeight);
  EXPECT_EQ(testsupport::probeMismatches([&](int x, int y) { return pixel(main, x, y); }), std::vector<std::string>{});

  SurfaceRef golden = loadPngSurface(testsupport::referenceGoldenPath());
  ASSERT_TRUE(golden) << testsupport::referenceGoldenPath();
  ImageDifference d = compareImages(loadPngSurface(capture), golden, 2);
  EXPECT_TRUE(d.matches()) << "differing pixels " << d.pixelsOverTolerance << ", largest difference "
                           << d.maxChannelDifference << (d.sameSize ? "" : ", other size") << "; see " << capture;
  if (d.matches()) std::filesystem::remove_all(dir);
}

// A client of its own X server: the display and the video driver set before SDL starts.
class OwnXServer : public ::testing::Test {
 protected:
  explicit OwnXServer(const std::string& screen = "1280x800x24") : server_(screen) {}
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "xwd"})
      if (!::testsupport::onPath(tool)) GTEST_SKIP() << tool << " is not installed";
    if (!server_.start()) GTEST_SKIP() << "no Xvfb took clients; the last one said:\n" << server_.log();
    ::setenv("DISPLAY", server_.display().c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
  }
  ::testsupport::XServer server_;
};

using StaticScene = OwnXServer;

// A scene that does not change is drawn and presented once; the window still shows it.
TEST_F(StaticScene, IsPresentedOnceAndAgainOnlyWhenItChanges) {
  RuntimeOptions options;
  options.size = WindowSize{testsupport::kReferenceWidth, testsupport::kReferenceHeight};
  options.seed = 1;
  Application app(makeSdlBackend(), options);
  testsupport::buildReferenceScene(app.stage());
  RenderStats before = renderStats();
  auto runFrames = [&](int n) {
    for (int i = 0; i < n; ++i) app.runFrame();
  };
  runFrames(30);
  EXPECT_EQ(renderStats().framesDrawn - before.framesDrawn, 1u);
  EXPECT_EQ(renderStats().framesPresented - before.framesPresented, 1u);
  EXPECT_EQ(renderStats().framesUnchanged - before.framesUnchanged, 29u);

  app.stage().getChildAt(0)->setX(app.stage().getChildAt(0)->x() + 5);
  runFrames(30);
  EXPECT_EQ(renderStats().framesDrawn - before.framesDrawn, 2u);
  EXPECT_EQ(renderStats().framesPresented - before.framesPresented, 2u);

  // What the window shows is the last frame drawn, though nothing was presented for a while.
  std::optional<::testsupport::XwdImage> shown;
  for (int attempt = 0; attempt < 40 && !shown; ++attempt) {
    if (auto dump = server_.output("xwd -silent -name Skyrend")) shown = ::testsupport::parseXwd(*dump);
    if (!shown) ::usleep(100 * 1000);
  }
  ASSERT_TRUE(shown);
  const SurfaceRef& frame = app.lastFrame();
  ASSERT_EQ(shown->width, frame.width());
  ASSERT_EQ(shown->height, frame.height());
  int differing = 0;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x)
      if ((reinterpret_cast<const std::uint32_t*>(frame.data() + y * frame.stride())[x] & 0xFFFFFF) != shown->at(x, y))
        ++differing;
  EXPECT_EQ(differing, 0);
}

struct Geometry {
  int x = 0, y = 0, width = 0, height = 0;
};

// On screens of several sizes the game window and a 600 x 800 console (as the desktop test
// console) lie inside the screen: side by side where both fit, else the console over the game
// at its left edge, made no taller than the screen.
class WindowsOnTheScreen : public OwnXServer, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  WindowsOnTheScreen()
      : OwnXServer(std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second) + "x24") {}
  std::optional<Geometry> geometry(const std::string& title) const {
    auto text = server_.output("xdotool search --name '^" + title + "$' getwindowgeometry --shell");
    if (!text) return std::nullopt;
    Geometry g;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
      auto eq = line.find('=');
      if (eq == std::string::npos) continue;
      std::string key = line.substr(0, eq);
      int value = std::atoi(line.c_str() + eq + 1);
      if (key == "X") g.x = value;
      else if (key == "Y") g.y = value;
      else if (key == "WIDTH") g.width = value;
      else if (key == "HEIGHT") g.height = value;
    }
    return g;
  }
};

INSTANTIATE_TEST_SUITE_P(Screens, WindowsOnTheScreen,
                         ::testing::Values(std::pair{1920, 1080}, std::pair{1600, 900}, std::pair{1280, 720}),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

TEST_P(WindowsOnTheScreen, TheGameAndTheConsoleStayInside) {
  auto [screenWidth, screenHeight] = GetParam();
  RuntimeOptions options;
  options.size = WindowSize{1024, 600};
  Application app(makeSdlBackend(), options);
  NativeWindow console;
  console.setTitle("Console");
  console.setSize(600, 800);
  console.activate();
  std::optional<Geometry> game, shown;
  for (int attempt = 0; attempt < 40; ++attempt) {
    for (int i = 0; i < 3; ++i) app.runFrame();
    game = geometry("Skyrend");
    shown = geometry("Console");
    if (game && shown && shown->width > 1) break;
    ::usleep(100 * 1000);
  }
  ASSERT_TRUE(game && shown);
  for (auto [name, g] : {std::pair{"game", *game}, std::pair{"console", *shown}}) {
    EXPECT_GE(g.x, 0) << name;
    EXPECT_GE(g.y, 0) << name;
    EXPECT_LE(g.x + g.width, screenWidth) << name;
    EXPECT_LE(g.y + g.height, screenHeight) << name;
  }
  EXPECT_EQ(game->width, 1024);
  EXPECT_EQ(game->height, 600);
  EXPECT_EQ(shown->width, 600);
  EXPECT_EQ(shown->height, std::min(800, screenHeight));
  EXPECT_EQ(console.height(), shown->height) << "the console's stage has the window's size";
  if (1024 + 600 <= screenWidth) {
    EXPECT_TRUE(shown->x + shown->width <= game->x || game->x + game->width <= shown->x) << "side by side";
  } else {
    EXPECT_EQ(shown->x, game->x) << "over the game at its left edge";
  }
}

// A still window the console covered shows its picture again once it is uncovered, though no
// frame is presented for it.
class CoveredWindow : public OwnXServer {
 protected:
  CoveredWindow() : OwnXServer("1280x720x24") {}
};

TEST_F(CoveredWindow, ShowsItsPictureAgainWhenRaised) {
  RuntimeOptions options;
  options.size = WindowSize{1024, 600};
  Application app(makeSdlBackend(), options);
  auto ground = std::make_shared<Sprite>();
  ground->graphics().beginFill(0x3080C0);
  ground->graphics().drawRect(0, 0, 1024, 600);
  app.stage().addChild(ground);
  NativeWindow console;
  console.setTitle("Console");
  console.setSize(600, 800);
  console.activate();
  for (int i = 0; i < 20; ++i) app.runFrame();
  ASSERT_TRUE(server_.output("xdotool search --name '^Console$'")) << "the console never opened";
  RenderStats before = renderStats();
  ASSERT_TRUE(server_.output("xdotool search --name '^Skyrend$' windowraise"));
  std::optional<::testsupport::XwdImage> shown;
  int differing = -1;
  for (int attempt = 0; attempt < 40 && differing != 0; ++attempt) {
    for (int i = 0; i < 3; ++i) app.runFrame();
    if (auto dump = server_.output("xwd -silent -name Skyrend")) shown = ::testsupport::parseXwd(*dump);
    if (!shown) continue;
    differing = int(std::count_if(shown->rgb.begin(), shown->rgb.end(), [](std::uint32_t rgb) { return rgb != 0x3080C0; }));
    if (differing != 0) ::usleep(100 * 1000);
  }
  EXPECT_EQ(differing, 0) << "pixels not of the picture after the window was raised";
  EXPECT_EQ(renderStats().framesPresented - before.framesPresented, 0u);
}

}  // namespace
}  // namespace rt
