#include "FrontGame.h"
#include "game/Routines.h"
#include "game/boot/SaveData.h"
#include "game/campaign/TitleButtons.h"
#include "game/ui/TabletControls.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Stage.h"
#include "rt/event/MouseEvent.h"
#include "rt/media/Sound.h"
#include "rt/media/SoundMixer.h"
#include "rt/store/SharedObject.h"

namespace skyrend {
namespace {

const std::vector<std::string> kEntries = {"NEW CAMPAIGN", "CONTINUE", "LEVEL EDITOR", "CREDITS", "MORE GAMES", "EXIT"};

class TitleMenu : public FrontGame {
 protected:
  void SetUp() override {
    FrontGame::SetUp();
    // The campaign's steps only say that they ran, at which position; like every step they
    // return at once in a dry run.
    auto steps = rt::makeList();
    for (int i = 0; i < 60; ++i)
      steps->push_back(rt::Fn([this, i](const rt::Args&) {
        if (!g->DETECT_LEVEL) ran.push_back(i);
        return rt::Value();
      }));
    g->CINEMATS = steps;
  }
  // The title, then a press on it and the menu's slide.
  void openMenu(int position = 0) {
    savePosition(position);
    TITLE_SCREEN(*g);
    click(512, 300);
    step(40);
  }
  void savePosition(int position) {
    auto store = rt::SharedObject::getLocal("skyrend_save");
    (*store->data())["CINEMATICS_CNT"] = position;
    (*store->data())["CREDITS"] = 250;
    store->flush();
  }
  std::shared_ptr<rt::DisplayObjectContainer> panel() {
    auto found = g->CONTAINER2 ? g->CONTAINER2->getChildByName("TITLE_MENU") : nullptr;
    return found ? std::static_pointer_cast<rt::DisplayObjectContainer>(found) : nullptr;
  }
  std::vector<std::shared_ptr<rt::DisplayObjectContainer>> buttons() {
    std::vector<std::shared_ptr<rt::DisplayObjectContainer>> found;
    for (const auto& child : panel()->children())
      if (child->name() == "TITLE_BUTTON") found.push_back(std::static_pointer_cast<rt::DisplayObjectContainer>(child));
    return found;
  }
  std::string caption(const rt::DisplayObjectContainer& button) {
    return text(button.getChildAt(1)->asContainer()->getChildByName("TEXT1"));
  }
  std::shared_ptr<rt::DisplayObjectContainer> button(const std::string& text) {
    for (const auto& b : buttons())
      if (caption(*b) == text) return b;
    return nullptr;
  }
  void choose(const std::string& entry) {
    auto b = button(entry);
    ASSERT_TRUE(b) << entry;
    click(*b);
  }
  std::string question() { return g->AREYOUSURE ? text(g->AREYOUSURE->getChildByName("TXT")) : ""; }
  void answer(const std::string& yesOrNo) {
    auto field = harness().findByText(yesOrNo);
    ASSERT_TRUE(field) << yesOrNo;
    click(*field->parent()->getChildByName("HIT_AREA"));
  }
  double volume() { return rt::SoundMixer::soundTransform().volume; }

