/*
 * Checks the scrolling credits: their layers and headings, the scroll, when CLOSE appears and what
 * the logos open. The screen is opened by VRK_CREDITS, whose second argument decides whether CLOSE
 * shows from the start, or by the campaign's last step through CINEMATICS. Frames are stepped by
 * hand, and the block climbs one pixel a frame from below the stage. No link needs a browser here,
 * since the opener writes a log line that the fixture's sink picks up. The helpers reach into the
 * open screen, so a test has to open the credits before using them.
 */
#include <cmath>

#include "FrontGame.h"
#include "game/Routines.h"
#include "game/campaign/Credits.h"
#include "rt/display/Stage.h"
#include "rt/log/Log.h"

namespace skyrend {
namespace {

// Adds a log sink to the front game and keeps the rest of each line that starts with "open ".
class Credits : public FrontGame {
 protected:
  void SetUp() override {
    FrontGame::SetUp();
    // Added after the base set-up, so lines logged during that are not collected.
    sink_ = rt::addLogSink([this](std::string_view line) {
      if (line.starts_with("open ")) opened.emplace_back(line.substr(5));
    });
  }
  // The sink captures this fixture, so it must go before the fixture does; otherwise a later log
  // line would write into a dead object.
  void TearDown() override { rt::removeLogSink(sink_); }

  rt::DisplayObjectContainer& screen() { return *g->VRK_CREDITS_SCREEN; }
  std::shared_ptr<rt::DisplayObject> block() { return screen().getChildByName("VRK_CREDITS_BLOCK"); }
  // CLOSE is found by its place as the topmost child, so a layer added over it would break this
  // helper.
  std::shared_ptr<rt::DisplayObject> closeButton() { return screen().getChildAt(screen().numChildren() - 1); }
  // The headings and entries of the block, top to bottom, each text cut at its first line break.
  std::vector<std::string> lines() {
    std::vector<std::string> found;
    auto& all = *block()->asContainer();
    for (int i = 0; i < all.numChildren(); ++i) {
      auto child = all.getChildAt(i);
      // A heading sits inside a container, so the text of a container's first child replaces the
      // container's own. Children with no text are left out.
      std::string t = text(child);
      if (auto* beam = child->asContainer(); beam && beam->numChildren() > 0) t = text(beam->getChildAt(0));
      if (!t.empty()) found.push_back(t.substr(0, t.find('\n')));
    }
    return found;
  }

  std::vector<std::string> opened;  // the addresses the link opener was given

