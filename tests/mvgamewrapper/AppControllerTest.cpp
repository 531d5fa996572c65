/*
 * Drives a single-app controller on a headless stage and checks what it puts there and takes away
 * again. The more-games page is opened by call and closed by call or by navigation, while pausing
 * and resuming is followed through to the overlays' delayed wake-up or the tap screen. The clock
 * is virtual and moves as frames are stepped, so checks before and after advanceMs tell immediate
 * effects from timed ones. The orientation and the system link opener are process-wide, so the
 * tests that change them set them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "mvgamewrapper/AppContext.h"
#include "mvgamewrapper/AppController.h"
#include "mvgamewrapper/HostFixture.h"
#include "mvgamewrapper/MoreGamesShim.h"
#include "mvgamewrapper/MVGameWrapper.h"
#include "mvgamewrapper/overlays/OverlayManager.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/web/StageWebView.h"
#include "mvgamewrapper/urlHandlers/IURLHandler.h"

namespace mw = morvane::mvgamewrapper;
namespace ps = morvane::playerservices;

namespace {

class AppControllerTest : public morvane::test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    controller = std::make_unique<mw::SingleAppController>(harness->stage(), mw::AppContext::googlePlayContext());
  }
  // The controller holds on to the harness's stage, so it goes first, then one frame runs, and the
  // base class destroys the harness last.
  void TearDown() override {
    controller.reset();
    step();
    HostFixture::TearDown();
  }
  // Looks at direct children of the stage, adding 1 for each that casts to the page type.
  int pagesOnStage() {
    int pages = 0;
    auto& stage = harness->stage();
    for (int i = 0; i < stage.numChildren(); ++i) pages += dynamic_cast<mw::MoreGamesShim*>(stage.getChildAt(i).get()) != nullptr;
    return pages;
  }

  std::unique_ptr<mw::SingleAppController> controller;
};

TEST_F(AppControllerTest, AskingForTheMoreGamesPageWhileItIsOpenLeavesOnePageThatCloses) {
  controller->showMoreGames();
  controller->showMoreGames("", "https://pages.example/other");
  EXPECT_EQ(pagesOnStage(), 1);
  ASSERT_NE(controller->moreGamesShim(), nullptr);
  // rfind with start position 0 can match at the very beginning only, which makes this a
  // starts-with check on the second address.
  EXPECT_EQ(controller->moreGamesShim()->pageAddress().rfind("https://pages.example/other/v/2/googleplay/", 0), 0u);
  controller->closeMoreGames();
  EXPECT_EQ(pagesOnStage(), 0);
  EXPECT_FALSE(controller->showingMoreGames());
}

TEST_F(AppControllerTest, OnlyTheTimedResumeWakesTheOverlaysAndTheTapScreenFollowsTheOrientation) {
  // The activation count keeps running, so results are compared with a reading taken beforehand.
  int before = ps::OverlayManager::activations();
  controller->onDeactivate();
  controller->onActivate();
  EXPECT_EQ(ps::OverlayManager::activations(), before);
  advanceMs(mw::AppController::RESUME_DELAY + 50);
  EXPECT_EQ(ps::OverlayManager::activations(), before + 1);

  struct Case {
    const char* orientation;
    double width, height;
  };
  const std::string kept = mw::MVGameWrapper::ORIENTATION;
  for (const Case& c : {Case{"landscape", 1024, 600}, Case{"portrait", 600, 1024}}) {
    mw::MVGameWrapper::ORIENTATION = c.orientation;
    // Built after ORIENTATION is set; the new controller exists before the assignment destroys the
    // previous one.
    controller = std::make_unique<mw::SingleAppController>(harness->stage(), mw::AppContext::googlePlayContext());
    controller->gameWrapper->context()->wrapperTapToResume = true;
    int activated = ps::OverlayManager::activations();
    controller->onDeactivate();
    controller->onActivate();
    auto* screen = controller->resumeOverlay();
    ASSERT_NE(screen, nullptr) << c.orientation;
    EXPECT_EQ(screen->parent(), &harness->stage()) << c.orientation;
    EXPECT_DOUBLE_EQ(screen->width(), c.width) << c.orientation;
    EXPECT_DOUBLE_EQ(screen->height(), c.height) << c.orientation;
    controller->activateGame();
    advanceMs(mw::AppController::RESUME_DELAY + 50);
    // The screen is read through a raw pointer after leaving the stage, so the controller must
    // keep it alive past activateGame.
    EXPECT_EQ(screen->parent(), nullptr) << c.orientation;
    EXPECT_EQ(ps::OverlayManager::activations(), activated) << c.orientation;
  }
  mw::MVGameWrapper::ORIENTATION = kept;
}

TEST_F(AppControllerTest, NavigationsInsideTheMoreGamesPageCloseItOrLeaveThroughTheLinkHandler) {
  std::vector<std::string> opened;
  mw::urlHandlers::setSystemLinkOpener([&](const std::string& address) { opened.push_back(address); });
  controller->showMoreGames();
  auto* view = controller->moreGamesShim()->webView();
  ASSERT_NE(view, nullptr);
  view->simulateNavigate("https://store.example/app?id=x");
  EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/app?id=x"});
  EXPECT_TRUE(controller->showingMoreGames());
  // The view that reports the close location goes with the page while it reports it.
  view->simulateNavigate("Http://Wrapper.Close/");
  EXPECT_FALSE(controller->showingMoreGames());
  EXPECT_EQ(pagesOnStage(), 0);
  // The opener captures the local vector by reference and must be removed before the test returns.
  mw::urlHandlers::setSystemLinkOpener(nullptr);
  step();
}

}  // namespace
