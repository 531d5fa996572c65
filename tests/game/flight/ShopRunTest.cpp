// The host executable run headless on a recorded script with a save holding five credits at the
// step of mission 3: a press on the title starts the mission, a press on the HUD's shop button
// opens the shop over it, a press on the shield buys it and play goes on; then the Back key and
// YES leave. At two stage sizes.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "../GameWorld.h"
#include "rt/app/ImageCompare.h"
#include "rt/store/SharedObject.h"
#include "rt/store/TempDirectory.h"

namespace skyrend {
namespace {

struct Size {
  int width, height;
};

class ShopRun : public ::testing::TestWithParam<Size> {
 protected:
  std::string path(const std::string& name) const { return (dir_.path() / name).string(); }
  // A save at the campaign step of mission 3 with five credits, as the title will load it.
  void writeSave(const std::string& storage) {
    GameWorld world(1024, 600, storage);
    auto store = rt::SharedObject::getLocal("skyrend_save");
    (*store->data())["CINEMATICS_CNT"] = 4;
    (*store->data())["CREDITS"] = 5;
    store->flush();
  }
  std::string run(const std::string& name, const Size& size, int frames, const std::string& shots) {
    std::string dir = path(name);
    writeSave(dir + "/storage");
    std::string command = "LSAN_OPTIONS=suppressions=" SKYREND_LSAN_SUPPRESSIONS " " SKYREND_EXE
                          " --headless --seed 3 --size " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                          " --frames " + std::to_string(frames) + " --storage " + dir + "/storage --log " + dir +
                          ".log --input " + path("script.txt") + " " + shots + " > " + dir + ".out 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream log(dir + ".log");
    std::stringstream text;
    text << log.rdbuf();
    return text.str();
  }
  // The colour at (x, y), 0xRRGGBB.
  static std::uint32_t pixel(const rt::SurfaceRef& shot, int x, int y) {
    shot.flush();
    const unsigned char* row = shot.data() + std::size_t(y) * std::size_t(shot.stride());
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
  }
  // The sum of the colour channels at (x, y).
  static int brightness(const rt::SurfaceRef& shot, int x, int y) {
    std::uint32_t c = pixel(shot, x, y);
    return int((c >> 16) & 0xFF) + int((c >> 8) & 0xFF) + int(c & 0xFF);
  }

  rt::test::TempDirectory dir_;
};

TEST_P(ShopRun, TheShopButtonOpensTheShopOverTheMissionAndAPurchaseClosesIt) {
  const Size size = GetParam();
  const int shopX = size.width - 110 - 70 + 37, shopY = 10 + 37;
  const int panelX = (size.width - 450) / 2, panelY = (size.height - 195) / 2;
  const int shieldX = panelX + 187 + 37, shieldY = panelY + 76 + 50;
  // CONTINUE, the title menu's second entry: H/8 high, 0.75 H/8 below the first, from (H - 3.25 H/8) / 2.
  const int menuX = size.width / 2, continueY = int((size.height - 3.25 * size.height / 8) / 2 + 0.75 * size.height / 8 +
                                                    size.height / 16);
  std::ofstream(path("script.txt")) << "# the test message's cross, the title, CONTINUE, mission 3's story's SKIP\n"
                                    << "200 pointer down 784 178\n201 pointer up 784 178\n"
                                    << "480 pointer down " << size.width / 2 << " " << size.height / 2 << "\n"
                                    << "481 pointer up " << size.width / 2 << " " << size.height / 2 << "\n"
                                    << "520 pointer down " << menuX << " " << continueY << "\n"
                                    << "521 pointer up " << menuX << " " << continueY << "\n"
                                    << "620 pointer down " << size.width / 2 << " 50\n"
                                    << "621 pointer up " << size.width / 2 << " 50\n"
                                    << "700 pointer down " << shopX << " " << shopY << "\n"
                                    << "701 pointer up " << shopX << " " << shopY << "\n"
                                    << "760 pointer move " << shieldX << " " << shieldY << "\n"
                                    << "761 pointer down " << shieldX << " " << shieldY << "\n"
                                    << "762 pointer up " << shieldX << " " << shieldY << "\n"
                                    << "# leave with the Back key and YES, which unloads the game with its sounds\n"
                                    << "795 key down 16777238\n796 key up 16777238\n"
                                    << "805 pointer down " << size.width / 2 << " " << size.height / 2 + 30 << "\n"
                                    << "806 pointer up " << size.width / 2 << " " << size.height / 2 + 30 << "\n";
  const std::string shots = path("shot");
  std::string log = run("run", size, 880,
                        "--screenshot 690:" + shots + "-play.png --screenshot 750:" + shots + "-shop.png --screenshot 790:" +
                            shots + "-after.png");
  EXPECT_NE(log.find("API log:screen title"), std::string::npos);
  rt::SurfaceRef play = rt::loadPngSurface(shots + "-play.png"), shop = rt::loadPngSurface(shots + "-shop.png"),
                 after = rt::loadPngSurface(shots + "-after.png");
  ASSERT_TRUE(play && shop && after);
  const int cornerX = 5, cornerY = size.height - 140;
  EXPECT_NE(pixel(shop, size.width / 2, panelY + 20), pixel(play, size.width / 2, panelY + 20)) << "the panel shows";
  EXPECT_LT(brightness(shop, cornerX, cornerY), brightness(play, cornerX, cornerY)) << "the level darkened";
  rt::ImageDifference panelGone = rt::compareImages(after, shop, 8);
  EXPECT_FALSE(panelGone.matches()) << "the purchase closed the shop";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShopRun, ::testing::Values(Size{1024, 600}, Size{800, 480}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace skyrend
