// The reference scene in a real SDL window on an X server of our own, read back from the
// server and compared with the golden picture.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "rt/render/ReferenceScene.h"
#include "rt/app/Application.h"
#include "rt/app/ImageCompare.h"
#include "rt/app/NativeWindow.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/render/BandPool.h"
#include "support/XServer.h"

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

}  // namespace
}  // namespace rt
