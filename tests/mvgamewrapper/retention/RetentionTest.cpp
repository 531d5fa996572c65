/*
 * Checks the newsletter sign-up: the e-mail button on the main menu, the opt-in screen with its
 * two buttons, and the mailto link that both lead to. A test gets its manager from made(), which
 * loads the settings and waits for the opt-in screen. It then sends game states or presses buttons
 * and looks at the stage, the log and the links given to the opener. The manager is shared static
 * state, so it is reset before each making and again in tear-down.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/HostFixture.h"
#include "mvgamewrapper/MVGameWrapper.h"
#include "mvgamewrapper/retention/RetentionManager.h"
#include "mvgamewrapper/retention/SignUpMail.h"
#include "mvgamewrapper/urlHandlers/IURLHandler.h"
#include "rt/app/Harness.h"
#include "rt/display/DisplayObjectContainer.h"
#include "rt/display/Stage.h"

namespace morvane::playerservices {
namespace {

namespace mw = mvgamewrapper;
using test::setting;

// The whole sign-up link from the menu for the list news@example.com and the source Skyrend.
constexpr const char* kMenuLink =
    "mailto:news@example.com?subject=Newsletter%20Sign%20Up%20From%20-%20Skyrend&body=With%20this%20Android%20newsletter%2C"
    "%20you'll%20be%20first%20to%20learn%20about%20our%20new%20games%20and%20will%20be%20able%20to%20take%20advantage%20of"
    "%20special%20promotions%20available%20exclusively%20for%20subscribers!%0D%0A%0D%0AYou%20can%20unsubscribe%20at%20any"
    "%20time%20through%20a%20link%20in%20every%20email.%0D%0A%0D%0ABy%20sending%20this%20email%2C%20you%20agree%20to%20receive"
    "%20our%20Findlemere%20newsletter.%0D%0A%0D%0AWe%20respect%20your%20privacy%2C%20and%20will%20never%20share%20your"
    "%20information.%20%20Read%20our%20Privacy%20Policy%3A%0D%0Ahttps%3A%2F%2Fwww.morvane.com%2Fprivacy-policy";

// Records opened links instead of following them, and offers helpers to make the manager, find
// things on the stage and tell what lies on top.
class RetentionTest : public test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    mw::MVGameWrapper::ORIENTATION = "landscape";
    mw::urlHandlers::setSystemLinkOpener([this](const std::string& link) { opened.push_back(link); });
  }
  void TearDown() override {
    // The manager goes before the base is torn down, while the stage that may hold its button and
    // screen still exists. The opener captures this fixture and so has to go too.
    RetentionManager::reset();
    mw::urlHandlers::setSystemLinkOpener(nullptr);
    // Orientation is static, and one test here switches it to portrait.
    mw::MVGameWrapper::ORIENTATION = "landscape";
    HostFixture::TearDown();
  }
  // The manager made with these settings on a stage of this size, its opt-in screen loaded.
  RetentionManager& made(const std::string& settings, int width = 1024, int height = 600) {
    // Reset while the old harness is still there, since the manager's button or screen may be on
    // its stage.
    RetentionManager::reset();
    if (width != 1024 || height != 600) {
      // The old harness is destroyed before the next one is constructed, so two never exist
      // together.
      harness.reset();
      harness = std::make_unique<rt::Harness>(rt::HarnessOptions{width, height, 1});
    }
    mw::ALSettings::loadXML(test::descriptorWith(settings));
    RetentionManager& r = *RetentionManager::make();
    // Steps until the opt-in screen is there, 30 times at most. With e-mail off no screen will
    // come, so there is no waiting, and the error line ends the wait early for a screen that
    // cannot be read.
    for (int i = 0; i < 30 && r.useEmail && !r.optInScreen() && !loggedContaining("Error loading overlay"); ++i) step();
    return r;
  }
  // The extra text is put right behind the list's address, so it has to begin with a semicolon to
  // open a new pair, as in ";yLocation,80".
  static std::string eml(const std::string& more = "") { return setting("eml", "name,Skyrend;list,news@example.com" + more); }
  rt::DisplayObject& onStage(const char* name) {
    auto found = harness->findByName(name);
    // Throwing fails the test with the name of the absent object, where a null would crash in
    // press().
    if (!found) throw std::runtime_error(std::string(name) + " is not on the stage");
    return *found;
  }
  // The last child is drawn on top. It is compared by identity, and an empty stage gives false
  // instead of asking for child -1.
  bool onTop(const rt::DisplayObject& object) {
    rt::Stage& stage = harness->stage();
    return stage.numChildren() > 0 && stage.getChildAt(stage.numChildren() - 1).get() == &object;
  }

  std::vector<std::string> opened;
};

// With no setting there is a manager but no button. Game states may still be sent to it: they are
// logged and leave the stage as it is.
TEST_F(RetentionTest, WithoutTheSettingGameStatesOnlyLogAndNoOptInShows) {
  RetentionManager& r = made("");
  EXPECT_FALSE(r.useEmail);
  EXPECT_EQ(r.emailButton(), nullptr);
  RetentionManager::receiveGameState("main_menu");
  EXPECT_EQ(countLogged("RetentionManager: received game state: main_menu"), 1u);
  EXPECT_EQ(countLogged("Showing Email Button"), 0u);
  EXPECT_FALSE(RetentionManager::showEmailSignUpAd());
  EXPECT_EQ(harness->stage().numChildren(), 0);
}

TEST_F(RetentionTest, TheButtonShowsOnceOnTopOfTheMainMenuAndGoesWithTheNextState) {
  RetentionManager& r = made(eml());
  RetentionManager::receiveGameState("main_menu");
  // Something else now covers the button, so the second "main_menu" has to lift it back to the top
  // without adding it twice.
  harness->stage().addChild(std::make_shared<rt::Sprite>());
  RetentionManager::receiveGameState("main_menu");
  int copies = 0;
  // The comparison gives 0 or 1, so the sum is the number of places at which the button is found.
  for (int i = 0; i < harness->stage().numChildren(); ++i) copies += harness->stage().getChildAt(i) == r.emailButton();
  EXPECT_EQ(copies, 1);
  EXPECT_TRUE(onTop(*r.emailButton()));
  RetentionManager::receiveGameState("playing");
  EXPECT_EQ(r.emailButton()->parent(), nullptr);
  // The button is already off the stage here, and a state that would remove it must cope with
  // that.
  RetentionManager::receiveGameState("level_end");
  // Both "main_menu" states write the line, even the one that found the button already showing.
  EXPECT_EQ(countLogged("RetentionManager: Showing Email Button"), 2u);
}

TEST_F(RetentionTest, TheButtonIsPlacedAndScaledForTheStage) {
  struct Case {
    const char* what;
    std::string settings;
    int width, height;
    double scale, y;
  };
  // The design size is 1024 by 600. On a forced unscaled stage of 2048 by 1200 the button makes up
  // the factor itself: scale 2 and y = 50 * 2 = 100, or 80 * 2 = 160 with its own height. When the
  // stage scales, the button stays at 1 and 50. A height that is no number falls back to 50.
  const Case cases[] = {
      {"forced unscaled at twice the design size", eml() + setting("stg", "noScaleForced"), 2048, 1200, 2, 100},
      {"scaled by the stage", eml(), 2048, 1200, 1, 50},
      {"its own height, forced unscaled", eml(";yLocation,80") + setting("stg", "noScaleForced"), 2048, 1200, 2, 160},
      {"a height that is no number", eml(";yLocation,abc"), 1024, 600, 1, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RetentionManager& r = made(c.settings, c.width, c.height);
    RetentionManager::receiveGameState("main_menu");
    EXPECT_EQ(r.emailButton()->scaleX(), c.scale);
    EXPECT_EQ(r.emailButton()->scaleY(), c.scale);
    EXPECT_EQ(r.emailButton()->y(), c.y);
    EXPECT_EQ(r.emailButton()->x(), 0);
  }
}

TEST_F(RetentionTest, TheMenuButtonOpensTheWholeSignUpLink) {
  RetentionManager& r = made(eml());
  RetentionManager::receiveGameState("main_menu");
  harness->press(*r.emailButton());
  ASSERT_EQ(opened.size(), 1u);
  // Compared as a whole, so a change to the mail's wording or its percent-encoding shows here.
  // Line breaks are %0D%0A, while the apostrophe stays as it is.
  EXPECT_EQ(opened[0], kMenuLink);
  EXPECT_EQ(countLogged("TrackingManager: EmailOpenedFromMenu"), 1u);
  EXPECT_GT(indexOfLogged("RetentionManager: Email should have opened"), indexOfLogged("RetentionManager: Opening Email"));
}

// Both buttons of the screen close it and let touch input go on. They differ in what is tracked
// and in whether a mail is opened. Stopping and resuming have to stay paired, or the game would be
// left without touch input.
TEST_F(RetentionTest, TheOptInScreenStopsTouchInputExactlyWhileItIsShown) {
  RetentionManager& r = made(eml());
  ASSERT_NE(r.optInScreen(), nullptr) << "the packaged opt-in screen loads";
  EXPECT_FALSE(r.touchInputStopped());
  EXPECT_TRUE(RetentionManager::showEmailSignUpAd());
  EXPECT_TRUE(onTop(*r.optInScreen()));
  EXPECT_TRUE(r.touchInputStopped());
  // Taken before the second call, to show that it adds no child; stopInput is likewise logged only
  // once.
  int children = harness->stage().numChildren();
  EXPECT_TRUE(RetentionManager::showEmailSignUpAd()) << "shown already: true, and nothing changes";
  EXPECT_EQ(harness->stage().numChildren(), children);
  EXPECT_EQ(countLogged("RetentiondManager: stopInput"), 1u);

  harness->press(onStage("btn_noThanks"));
  EXPECT_EQ(r.optInScreen()->parent(), nullptr);
  EXPECT_FALSE(r.touchInputStopped());
  EXPECT_EQ(countLogged("TrackingManager: EmailCancelledFromAd"), 1u);
  EXPECT_TRUE(opened.empty());

  EXPECT_TRUE(RetentionManager::showEmailSignUpAd());
  harness->press(onStage("btn_signUp"));
  EXPECT_EQ(r.optInScreen()->parent(), nullptr);
  EXPECT_FALSE(r.touchInputStopped());
  // One for each way of closing: "no thanks" above and sign-up here.
  EXPECT_EQ(countLogged("RetentionManager: resumeInput"), 2u);
  EXPECT_EQ(countLogged("TrackingManager: EmailOpenedFromAd"), 1u);
  ASSERT_EQ(opened.size(), 1u);
  // From the ad the subject has a colon, %3A, where the link from the menu has a hyphen. rfind
  // with position 0 can match only at the start, so a result of 0 means that the link begins with
  // this text.
  EXPECT_EQ(opened[0].rfind("mailto:news@example.com?subject=Newsletter%20Sign%20Up%20From%20%3A%20Skyrend&body=With%20this", 0), 0u)
      << opened[0];
}

// The log shows the way through the screen: down from the panel to the buttons, then along their
// names. The search goes on after the sign-up button is found, so the other names are listed as
// well.
TEST_F(RetentionTest, TheButtonsAreFoundDownTheFirstChildChain) {
  made(eml());
  long at = 0;
  for (const char* line : {"RetentionManager: optIn Overlay load complete", "children in optInOverlay: 1", "child name: panel",
                           "child name: buttons", "child name: btn_signUp", "RetentionManager: Found user sign up button.",
                           "child name: btn_noThanks", "child name: headline", "child name: pitch"}) {
    // Each search begins at the last hit, which checks the order of the lines as well as their
    // presence. A line that is not found leaves at where it was, so the lines after it are still
    // checked.
    long found = indexOfLogged(line, std::size_t(at));
    EXPECT_GE(found, at) << line;
    at = found < 0 ? at : found;
  }
}

TEST_F(RetentionTest, ThePortraitScreenScalesToAForcedUnscaledStage) {
  // Set before made(), so the manager is made in portrait. The design size is then 600 by 1024,
  // and a forced unscaled stage of 1200 by 2048 asks for scale 2.
  mw::MVGameWrapper::ORIENTATION = "portrait";
  RetentionManager& r = made(eml() + setting("stg", "noScaleForced"), 1200, 2048);
  ASSERT_NE(r.optInScreen(), nullptr);
  EXPECT_EQ(r.optInScreen()->scaleX(), 2);
  EXPECT_EQ(r.optInScreen()->scaleY(), 2);
  EXPECT_EQ(countLogged("RetentionManager:  Scaling overlay.  Scale:2"), 1u);
  EXPECT_TRUE(RetentionManager::showEmailSignUpAd());
}

TEST_F(RetentionTest, TheOptInIsSkippedWhenSwitchedOffOrUnavailable) {
  RetentionManager& off = made(eml(";showEmailAd,false"));
  EXPECT_FALSE(RetentionManager::showEmailSignUpAd());
  EXPECT_EQ(countLogged("RetentiondManager: Email Ad Disabled"), 1u);
  // The switch stops the showing, not the loading: the screen exists but is on no stage.
  EXPECT_EQ(off.optInScreen()->stage(), nullptr);
  RetentionManager::receiveGameState("main_menu");
  harness->press(*off.emailButton());
  EXPECT_EQ(opened.size(), 1u) << "the e-mail button still works";

  // A malformed copy in storage stands in for the packaged screen.
  std::ofstream(dir_.path() / "newsletterSignUp-l.dat") << "{\"scene\": 1, \"root\": ";
  // The stream above is a temporary, so the file is closed by now. made() resets the manager
  // first, so the reference off must not be used from here on.
  RetentionManager& broken = made(eml());
  EXPECT_EQ(countLogged("RetentionManager: Error loading overlay"), 1u);
  EXPECT_EQ(broken.optInScreen(), nullptr);
  EXPECT_FALSE(RetentionManager::showEmailSignUpAd());
}

TEST_F(RetentionTest, AListAddressThatIsNotPlainComposesNoMailAndIsNeverLogged) {
  // Refused are, among others, an address without @ or with two, a blank, a domain without a dot,
  // and a domain part that starts with a hyphen or holds an underscore. The characters ?, & and
  // the comma have a meaning of their own in a mailto link and would change what it says.
  const char* refused[] = {"", "news", "news@", "@example.com", "news@example", "a b@example.com", "news@example.com?cc=x@y.com",
                           "news@example.com&body=x", "a@b@example.com", "news,other@example.com", "news@-example.com",
                           "news%40x@example.com", "news@exa_mple.com"};
  for (const char* address : refused) {
    SCOPED_TRACE(address);
    opened.clear();
    logged.clear();
    RetentionManager& r = made(setting("eml", std::string("name,Skyrend;list,") + address));
    // Called directly, so no button or screen is needed to get to the check of the address.
    r.sendEmail("fromMenu");
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(countLogged("no mail is composed"), 1u);
    // A text without @, such as news, could turn up in an ordinary log line, so only the others
    // are searched for.
    if (std::string_view(address).find('@') != std::string_view::npos) {
      for (const auto& line : logged) EXPECT_EQ(line.find(address), std::string::npos) << line;
    }
  }
  // Plus, dot, hyphen and underscore may stand before the @; after it, hyphens and more than one
  // dot are fine.
  for (const char* address : {"news+skyrend@mail.example.com", "a.b-c_d@x-y.example.org"}) EXPECT_TRUE(isPlainEmailAddress(address)) << address;
}

TEST_F(RetentionTest, WithoutASourceTheSubjectNamesTheGame) {
  RetentionManager& r = made(setting("eml", "list,news@example.com"));
  r.sendEmail("fromAd");
  ASSERT_EQ(opened.size(), 1u);
  // With no name in the setting the word game takes its place. The & at the end makes sure that
  // the subject stops there.
  EXPECT_NE(opened[0].find("subject=Newsletter%20Sign%20Up%20From%20%3A%20game&"), std::string::npos) << opened[0];
}

}  // namespace
}  // namespace morvane::playerservices
