// The host executable run headless as a player goes through the front door: the splash, the
// title, its menu, the credits closed again, and EXIT answered YES, at two stage sizes.
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/RunLog.h"
#include "game/assets/NamedAssets.h"
#include "rt/app/ImageCompare.h"
#include "rt/display/DisplayObjectContainer.h"
#include "rt/store/TempDirectory.h"

namespace skyrend {
namespace {

using testsupport::inOrder;

class FrontRun : public ::testing::Test {
 protected:
  // Runs the host on the script; its exit status, with the log in `log`.
  int run(int width, int height, const std::string& script, const std::string& shots, std::string& log) {
    std::ofstream(path("script.txt")) << script;
    std::string command = "LSAN_OPTIONS=suppressions=" SKYREND_LSAN_SUPPRESSIONS " " SKYREND_EXE " --headless --size " +
                          std::to_string(width) + "x" + std::to_string(height) + " --frames 800 --storage " +
                          path("storage") + " --log " + path("run.log") + " --input " + path("script.txt") + " " + shots +
                          " > " + path("out.txt") + " 2>&1";
    int status = std::system(command.c_str());
    std::ifstream in(path("run.log"));
    std::stringstream text;
    text << in.rdbuf();
    log = text.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string path(const std::string& name) const { return (dir_.path() / name).string(); }

 private:
  rt::test::TempDirectory dir_;
};

std::string press(int frame, double x, double y) {
  std::string at = " " + std::to_string(int(x)) + " " + std::to_string(int(y)) + "\n";
  return std::to_string(frame - 1) + " pointer move" + at + std::to_string(frame) + " pointer down" + at +
         std::to_string(frame + 1) + " pointer up" + at;
}

// A press on the cross of the desktop's test message, which shows over the game from its first
// advert on; overlays are laid out on the 1024 x 600 design stage whatever the stage's size.
std::string closeTestMessage(int frame) { return press(frame, 784, 178); }

TEST_F(FrontRun, TheTitleItsMenuTheCreditsAndExitAsAPlayerSeesThem) {
  for (auto [W, H] : {std::array<int, 2>{1024, 600}, std::array<int, 2>{800, 480}}) {
    SCOPED_TRACE(std::to_string(W) + "x" + std::to_string(H));
    // A menu entry's middle: b = H/8 high, 0.75 b apart, from (H - 3.25 b) / 2.
    const double b = H / 8.0, y0 = (H - 3.25 * b) / 2;
    auto entry = [&](int n) { return y0 + 0.75 * b * n + b / 2; };
    auto panel = generateMCByString("ARE_YOU_SURE_LNK");
    auto button = generateMCByString("BUTTON_LNK");
    const double yesX = (W - panel->width()) / 2 + 23 + button->width() / 2;
    const double yesY = (H - panel->height()) / 2 + 125 + button->height() / 2;
    std::string script = closeTestMessage(200) + press(480, W / 2.0, H / 2.0) + press(520, W / 2.0, entry(3)) + press(590, W / 2.0, 27) +
                         press(610, W / 2.0, entry(5)) + press(640, yesX, yesY);
    std::string shots;
    for (auto [frame, name] : {std::pair{475, "title"}, {515, "menu"}, {580, "credits"}, {630, "question"}})
      shots += " --screenshot " + std::to_string(frame) + ":" + path(std::string(name) + ".png");
    std::string log;
    EXPECT_EQ(run(W, H, script, shots, log), 0) << log;
    EXPECT_TRUE(inOrder(log, {"API log:screen splash", "API log:screen title", "API log:screen menu",
                              "API log:screen credits", "command mvRequestQuitGame com.morvane.skyrend",
                              "application exit 0"}));

    auto whiteIn = [&](const rt::SurfaceRef& shot, int y0, int y1) {
      int n = 0;
      for (int y = y0; y < y1; ++y)
        for (int x = 0; x < shot.width(); ++x) {
          std::uint32_t p = reinterpret_cast<const std::uint32_t*>(shot.data() + y * shot.stride())[x];
          n += ((p >> 16) & 0xFF) > 230 && ((p >> 8) & 0xFF) > 230 && (p & 0xFF) > 230;
        }
      return n;
    };
    rt::SurfaceRef title = rt::loadPngSurface(path("title.png")), menu = rt::loadPngSurface(path("menu.png")),
                   credits = rt::loadPngSurface(path("credits.png"));
    ASSERT_TRUE(title && menu && credits);
    ASSERT_EQ(menu.width(), W);
    // The logo's white word in the middle of the title.
    EXPECT_GT(whiteIn(title, H / 2, H / 2 + H / 10), 1000);
    // NEW CAMPAIGN's white caption; CONTINUE greyed at the start of a campaign.
    auto band = [&](int n) { return std::array<int, 2>{int(entry(n) - b / 4), int(entry(n) + b / 4)}; };
    EXPECT_GT(whiteIn(menu, band(0)[0], band(0)[1]), 300);
    EXPECT_EQ(whiteIn(menu, band(1)[0], band(1)[1]), 0);
    // The credits: black all over but for their first heading rising from the bottom and CLOSE.
    EXPECT_EQ(whiteIn(credits, 50, H / 2), 0);
    EXPECT_GT(whiteIn(credits, H / 2, H), 50);
  }
}

}  // namespace
}  // namespace skyrend
