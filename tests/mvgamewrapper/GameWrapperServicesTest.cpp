/*
 * Sends game operations through a GameWrapper and checks which service ends up hearing them. The
 * game services and the interstitial manager are replaced by recorders, while overlay checks are
 * read back from the captured host log. The app context decides the route: the desktop one turns
 * adverts, scores and achievements into a test message, the Google Play one passes them to the
 * services. The last test follows a reported game state through both recorders and the log, where
 * order matters. Recorders and log keep growing, so the loops clear them before each case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mvgamewrapper/AppContext.h"
#include "mvgamewrapper/GameConfig.h"
#include "mvgamewrapper/GameWrapper.h"
#include "mvgamewrapper/HostFixture.h"
#include "mvgamewrapper/adservices/AdManagerSlots.h"
#include "mvgamewrapper/gameservices/IGameServicesAPI.h"
#include "support/RecordingInterstitialManager.h"
#include "placeholders/playerservices/Services.h"

namespace mw = morvane::mvgamewrapper;
namespace ad = morvane::advertising;
namespace ps = morvane::playerservices;

namespace {

// Game services that note every call they get.
class NotingGameServices : public ps::IGameServicesAPI {
 public:
  void initialize() override {}
  std::string getName() const override { return "Noting"; }
  void openOverlay() override {}
  void displayScoreboard(const std::string& id) override { heard.push_back("displayScoreboard " + id); }
  void hideScoreboard() override { heard.push_back("hideScoreboard"); }
  // The score goes through the runtime's number formatting, so 12.5 is noted as "12.5" without
  // padding zeros.
  void submitScore(const std::string& id, double score, const std::string& extra) override {
    heard.push_back("submitScore " + id + " " + rt::numberToString(score) + " " + extra);
  }
  void displayAchievements() override { heard.push_back("displayAchievements"); }
  void grantAchievement(const std::string& id) override { heard.push_back("grantAchievement " + id); }
  // Answers true for the one id "owned" and leaves no note, so queries don't disturb the
  // comparisons of heard.
  bool hasAchievement(const std::string& id) override { return id == "owned"; }
  void receiveGameState(const std::string& state) override { heard.push_back("receiveGameState " + state); }
  bool disableAds() override { return false; }
  std::vector<std::string> heard;
};

// Places a recording interstitial manager in the process-wide slot and builds wrappers around the
// noting services. The fixture object is new for each test, so the notes start empty.
class GameWrapperServicesTest : public morvane::test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    // The fixture and the slot share one object, so what the wrapper asks through the slot can be
    // read from the member.
    ad::AdManagerSlots::interstitial = interstitial = std::make_shared<morvane::test::RecordingInterstitialManager>();
  }
  // The wrapper is released while the slot and the stage still exist; the base class then destroys
  // the harness that owns the stage.
  void TearDown() override {
    wrapper.reset();
    ad::AdManagerSlots::interstitial.reset();
    HostFixture::TearDown();
  }
  // The services are assigned after construction, so nothing the constructor does can appear in
  // their notes. A second call in one test would replace the wrapper and invalidate earlier
  // references.
  mw::GameWrapper& makeWrapper(std::shared_ptr<mw::AppContext> context) {
    wrapper = std::make_shared<mw::GameWrapper>(harness->stage(), std::move(context), nullptr);
    wrapper->gameServicesAPI = services;
    return *wrapper;
  }

  std::shared_ptr<NotingGameServices> services = std::make_shared<NotingGameServices>();
  std::shared_ptr<morvane::test::RecordingInterstitialManager> interstitial;
  std::shared_ptr<mw::GameWrapper> wrapper;
};

TEST_F(GameWrapperServicesTest, OnTheDesktopAdvertsScoresAndAchievementsShowTheirTestMessageOnly) {
  auto& w = makeWrapper(mw::AppContext::desktopContext());
  struct Case {
    const char* operation;
    rt::Args args;
    const char* message;
  };
  // Arguments are woven into the expected text. Whitespace inside the achievement id goes as well
  // as that around it, so " first\tflight\n " becomes "firstflight"; the second advert argument,
  // "extra", doesn't appear.
  const Case cases[] = {
      {"displayScoreboard", {"board"},
       "Display Leaderboard with id:\nboard\n\nThe actual leaderboard system used will vary by environment."},
      {"submitScore", {"board", 12.5, "x"},
       "Submitting score of:12.5\n with leaderboard id:board\n\n If you want to display a leaderboard you must call "
       "displayScoreboard"},
      {"grantAchievement", {" first\tflight\n "},
       "Achievement granted with id:\nfirstflight\n\nThe actual achievement system used will vary by environment."},
      {"showAdvertisement", {"gameEndScreen", "extra"},
       "Full screen ad called with location:\ngameEndScreen\n\nThe actual ad system used will change over time. We "
       "monitor and adjust to run the best performing networks."},
      {"chartBoostShowInterstitial", {"cb"},
       "Full screen ad called with location:\ncb\n\nThe actual ad system used will change over time. We monitor and "
       "adjust to run the best performing networks."},
  };
  for (const auto& c : cases) {
    // overlayCalls reads the whole captured log, so without clearing it the checks of earlier
    // cases would be counted again.
    logged.clear();
    w.callMethod(c.operation, c.args);
    EXPECT_EQ(mw::GameConfig::get("testingMessage").value_or(""), c.message) << c.operation;
    // The message is stored in GameConfig first and shown by an overlay check with location
    // "message"; exactly one such check may occur per operation.
    EXPECT_EQ(overlayCalls(), std::vector<std::string>{"checkOverlaysWithGameLocation message"}) << c.operation;
  }
  // The message stands in for the real call, so neither recorder may have heard anything after all
  // five operations.
  EXPECT_TRUE(services->heard.empty());
  EXPECT_TRUE(interstitial->asked.empty());
}

TEST_F(GameWrapperServicesTest, ElsewhereTheGameServicesAnswerWithTheCleanedAchievementId) {
  auto& w = makeWrapper(mw::AppContext::googlePlayContext());
  w.callMethod("displayScoreboard", {"board"});
  w.callMethod("hideScoreboard", {});
  w.callMethod("submitScore", {"board", 12.5, "x"});
  w.callMethod("showAchievements", {});
  w.callMethod("grantAchievement", {" first\tflight\n "});
  w.callMethod("showAdvertisement", {"gameEndScreen"});
  EXPECT_EQ(services->heard, (std::vector<std::string>{"displayScoreboard board", "hideScoreboard",
                                                       "submitScore board 12.5 x", "displayAchievements",
                                                       "grantAchievement firstflight"}));
  // Compares the last request alone, so the test doesn't depend on what the manager was asked
  // earlier.
  EXPECT_EQ(interstitial->asked.back(), "showAd gameEndScreen");
  EXPECT_TRUE(w.callMethod("hasAchievement", {"owned"}).toBool());
  EXPECT_EQ(w.callMethod("getGameServicesName", {}).toString(), "Noting");
  // The fixture empties GameConfig before each test, so an absent value means that no operation
  // here took the desktop route.
  EXPECT_FALSE(mw::GameConfig::get("testingMessage"));
  // Without game services the answers are empty and nothing fails.
  w.gameServicesAPI = nullptr;
  w.callMethod("displayScoreboard", {"board"});
  EXPECT_FALSE(w.callMethod("hasAchievement", {"owned"}).toBool());
  EXPECT_FALSE(w.callMethod("usingGameServices", {}).toBool());
  EXPECT_EQ(w.callMethod("getGameServicesName", {}).toString(), "none");
}

TEST_F(GameWrapperServicesTest, GameStatesFanOutInTheirOrder) {
  auto& w = makeWrapper(mw::AppContext::googlePlayContext());
  // Set after the wrapper is built and before any state is reported; the main_menu case expects an
  // automatic advert with it on.
  mw::GameConfig::set("showAdOnMainMenu", "true");
  struct Case {
    const char* state;
    std::vector<std::string> interstitial;
    std::vector<std::string> services;
  };
  // Order counts within each list. For main_menu the advert request precedes the state, and for
  // level_end the services get an achievement named after the state before the state itself. The
  // interstitial manager hears no achievement.
  const Case cases[] = {
      {"main_menu", {"showAd main_menu_auto_ad", "receiveGameState main_menu"}, {"receiveGameState main_menu"}},
      {"game_end", {"gameEnd", "receiveGameState game_end"}, {"receiveGameState game_end"}},
      {"level_end", {"receiveGameState level_end"}, {"grantAchievement level_end", "receiveGameState level_end"}},
      {"playing", {"receiveGameState playing"}, {"receiveGameState playing"}},
  };
  for (const auto& c : cases) {
    interstitial->asked.clear();
    services->heard.clear();
    logged.clear();
    w.reportGameState(c.state);
    EXPECT_EQ(interstitial->asked, c.interstitial) << c.state;
    EXPECT_EQ(services->heard, c.services) << c.state;
    // Start of the next search. A line found at index 5 moves it to 6, so the four lines must
    // appear in this order, though others may stand between them.
    std::size_t from = 0;
    for (std::string line : {std::string("Game state is:") + c.state, std::string("Checking Quicklaunch Manager"),
                             std::string("Passing the game state to GameServices of:Noting"),
                             std::string("End of receive game state.")}) {
      long at = indexOfLogged(line, from);
      // Must stop the test: -1 converted to an unsigned size plus 1 wraps to 0, and the next
      // search would start from the top again.
      ASSERT_NE(at, -1) << c.state << ": " << line;
      from = std::size_t(at) + 1;
    }
  }
}

}  // namespace