 private:
  int sink_ = 0;
};

TEST_F(Credits, FiveSectionsInOrderAboveTheTitleWithTheirLogosAndCloseAtOnceFromTheMenu) {
  TITLE_SCREEN(*g);
  VRK_CREDITS(*g, true);
  ASSERT_TRUE(g->VRK_CREDITS_SCREEN);
  EXPECT_EQ(g->getChildAt(g->numChildren() - 1), g->VRK_CREDITS_SCREEN) << "not above the title";
  EXPECT_EQ(screens(), (std::vector<std::string>{"screen title", "screen credits"}));
  std::vector<std::string> headings;
  for (const auto& line : lines())
    if (line == "PROGRAMMING" || line == "GRAPHICS" || line == "MUSIC" || line == "HISTORICAL FOOTAGE" ||
        line == "SPECIAL THANKS")
      headings.push_back(line);
  EXPECT_EQ(headings, (std::vector<std::string>{"PROGRAMMING", "GRAPHICS", "MUSIC", "HISTORICAL FOOTAGE", "SPECIAL THANKS"}));
  EXPECT_EQ(lines().at(1), "Skyrend Studio");
  for (const auto& line : lines()) EXPECT_EQ(line.find("http"), std::string::npos) << line;
  // Black ground, the camouflage at a tenth, the fade drawing, the block, CLOSE.
  ASSERT_EQ(screen().numChildren(), 5);
  EXPECT_EQ(screen().getChildAt(1)->alpha(), 0.1);
  // The block starts just below the 600 px stage, and ten frames at one pixel each bring it to
  // 590.
  EXPECT_EQ(block()->y(), 600);
  EXPECT_TRUE(closeButton()->visible());
  EXPECT_EQ(closeButton()->x(), (1024 - 251) / 2.0);
  step(10);
  EXPECT_EQ(block()->y(), 590);

  harness().press(*closeButton()->asContainer()->getChildByName("HIT_AREA"));
  EXPECT_FALSE(g->VRK_CREDITS_SCREEN);
  EXPECT_TRUE(g->CONTAINER && g->CONTAINER->numChildren() > 0) << "the title is gone";
}

// At the campaign's end CLOSE waits until the block has stopped with its last 80 px below the
// screen; a stage under 450 px wide still lays the credits out 450 wide.
TEST_F(Credits, WithoutCloseTheyScrollToTheEndFirstAndANarrowStageGetsThemAt450) {
  for (int width : {1024, 400}) {
    SCOPED_TRACE(width);
    g->STAGEWIDTH = width;
    VRK_CREDITS(*g, false);
    EXPECT_EQ(g->VRK_STAGE_WIDTH.toNumber(), width < 450 ? 450 : width);
    EXPECT_EQ(screen().getChildAt(0)->width(), width < 450 ? 450 : width);
    // The block rests when its lower edge is about 80 px below the stage. With a height of 1000.5
    // the travel is ceil(920.5) = 921 frames, which leaves the block at y = -321 and its lower
    // edge at 679.5.
    const int travel = int(std::ceil(block()->height() - 80));
    ASSERT_GT(travel, 600);
    step(travel);
    EXPECT_FALSE(closeButton()->visible());
    EXPECT_EQ(block()->y(), 600 - travel);
    // CLOSE comes one frame after the block has covered its whole travel, and the block must not
    // move again.
    step();
    EXPECT_TRUE(closeButton()->visible());
    const double stopped = block()->y();
    step(5);
    EXPECT_EQ(block()->y(), stopped);
    VRK_CREDITS_CLOSE(*g);
  }
}

TEST_F(Credits, TheCampaignsLastStepOpensTheTitleWithTheCreditsOverItAndCloseHidden) {
  g->CINEMATICS_CNT = double(g->CINEMATS->size() - 1);
  CINEMATICS(*g);
  EXPECT_EQ(screens(), (std::vector<std::string>{"screen title", "screen credits"}));
  ASSERT_TRUE(g->VRK_CREDITS_SCREEN);
  EXPECT_FALSE(closeButton()->visible());
  EXPECT_TRUE(g->CONTAINER && g->CONTAINER2);
}

TEST_F(Credits, AResizeClosesThem) {
  VRK_CREDITS(*g, true);
  step(3);
  harness().app().setMainWindowSize(800, 480);
  EXPECT_FALSE(g->VRK_CREDITS_SCREEN);
  EXPECT_FALSE(harness().findByName("VRK_CREDITS_SCREEN"));
}

// A release on a logo opens its address once through the link opener; not while a drag is counted.
TEST_F(Credits, ALogoOpensItsAddressOnReleaseUnlessADragIsUnderWay) {
  VRK_CREDITS(*g, true);
  std::vector<std::shared_ptr<rt::DisplayObject>> logos;
  auto& all = *block()->asContainer();
  for (int i = 0; i < all.numChildren(); ++i)
    if (all.getChildAt(i)->getProperty("LINK").isString()) logos.push_back(all.getChildAt(i));
  ASSERT_EQ(logos.size(), 2u);
  // Brings the block up from below the stage, where the pointer could not reach its logos.
  block()->setY(0);
  for (const auto& logo : logos) {
    const std::string address = logo->getProperty("LINK").toString();
    EXPECT_TRUE(address.starts_with("https://www.skyrend.example/")) << address;
    EXPECT_NEAR(logo->x() + logo->width() / 2, 512, 1);
    opened.clear();
    auto at = harness().centreOf(*logo);
    harness().pointerMove(at.x, at.y);
    harness().pointerDown(at.x, at.y);
    step();
    EXPECT_TRUE(opened.empty()) << "opened on press";
    harness().pointerUp(at.x, at.y);
    step();
    EXPECT_EQ(opened, std::vector<std::string>{address});
    // Stands for a drag in progress. The size stays at 1 because the earlier, proper release
    // already opened the address once.
    g->DRAG_TIME = 3;
    harness().pointerDown(at.x, at.y);
    harness().pointerUp(at.x, at.y);
    step();
    EXPECT_EQ(opened.size(), 1u) << "opened after a drag";
    g->DRAG_TIME = 0;
  }
}

}  // namespace
}  // namespace skyrend