  std::vector<int> ran;  // the positions of the steps run
  // A chosen entry leaves the title under the black fade: its step runs once the fade is in.
  static constexpr int kFade = 21;
};

// Six entries in order, each b = H/8 high and 0.75 b below the one before, from y0 = (H - 3.25 b)/2;
// CONTINUE greyed and deaf at position 0; the round buttons at the top left.
TEST_F(TitleMenu, SlidesInWithItsSixEntriesAndTheRoundButtons) {
  for (int position : {0, 4}) {
    SCOPED_TRACE(position);
    openMenu(position);
    ASSERT_TRUE(panel());
    EXPECT_EQ(panel()->x(), 0);
    const double b = 75, y0 = 178.125;
    auto all = buttons();
    ASSERT_EQ(all.size(), kEntries.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
      EXPECT_EQ(caption(*all[i]), kEntries[i]);
      EXPECT_EQ(all[i]->y(), y0 + 0.75 * b * double(i)) << kEntries[i];
      EXPECT_EQ(all[i]->getChildAt(0)->width(), 1024);
      EXPECT_EQ(all[i]->getChildAt(0)->height(), b);
      EXPECT_EQ(all[i]->alpha(), i == 1 && position == 0 ? 0.5 : 1) << kEntries[i];
    }
    auto back = panel()->getChildByName("TITLE_BACK_BUTTON"), mute = panel()->getChildByName("TITLE_MUTE_BUTTON");
    ASSERT_TRUE(back && mute);
    EXPECT_EQ(back->x(), 10);
    EXPECT_EQ(back->y(), 10);
    EXPECT_EQ(mute->x(), 20 + mute->width());
    EXPECT_EQ(g->MUTE_BUTTON, mute);
    choose("CONTINUE");
    step(kFade);
    EXPECT_EQ(ran.empty(), position == 0);
    ran.clear();
    if (g->CONTAINER2) CLOSE_TITLE(*g);
  }
  EXPECT_EQ(screens().front(), "screen title");
  EXPECT_EQ(screens().at(1), "screen menu");
}

TEST_F(TitleMenu, OnlyOneMenuOpensWhileItSlidesIn) {
  TITLE_SCREEN(*g);
  click(512, 300);
  click(30, 300);  // the title still shows at the left
  click(30, 300);
  EXPECT_EQ(g->CONTAINER2->numChildren(), 1);
  EXPECT_EQ(std::count(host->calls.begin(), host->calls.end(), "mvLog screen menu"), 1);
}

// Hover tints the beam's COLORE; the round buttons go half seen, the muted one stays so.
TEST_F(TitleMenu, HoverTintsTheEntriesAndDimsTheRoundButtons) {
  openMenu(3);
  auto beamPart = [](const std::shared_ptr<rt::DisplayObjectContainer>& b) {
    return b->getChildAt(0)->asContainer()->getChildByName("COLORE");
  };
  auto entry = button("CREDITS");
  rt::Point at = harness().centreOf(*entry);
  harness().pointerMove(at.x, at.y);
  step();
  EXPECT_EQ(beamPart(entry)->colorTransform().color(), kMenuHoverColour);
  EXPECT_EQ(beamPart(entry)->colorTransform().alphaMultiplier, 0.9);
  harness().pointerMove(at.x, at.y - 60);  // onto the entry above
  step();
  EXPECT_EQ(beamPart(entry)->colorTransform().color(), 0x000000u);
  EXPECT_EQ(beamPart(entry)->colorTransform().alphaMultiplier, 0.9);
  EXPECT_EQ(beamPart(button("LEVEL EDITOR"))->colorTransform().color(), kMenuHoverColour);
  // The greyed entry has no hover.
  g->CINEMATICS_CNT = 0;
  CLOSE_TITLE(*g);
  openMenu(0);
  at = harness().centreOf(*button("CONTINUE"));
  harness().pointerMove(at.x, at.y);
  step();
  EXPECT_TRUE(beamPart(button("CONTINUE"))->colorTransform().isIdentity());

  for (const char* name : {"TITLE_BACK_BUTTON", "TITLE_MUTE_BUTTON"}) {
    auto round = panel()->getChildByName(name);
    at = harness().centreOf(*round);
    harness().pointerMove(at.x, at.y);
    step();
    EXPECT_EQ(round->alpha(), 0.5) << name;
    harness().pointerMove(512, 400);
    step();
    EXPECT_EQ(round->alpha(), 1) << name;
  }
}

// The player's silence: the mute button toggles it, and it outlives a save and a new title.
TEST_F(TitleMenu, TheMuteButtonKeepsThePlayersSilenceThroughASaveAndTheNextTitle) {
  openMenu();
  auto mute = panel()->getChildByName("TITLE_MUTE_BUTTON");
  click(*mute);
  EXPECT_TRUE(g->SOUND_STAY_MUTED);
  EXPECT_EQ(volume(), 0);
  harness().pointerMove(512, 400);
  step();
  EXPECT_EQ(mute->alpha(), 0.5) << "rolled out of a muted button";
  SAVE_GAME(*g);
  CLOSE_TITLE(*g);
  openMenu();
  EXPECT_EQ(volume(), 0);
  mute = panel()->getChildByName("TITLE_MUTE_BUTTON");
  EXPECT_EQ(mute->alpha(), 0.5);
  click(*mute);
  EXPECT_FALSE(g->SOUND_STAY_MUTED);
  EXPECT_EQ(volume(), 1);
  EXPECT_EQ(mute->alpha(), 1);
}

// NEW CAMPAIGN: straight away from position 0; elsewhere only after YES, NO changing nothing.
// Position and money start again in memory; the store and the unlocks keep theirs.
TEST_F(TitleMenu, NewCampaignAsksOnlyAwayFromTheStartAndResetsInMemoryOnly) {
  for (int position : {0, 12}) {
    for (const char* reply : {"NO", "YES"}) {
      if (position == 0 && std::string(reply) == "NO") continue;
      SCOPED_TRACE(std::to_string(position) + " " + reply);
      ran.clear();
      openMenu(position);
      g->UNLOCKED_ITEMS->push_back("SPITFIRE");
      g->CINEMATICS_ONLYONCE = true;
      auto music = g->TITLE_MUSIC;
      choose("NEW CAMPAIGN");
      if (position != 0) {
        EXPECT_EQ(question(), "A NEW CAMPAIGN CAUSES ALL PROGRESS TO BE LOST");
        answer(reply);
      }
      if (std::string(reply) == "NO") {
        EXPECT_TRUE(ran.empty());
        EXPECT_EQ(g->CINEMATICS_CNT, position);
        EXPECT_EQ(g->CREDITS, 250);
        EXPECT_TRUE(panel());
        EXPECT_FALSE(g->AREYOUSURE);
        CLOSE_TITLE(*g);
        continue;
      }
      // The title music is gone within half a second, before the fade is in.
      EXPECT_TRUE(music->playing());
      step(17);
      EXPECT_FALSE(music->playing());
      step(kFade - 17);
      EXPECT_EQ(ran, std::vector<int>{0});
      EXPECT_EQ(g->CINEMATICS_CNT, 0);
      EXPECT_EQ(g->CREDITS, 0);
      EXPECT_FALSE(g->CINEMATICS_ONLYONCE);
      EXPECT_FALSE(g->EDITOR_MODE);
      EXPECT_FALSE(g->CONTAINER2);
      EXPECT_TRUE(g->CONTAINER && g->CONTAINER->parent() == g.get());
      EXPECT_NE(rt::Value(g->UNLOCKED_ITEMS).toString().find("SPITFIRE"), std::string::npos);
      EXPECT_EQ(rt::Value(rt::SharedObject::getLocal("skyrend_save")->data()).get("CINEMATICS_CNT"), rt::Value(position));
      OBJECTMAN_REMOVE(g->CONTAINER);
      g->CONTAINER.reset();
    }
  }
}

// CONTINUE never goes past the last phase-ending mission, and lets the music go over five seconds.
TEST_F(TitleMenu, ContinueResumesTheCampaignNoFurtherThanItsLastPhaseEndingMission) {
  const std::pair<int, int> positions[] = {{20, 20}, {55, 55}, {56, 55}, {57, 55}, {59, 55}};
  for (auto [saved, resumed] : positions) {
    SCOPED_TRACE(saved);
    ran.clear();
    openMenu(saved);
    auto music = g->TITLE_MUSIC;
    choose("CONTINUE");
    step(kFade);
    EXPECT_EQ(ran, std::vector<int>{resumed});
    EXPECT_FALSE(g->CONTAINER2);
    ASSERT_TRUE(g->CONTAINER);
    step(60 - kFade);
    EXPECT_TRUE(music->playing()) << "faded out too soon";
    step(100);
    EXPECT_FALSE(music->playing());
    OBJECTMAN_REMOVE(g->CONTAINER);
    g->CONTAINER.reset();
  }
}

TEST_F(TitleMenu, ExitAsksAndOnlyYesAsksTheHostToQuit) {
  openMenu();
  choose("EXIT");
  EXPECT_EQ(question(), "EXIT GAME?");
  EXPECT_EQ(g->AREYOUSURE->parent(), g->CONTAINER2.get());
  answer("NO");
  EXPECT_FALSE(g->AREYOUSURE);
  EXPECT_EQ(calls("mvRequestQuitGame"), 0);
  ASSERT_TRUE(panel()) << "the menu went with the question";
  // The back button still takes the menu away, and the title opens it again.
  auto menu = panel();
  click(*menu->getChildByName("TITLE_BACK_BUTTON"));
  step(40);
  EXPECT_FALSE(menu->parent());
  click(512, 300);
  step(40);
  ASSERT_TRUE(panel());
  EXPECT_NE(panel(), menu);
  choose("EXIT");
  answer("YES");
  EXPECT_EQ(calls("mvRequestQuitGame"), 1);
}

TEST_F(TitleMenu, CreditsMoreGamesAndTheEditorOpenOverTheMenu) {
  openMenu();
  choose("CREDITS");
  ASSERT_TRUE(g->VRK_CREDITS_SCREEN);
  EXPECT_TRUE(g->VRK_CREDITS_SCREEN->getChildAt(g->VRK_CREDITS_SCREEN->numChildren() - 1)->visible());
  click(512, 27);  // CLOSE
  EXPECT_FALSE(g->VRK_CREDITS_SCREEN);
  ASSERT_TRUE(panel());

  choose("MORE GAMES");
  EXPECT_EQ(calls("mvRequestShowMoreGames"), 1);
  EXPECT_EQ(volume(), 0);
  morvane::mvgameapi::MVGameAPI::onContainerMessage("mvwMoreGamesDismissed");
  EXPECT_EQ(volume(), 1);

  choose("LEVEL EDITOR");
  EXPECT_TRUE(panel());
  EXPECT_TRUE(g->CONTAINER2->getChildByName("TITLE_EDITOR"));
  EXPECT_EQ(screens(), (std::vector<std::string>{"screen title", "screen menu", "screen credits", "screen slots 16"}));
}

// The back button slides its panel out to the left and removes it; it answers one press only.
TEST_F(TitleMenu, BackSlidesThePanelOutOnceAndTheTitleOpensItAgain) {
  openMenu();
  auto menu = panel();
  auto back = menu->getChildByName("TITLE_BACK_BUTTON");
  click(*back);
  EXPECT_LT(menu->x(), 0);
  EXPECT_FALSE(back->hasEventListener(rt::MouseEvent::MOUSE_DOWN));
  step(40);
  EXPECT_FALSE(menu->parent());
  EXPECT_EQ(g->CONTAINER2->numChildren(), 0);
  click(512, 300);
  step(40);
  ASSERT_TRUE(panel());
  EXPECT_NE(panel(), menu);
  EXPECT_EQ(panel()->x(), 0);
}

// Escape, the Back key, asks "EXIT GAME?" over the title and the menu; NO returns to the menu.
TEST_F(TitleMenu, TheBackKeyAsksToExitOverTheMenu) {
  openMenu();
  harness().key(rt::InputEvent::Kind::KeyDown, kBackKey);
  step();
  EXPECT_EQ(question(), "EXIT GAME?");
  ASSERT_TRUE(g->ON_CLOSE_MC);
  answer("NO");
  EXPECT_FALSE(g->ON_CLOSE_MC);
  EXPECT_TRUE(panel());
  EXPECT_EQ(calls("mvRequestQuitGame"), 0);
  harness().key(rt::InputEvent::Kind::KeyDown, kBackKey);
  step();
  answer("YES");
  EXPECT_EQ(calls("mvRequestQuitGame"), 1);
}

}  // namespace
}  // namespace skyrend
