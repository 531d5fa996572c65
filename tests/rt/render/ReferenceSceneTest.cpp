/*
 * Renders one shared scene at several thread counts and checks the frame against hand-worked probe
 * pixels, a stored golden image and a PNG written and read back. SetUp leaves the frame that three
 * of the cases compare, while the low-quality case changes the stage and renders it again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "rt/display/BitmapData.h"
#include "rt/display/Stage.h"
#include "rt/image/ImageCodec.h"
#include "rt/render/BandPool.h"
#include "rt/render/ReferenceScene.h"
#include "rt/render/Renderer.h"

namespace rt {
namespace {

std::string hex(std::uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%06X", v & 0xFFFFFF);
  return buf;
}

// Every case runs at each thread count: the bands must add up to the same picture.
class ReferenceScene : public ::testing::TestWithParam<int> {
 protected:
  // The thread count is global, not an argument of the renderer, so it must be set before the
  // frame is drawn.
  void SetUp() override {
    setRenderThreads(GetParam());
    testsupport::buildReferenceScene(*stage);
    frame = renderer.renderToBitmap(*stage);
  }
  std::shared_ptr<Stage> stage = std::make_shared<Stage>();
  Renderer renderer;
  std::shared_ptr<BitmapData> frame;
};

INSTANTIATE_TEST_SUITE_P(Threads, ReferenceScene, ::testing::Values(1, 2, 8),
                         [](const auto& info) { return std::to_string(info.param) + "_threads"; });

TEST_P(ReferenceScene, ProbesMatchTheWorkedOutColours) {
  ASSERT_EQ(frame->width(), testsupport::kReferenceWidth);
  // The probes hold RGB only, so opacity, the top byte of 0xAARRGGBB, is checked apart.
  for (const auto& probe : testsupport::referenceProbes()) EXPECT_EQ(frame->getPixel32(probe.x, probe.y) >> 24, 0xFFu) << probe.what;
  EXPECT_EQ(testsupport::probeMismatches([&](int x, int y) { return frame->getPixel32(x, y); }), std::vector<std::string>{});
}

TEST_P(ReferenceScene, MatchesTheGoldenImage) {
  std::string golden = testsupport::referenceGoldenPath();
  if (std::getenv("SKYREND_UPDATE_GOLDEN")) {
    ASSERT_TRUE(writePng(*frame, golden));
    GTEST_SKIP() << "golden image rewritten: " << golden;
  }
  ASSERT_TRUE(std::filesystem::exists(golden)) << golden << " is missing (run with SKYREND_UPDATE_GOLDEN=1)";
  auto expected = loadImageFile(golden);
  // Images of different sizes give 256 and so fail this limit as well.
  EXPECT_LE(testsupport::maxChannelDifference(*frame, *expected), 4);
}

TEST_P(ReferenceScene, LowQualityDrawsHardEdges) {
  stage->setQualityLevel(StageQuality::Low);
  auto low = renderer.renderToBitmap(*stage);
  std::uint32_t edge = low->getPixel32(255, 55) & 0xFFFFFF;
  // Without antialiasing a pixel is all shape or all stage, so a blend of purple and white fails.
  EXPECT_TRUE(edge == 0x800080 || edge == 0xFFFFFF) << hex(edge);
}

TEST_P(ReferenceScene, ScreenshotIsAReadablePng) {
  auto path = std::filesystem::temp_directory_path() / ("reference_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(renderer.writeScreenshot(*stage, path.string()));
  auto back = loadImageFile(path.string());
  // PNG is lossless, so no tolerance is needed.
  EXPECT_EQ(testsupport::maxChannelDifference(*frame, *back), 0);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace rt
