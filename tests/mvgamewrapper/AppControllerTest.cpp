#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "mvgamewrapper/AppContext.h"
#include "mvgamewrapper/AppController.h"
#include "mvgamewrapper/HostFixture.h"
#include "mvgamewrapper/MoreGamesShim.h"
#include "rt/display/Stage.h"

namespace mw = morvane::mvgamewrapper;

namespace {

class AppControllerTest : public morvane::test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    controller = std::make_unique<mw::SingleAppController>(harness->stage(), mw::AppContext::googlePlayContext());
  }
  void TearDown() override {
    controller.reset();
    step();
    HostFixture::TearDown();
  }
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
  EXPECT_EQ(controller->moreGamesShim()->pageAddress().rfind("https://pages.example/other/v/2/googleplay/", 0), 0u);
  controller->closeMoreGames();
  EXPECT_EQ(pagesOnStage(), 0);
  EXPECT_FALSE(controller->showingMoreGames());
}

}  // namespace
