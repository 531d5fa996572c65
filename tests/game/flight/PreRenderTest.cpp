/*
 * Runs the pre-render pass frame by frame and checks its progress text, the pictures it leaves on
 * the game and its behaviour when a package fails. The pass takes its packages from
 * PRE_RENDER_PACKAGES and reports through the log, where "screen title" marks its end. Both tests
 * share one world: the first relies on a pass that has not yet run, and the second sets the
 * sequence back and starts it again.
 */
#include "game/flight/PreRender.h"

#include "game/Routines.h"

#include <cmath>
#include <vector>

#include "FlightWorld.h"
#include "game/assets/NamedAssets.h"
#include "game/stage/StageFit.h"
#include "rt/display/BitmapData.h"
#include "rt/display/DisplayObjectContainer.h"
#include "rt/text/TextField.h"

namespace skyrend {
namespace {

class PreRender : public FlightWorld {
 protected:
  static void SetUpTestSuite() { setUpWorld(false); }

  // Gives the first text field on the progress screen, or an empty text once that screen is gone.
  std::string progressText() {
    if (!game().PRE_RENDER_SCREEN_MC) return "";
    for (const auto& child : game().PRE_RENDER_SCREEN_MC->children())
      if (auto text = std::dynamic_pointer_cast<rt::TextField>(child)) return text->text();
    return "";
  }
  // Whether the picture holds `part` with its top-left corner at (x, y).
  static bool holds(const rt::BitmapData& picture, const rt::BitmapData& part, int x, int y) {
    for (int py = 0; py < part.height(); ++py)
      for (int px = 0; px < part.width(); ++px)
        if (picture.getPixel32(x + px, y + py) != part.getPixel32(px, py)) return false;
    return true;
  }
  // Draws a clip at the given width and in proportion, with the height rounded down. A pixel
  // comparison works only at the same stage quality as the pass had.
  static std::shared_ptr<rt::BitmapData> rendered(const std::string& lnk, double width) {
    auto clip = generateMCByString(lnk);
    double scale = width / clip->width();
    return drawnBitmap(*clip, int(width), int(std::floor(clip->height() * scale)), scale, scale);
  }
};

TEST_F(PreRender, EightyThreePackagesInEightyFiveFramesThenTheTitle) {
  log().clear();
  std::vector<std::string> shown;
  bool titleBefore85 = false;
  for (int frame = 1; frame <= 85; ++frame) {
    step();
    // The last frame is left out, as it takes the progress screen away and brings the title.
    if (frame < 85) {
      shown.push_back(progressText());
      titleBefore85 = titleBefore85 || log().find("screen title") != std::string::npos;
    }
  }
  ASSERT_EQ(game().PRE_RENDER_PACKAGES->size(), 83u);
  EXPECT_EQ(shown.front(), "PRE-RENDERING 2%");
  // Frames count from 1, so index 41 is frame 42. Index 83 is frame 84, when the text stays at
  // 100% and the title is not yet up.
  EXPECT_EQ(shown[41], "PRE-RENDERING 51%");
  EXPECT_EQ(shown[82], "PRE-RENDERING 100%");
  EXPECT_EQ(shown[83], "PRE-RENDERING 100%");
  EXPECT_FALSE(titleBefore85);
  EXPECT_NE(log().find("screen title"), std::string::npos);
  EXPECT_FALSE(game().PRE_RENDER_SCREEN_MC);
  EXPECT_EQ(log().find("failed"), std::string::npos) << log();
  // Every picture of the packages, the tinted backgrounds of every id and time of day.
  for (const char* field : {"RADAR_BMP", "BULLET_BitmapData", "PARACHUTE_BMP", "CROSSHAIR", "TUT_THUMB_BMP2",
                            "PICKUP_INFO_BMP_SPEED", "PICKUP_DOT_BMP_BUOY", "LIFEHUD0", "LIFEHUD100"})
    EXPECT_TRUE(game().get(field).as<rt::BitmapData>()) << field;
  EXPECT_EQ(game().CROSSHAIR->width(), 24);  // 24 / 600 of the 600 px side
  for (const char* key : {"DUNKIRK_3_DAWN", "NORMANDY_3_NIGHT", "clouds4.png_DUSK", "THE_NETHERLANDS_MIDDAY"})
    EXPECT_EQ(game().tintCache.count(key), 1u) << key;
  EXPECT_EQ(game().tintCache.count("DUNKIRK_DAWN"), 0u);  // composite ids cache their base picture

  // The life HUD: the 60 px picture, then three 15 px digits 2 px apart, 5 px after it.
  SET_QUALITY(game(), "BEST");  // as the pass drew them
  auto hud = rendered("LIFE_HUD_LNK", 60);
  for (auto [percent, digits] : {std::pair{7, "007"}, {100, "100"}}) {
    auto picture = game().get("LIFEHUD" + std::to_string(percent)).as<rt::BitmapData>();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(holds(*picture, *hud, 0, 0)) << percent;
    for (int i = 0; i < 3; ++i) {
      auto digit = rendered(std::string("HUD_LIFE_") + digits[i] + "_LNK", 15);
      // With a 60 px picture the digits start at x = 65, 82 and 99, their lower edges level with
      // the picture's.
      EXPECT_TRUE(holds(*picture, *digit, i * (digit->width() + 2) + hud->width() + 5, hud->height() - digit->height()))
          << percent << " digit " << i;
    }
    // 60 + 5 + 34 + 15 = 114 px: no gap follows the last digit.
    EXPECT_EQ(picture->width(), hud->width() + 5 + 2 * 17 + 15);
  }
}

TEST_F(PreRender, AFailingPackageIsLoggedAndThePassGoesOn) {
  game().PRE_RENDER_SEQ = 0;
  // Cuts the list the first test left behind, and the setup then fills it again.
  game().PRE_RENDER_PACKAGES->resize(3);
  PRE_RENDER_SETUP(game());
  // Must come after the setup, which fills the list, and before the steps that reach this entry.
  game().PRE_RENDER_PACKAGES->at(5) = rt::makeList({"NO_SUCH_SCENERY", "DAWN"});
  START_GAME(game());
  log().clear();
  // As many frames as a pass without failure, so the failing package costs no extra one.
  step(85);
  EXPECT_NE(log().find("pre-render package 5 failed"), std::string::npos) << log();
  EXPECT_NE(log().find("screen title"), std::string::npos);
}

}  // namespace
}  // namespace skyrend
