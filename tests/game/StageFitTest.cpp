/*
 * Checks how sizes follow the stage and how the detail and quality names become settings. RESCALE
 * reads the stage fields of a GameState, which the first test sets by hand and the last fills
 * through SET_stageWidthHeight. SET_DETAIL and SET_QUALITY read names stored in g, so those fields
 * must be set before the call.
 */
#include "game/stage/StageFit.h"

#include "GameFixture.h"

namespace skyrend {
namespace {

TEST(StageFit, RescaleAtTheListedStageSizes) {
  const double sides[] = {480, 540, 600, 640, 720, 768, 800, 900, 1080, 1200, 1440, 2160};
  const double eleven[] = {14, 13, 11, 11, 9, 8, 8, 6, 3, 1, 1, 1};
  const double five[] = {6, 6, 5, 5, 4, 4, 4, 3, 1, 1, 1, 1};
  for (std::size_t i = 0; i < std::size(sides); ++i) {
    // The 4000 side is the longer one in every row, so the result must come from the shorter side,
    // and swapping the two must change nothing. The listed values fit size * (2 - side / 600),
    // rounded up and at least 1: for 11 at 900 that is 5.5, so 6, and at 600 the size is
    // unchanged.
    GameState g;
    g.STAGEWIDTH = 4000;
    g.STAGEHEIGHT = sides[i];
    EXPECT_EQ(RESCALE(g, 11), eleven[i]) << sides[i];
    EXPECT_EQ(RESCALE(g, 5), five[i]) << sides[i];
    std::swap(g.STAGEWIDTH, g.STAGEHEIGHT);
    EXPECT_EQ(RESCALE(g, 11), eleven[i]) << "portrait " << sides[i];
  }
}

class Quality : public GameFixture {};

TEST_F(Quality, SetDetailGivesTheEffectSwitches) {
  struct Case {
    const char* detail;
    const char* wrapper;
    bool whiteSmoke, smoke, rubble;
    double smokeDelay, density;
    const char* inGame;
  };
  // In these rows the in-game quality is the lower of detail and wrapper quality: HIGH with LOW
  // gives LOW, and LOW with MEDIUM gives LOW.
  const Case cases[] = {
      {"HIGH", "MEDIUM", true, true, true, 1, 25, "MEDIUM"},   {"HIGH", "LOW", true, true, true, 1, 25, "LOW"},
      {"MEDIUM", "MEDIUM", false, true, true, 2, 15, "MEDIUM"}, {"LOW", "MEDIUM", false, false, false, 3, 0, "LOW"},
  };
  for (const auto& c : cases) {
    g->DETAIL = c.detail;
    g->WRAPPER_QUALITY = c.wrapper;
    SET_DETAIL(*g);
    EXPECT_EQ(g->DETAIL_WHITE_SMOKE, c.whiteSmoke) << c.detail;
    EXPECT_EQ(g->DETAIL_SMOKE, c.smoke) << c.detail;
    EXPECT_EQ(g->DETAIL_RUBBLE, c.rubble) << c.detail;
    EXPECT_EQ(g->SMOKE_DELAY, c.smokeDelay) << c.detail;
    EXPECT_EQ(g->EXPLOSION_DENSITY2, c.density) << c.detail;
    EXPECT_EQ(g->IN_GAME_QUALITY, c.inGame) << c.detail << " " << c.wrapper;
  }
  g->DETAIL = "ULTRA";
  // No row above gives 9, so finding it afterwards shows that an unknown detail name leaves the
  // delay alone.
  g->SMOKE_DELAY = 9;
  SET_DETAIL(*g);
  EXPECT_EQ(g->SMOKE_DELAY, 9);
}

TEST_F(Quality, SetQualityMapsTheNames) {
  g->WRAPPER_QUALITY = "MEDIUM";
  g->IN_GAME_QUALITY = "LOW";
  struct Case {
    const char* name;
    rt::StageQuality quality;
  };
  // HIGH takes the wrapper's quality and an empty name takes the in-game one, hence Medium and Low
  // here. An unknown name gives Best; it follows LOW, so Best cannot be left over from the row
  // before.
  const Case cases[] = {{"HIGH", rt::StageQuality::Medium}, {"", rt::StageQuality::Low}, {"BEST", rt::StageQuality::Best},
                        {"MEDIUM", rt::StageQuality::Medium}, {"LOW", rt::StageQuality::Low},
                        {"SHINY", rt::StageQuality::Best}};
  for (const auto& c : cases) {
    SET_QUALITY(*g, c.name);
    EXPECT_EQ(stage().qualityLevel(), c.quality) << c.name;
  }
}

TEST_F(Quality, StageSizeFields) {
  SET_stageWidthHeight(*g);
  EXPECT_EQ(g->STAGEWIDTH, 1024);
  EXPECT_EQ(g->STAGEHEIGHT, 600);
  // STAGE_WH is the shorter side, and at 600 both sizes come back unscaled.
  EXPECT_EQ(g->STAGE_WH, 600);
  EXPECT_EQ(RESCALE(*g, 11), 11);
  EXPECT_EQ(RESCALE(*g, 5), 5);
}

}  // namespace
}  // namespace skyrend
