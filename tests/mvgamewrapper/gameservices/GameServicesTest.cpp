/*
 * Runs the game-service manager and its providers against scripted SDK sides, so that what a
 * provider asks of its native side can be read back as plain text lines. The fixture registers one
 * script per SDK id; a provider made in a test then reaches a ScriptSide, which logs the call and
 * answers from that script's table. Events go the other way through SdkScript::post, followed by a
 * harness step before the outcome is checked. Settings are loaded before a provider is made, and a
 * provider that starts properly joins the manager created in SetUp, through which most requests
 * are then sent.
 */
#include <gtest/gtest.h>

#include <map>

#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/HostFixture.h"
#include "mvgamewrapper/adservices/AdManagerSlots.h"
#include "mvgamewrapper/gameservices/AmazonGameCircleService.h"
#include "mvgamewrapper/gameservices/GameServicesManager.h"
#include "mvgamewrapper/gameservices/GooglePlayGameService.h"
#include "mvgamewrapper/gameservices/LootsieService.h"
#include "mvgamewrapper/gameservices/SessionMService.h"
#include "mvgamewrapper/gameservices/StoreButton.h"
#include "rt/app/Harness.h"
#include "rt/display/Stage.h"
#include "rt/native/GameServiceSdks.h"
#include "rt/native/NativeSide.h"

namespace morvane::playerservices {
namespace {

using mvgamewrapper::ALSettings;

// An SDK's side that records its calls ("name arg arg") and answers from a table.
struct SdkScript {
  // Keyed by call name alone, without arguments. The script is shared with the side, so a test can
  // change an answer while the provider is running and the next call sees it.
  std::map<std::string, rt::Value> answers;
  std::vector<std::string> calls;
  // Not owned. It is null until an extension has been created and is only good while that side
  // lives.
  rt::NativeSide* side = nullptr;
  // Plays an event coming from the SDK. side is used without a check, so a provider must have been
  // made first.
  void post(const std::string& code, const std::string& level = "") {
    side->postStatus(code, level);
  }
};

class ScriptSide : public rt::NativeSide {
 public:
  // The parameter is empty after the move, so the back pointer is set through script_. When a
  // second side is made for the same script, post() reaches the newer one.
  explicit ScriptSide(std::shared_ptr<SdkScript> script) : script_(std::move(script)) { script_->side = this; }
  // The call is logged before the answer is looked up, so calls without an answer show up too and
  // return an empty value. Each argument is preceded by a space, which means an empty last
  // argument leaves a trailing space, as in "showAchievementFunctionKey timer ".
  rt::Value call(const std::string& name, const rt::Args& args) override {
    std::string entry = name;
    for (const auto& a : args) entry += " " + a.toString();
    script_->calls.push_back(entry);
    auto it = script_->answers.find(name);
    return it == script_->answers.end() ? rt::Value() : it->second;
  }

 private:
  std::shared_ptr<SdkScript> script_;
};

// Records what a provider was asked, and answers the yes/no questions as told.
class RecordingProvider : public IGameServicesAPI {
 public:
  // The journal is held by reference so that several providers can write into one list, which then
  // shows the order between them. It has to outlive every call made on the provider.
  RecordingProvider(std::string name, std::vector<std::string>& journal, bool votes)
      : name_(std::move(name)), journal_(journal), votes_(votes) {}
  void initialize() override {}
  std::string getName() const override { return name_; }
  void openOverlay() override { note("openOverlay"); }
  void displayScoreboard(const std::string& id) override { note("displayScoreboard " + id); }
  void hideScoreboard() override { note("hideScoreboard"); }
  // Score and third argument are dropped: submitScore("board", 5, "") on a provider named "first"
  // is noted as "first submitScore board".
  void submitScore(const std::string& id, double, const std::string&) override { note("submitScore " + id); }
  void displayAchievements() override { note("displayAchievements"); }
  void grantAchievement(const std::string& id) override { note("grantAchievement " + id); }
  // The comma operator notes the question first and then returns the vote, so the journal proves
  // that the provider was asked whatever it answered.
  bool hasAchievement(const std::string&) override { return note("hasAchievement"), votes_; }
  void receiveGameState(const std::string& state) override { note("receiveGameState " + state); }
  bool disableAds() override { return note("disableAds"), votes_; }

 private:
  void note(const std::string& what) { journal_.push_back(name_ + " " + what); }
  std::string name_;
  std::vector<std::string>& journal_;
  bool votes_;
};

class RecordingInterstitials : public advertising::IInterstitialAdManager {
 public:
  std::vector<std::string> asked;
  // The flag becomes part of the text, so a forced request for main_menu reads "main_menu forced"
  // and an ordinary one just "main_menu".
  void showAd(const std::string& location, bool forced) override { asked.push_back(location + (forced ? " forced" : "")); }
  void receiveGameState(const std::string&) override {}
  void gameEnd() override {}
  void includeAdProvider(std::shared_ptr<advertising::AdNetworkBase>) override {}
  void showBackupAd(const advertising::AdNetworkBase&) override {}
  void adPresented(const advertising::AdNetworkBase&) override {}
};

// Gives each test a new manager, a script for each SDK and a recording interstitial manager. Tests
// adjust single answers or unregister an extension before making the provider they look at.
class GameServicesTest : public rt::test::StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    // Also becomes what getInstance() returns, which is why tests can call make() or the static
    // addProvider() and then find the provider in this manager.
    manager = GameServicesManager::create();
    for (const char* id : {rt::sdk::kLootsie, rt::sdk::kSessionM, rt::sdk::kGooglePlayGames, rt::sdk::kGameCircle}) {
      auto script = std::make_shared<SdkScript>();
      scripts[id] = script;
      // The factory keeps its own shared pointer to the script, so each side created for this id
      // logs into the same list. Tests that make a provider repeatedly clear that list between
      // cases.
      rt::registerNativeExtension(id, [script](const std::string&) { return std::make_unique<ScriptSide>(script); });
    }
    // The starting point is an SDK that works: SessionM supported, Google Play available and
    // signed in. Lootsie and GameCircle get no answers, so their calls return empty values. There
    // is no getUnclaimedAchievement entry either, so SessionM has nothing to present until a test
    // adds one.
    scripts[rt::sdk::kSessionM]->answers = {{"isSupported", true},
                                            {"getVersion", "9.9"},
                                            {"getUser", rt::Value(rt::makeRecord({{"unclaimedAchievementCount", 2}}))},
                                            {"shouldShowBadge", true}};
    scripts[rt::sdk::kGooglePlayGames]->answers = {{"isAvailable", true}, {"isSignedIn", true}};
    advertising::AdManagerSlots::interstitial = interstitials;
  }
  void TearDown() override {
    // The slot is static and would otherwise carry this test's recorder into the next one.
    advertising::AdManagerSlots::interstitial = nullptr;
    // Some tests have already unregistered an id themselves, so this loop can name an extension
    // that is gone.
    for (const auto& [id, script] : scripts) rt::unregisterNativeExtension(id);
    StorageFixture::TearDown();
  }
  void settings(const std::string& xml) { ALSettings::loadXML(test::descriptorWith(xml)); }
  std::vector<std::string>& calls(const char* sdk) { return scripts[sdk]->calls; }
  // Counts exact matches of the whole entry, arguments and trailing spaces included.
  long countCalls(const char* sdk, const std::string& call) {
    return std::count(calls(sdk).begin(), calls(sdk).end(), call);
  }
  bool onStage(const std::string& className) {
    // Looks at direct children of the stage only; an object nested deeper is not found.
    for (const auto& child : harness.stage().children())
      if (child->className() == className) return true;
    return false;
  }

  rt::Harness harness;
  std::shared_ptr<GameServicesManager> manager;
  std::map<std::string, std::shared_ptr<SdkScript>> scripts;
  std::shared_ptr<RecordingInterstitials> interstitials = std::make_shared<RecordingInterstitials>();
};

// An empty provider list is a valid state: requests pass without effect and both questions are
// answered with false.
TEST_F(GameServicesTest, WithoutProvidersTheManagerDoesNothingAndSaysNo) {
  EXPECT_EQ(manager->getName(), "Game Service Manager");
  manager->grantAchievement("level_end");
  manager->receiveGameState("main_menu");
  EXPECT_FALSE(manager->hasAchievement("x"));
  EXPECT_FALSE(manager->disableAds());
  EXPECT_EQ(GameServicesManager::getInstance(), manager);
}

// Providers are called in the order they were added. One yes is enough for the manager to say yes:
// the votes here are false and true, and both questions come out true.
TEST_F(GameServicesTest, TheManagerPassesCallsOnInOrderAndAsksEveryProvider) {
  std::vector<std::string> journal;
  GameServicesManager::addProvider(std::make_shared<RecordingProvider>("first", journal, false));
  GameServicesManager::addProvider(std::make_shared<RecordingProvider>("second", journal, true));
  manager->grantAchievement("level_end");
  manager->submitScore("board", 5, "");
  EXPECT_TRUE(manager->disableAds());
  EXPECT_TRUE(manager->hasAchievement("a"));
  EXPECT_EQ(journal, (std::vector<std::string>{"first grantAchievement level_end", "second grantAchievement level_end",
                                               "first submitScore board", "second submitScore board", "first disableAds",
                                               "second disableAds", "first hasAchievement", "second hasAchievement"}));
}

TEST_F(GameServicesTest, ProviderNames) {
  // There is no "goo" setting here, yet the Google Play provider is still made and counted among
  // the four. None is added by hand, so make() does the registering.
  settings(test::setting("lts", "id,k") + test::setting("sem", "app") + test::setting("agc", "achievements"));
  EXPECT_EQ(LootsieService::make()->getName(), "lootsie");
  EXPECT_EQ(SessionMService::make()->getName(), "sessionM");
  EXPECT_EQ(GooglePlayGameService::make()->getName(), "GooglePlayGameServices");
  EXPECT_EQ(AmazonGameCircleService::make()->getName(), "amazongamecircle");
  EXPECT_EQ(manager->providers().size(), 4u);
}

TEST_F(GameServicesTest, LootsieAwardsOnItsTimerAtItsPeriod) {
  struct Case {
    const char* timer;
    double period;
  };
  // Only "45000" is taken as given. Zero, a text that is no number and a missing timer all fall
  // back to 120000.
  for (const auto& c : {Case{"45000", 45000}, Case{"0", 120000}, Case{"abc", 120000}, Case{nullptr, 120000}}) {
    SCOPED_TRACE(c.timer ? c.timer : "none");
    settings(test::setting("lts", std::string("id,SECRETKEY99") + (c.timer ? std::string(";timer,") + c.timer : "")));
    // Script and log are shared by the cases, so both are emptied to make the count of one and the
    // log checks speak for this case alone.
    calls(rt::sdk::kLootsie).clear();
    logged.clear();
    auto lootsie = LootsieService::make();
    EXPECT_EQ(lootsie->awardPeriod(), c.period);
    EXPECT_EQ(countCalls(rt::sdk::kLootsie, "initFunctionKey SECRETKEY99"), 1);
    // The key is masked in the log: of its 11 characters the first 4 stay and the other 7 become
    // stars.
    EXPECT_TRUE(loggedContaining("Init Lootsie: SECR*******"));
    EXPECT_FALSE(loggedContaining("SECRETKEY99"));
    // Stops the award timer before the next case makes another provider.
    LootsieService::toggleTimer(false);
  }
}

TEST_F(GameServicesTest, LootsieAwardsLevelEndsAndShowsItsButtonAtTheMainMenu) {
  settings(test::setting("lts", "id,k;timer,45000"));
  LootsieService::make();
  // At 4 frames a second, 4 * 45 + 2 = 182 steps cover 45.5 seconds, so the 45000 ms period ends
  // once and the two extra frames keep the check off the exact boundary.
  harness.stage().setFrameRate(4);
  harness.step(4 * 45 + 2);
  EXPECT_EQ(countCalls(rt::sdk::kLootsie, "showAchievementFunctionKey timer "), 1);
  LootsieService::toggleTimer(false);
  // 200 steps are 50 seconds, longer than a whole period, so an unchanged count shows that the
  // timer is really off.
  harness.step(4 * 50);
  EXPECT_EQ(countCalls(rt::sdk::kLootsie, "showAchievementFunctionKey timer "), 1);
  LootsieService::toggleTimer(true);
  harness.step(4 * 45 + 2);
  EXPECT_EQ(countCalls(rt::sdk::kLootsie, "showAchievementFunctionKey timer "), 2);
  LootsieService::toggleTimer(false);

  // The game state level_end reaches Lootsie under another name, levelComplete, and does not bring
  // up the button.
  manager->receiveGameState("level_end");
  EXPECT_EQ(countCalls(rt::sdk::kLootsie, "showAchievementFunctionKey levelComplete "), 1);
  EXPECT_FALSE(onStage("StoreButton"));
  manager->receiveGameState("main_menu");
  EXPECT_TRUE(onStage("StoreButton"));
  // Leaving the main menu for another state takes the button off the stage again.
  manager->receiveGameState("game_start");
  EXPECT_FALSE(onStage("StoreButton"));
}

// The two providers treat a missing extension differently: Lootsie's make() throws, while SessionM
// logs a line and returns. The empty provider list at the end covers both, so a failed Lootsie is
// not left registered.
TEST_F(GameServicesTest, LootsieWithoutItsExtensionThrowsSessionMWithoutItsSdkStaysOut) {
  rt::unregisterNativeExtension(rt::sdk::kLootsie);
  settings(test::setting("lts", "id,k"));
  EXPECT_THROW(LootsieService::make(), std::exception);
  rt::unregisterNativeExtension(rt::sdk::kSessionM);
  settings(test::setting("sem", "app-id"));
  SessionMService::make();
  EXPECT_TRUE(loggedContaining("SessionM:  is not supported on this platform!"));
  EXPECT_TRUE(manager->providers().empty());
}

TEST_F(GameServicesTest, SessionMStopsPresentingAfterThreeDismissalsUntilItsButtonIsTapped) {
  settings(test::setting("sem", "app-id"));
  auto sessionM = SessionMService::make();
  auto& script = *scripts[rt::sdk::kSessionM];
  script.answers["getUnclaimedAchievement"] = rt::Value(rt::makeRecord({{"name", "reward"}}));
  EXPECT_TRUE(manager->disableAds());
  for (int i = 0; i < 3; ++i) script.post(rt::sdk::kAchievementDismissed);
  // The step comes between posting the statuses and reading the counter, giving the provider its
  // turn to handle them.
  harness.step();
  EXPECT_EQ(sessionM->rewardsClosed(), 3);
  // With three dismissals counted, SessionM no longer holds back other adverts.
  EXPECT_FALSE(manager->disableAds());
  script.calls.clear();
  manager->grantAchievement("first_kill");
  // The action is still logged and the waiting reward still fetched, but no presentActivity
  // follows. Comparing the whole list is what proves the absence.
  EXPECT_EQ(script.calls, (std::vector<std::string>{"logAction first_kill", "getUnclaimedAchievement"}));
  EXPECT_TRUE(loggedContaining("SessionM: The user isn't claiming rewards so we will stop showing during game play."));

  // Opening the rewards by hand sets the counter back to 0, and with it the yes to disableAds().
  sessionM->openRewards();
  EXPECT_EQ(sessionM->rewardsClosed(), 0);
  EXPECT_TRUE(manager->disableAds());
  script.calls.clear();
  // Unlike first_kill, levelCompleted causes no SDK call at all, not even logAction.
  manager->grantAchievement("levelCompleted");
  EXPECT_TRUE(script.calls.empty());
}

TEST_F(GameServicesTest, SessionMAtTheMainMenuPresentsRewardsOrForcesAnAdvert) {
  settings(test::setting("sem", "app-id"));
  SessionMService::make();
  // No reward is waiting yet, so the visit ends in a forced advert for the same location.
  manager->receiveGameState("main_menu");
  EXPECT_EQ(interstitials->asked, (std::vector<std::string>{"main_menu forced"}));
  EXPECT_TRUE(onStage("StoreButton"));
  // With a reward to show, the second visit presents it and asks for no advert: the list stays at
  // the one entry from before.
  scripts[rt::sdk::kSessionM]->answers["getUnclaimedAchievement"] = rt::Value(rt::makeRecord({{"name", "r"}}));
  manager->receiveGameState("main_menu");
  EXPECT_EQ(interstitials->asked.size(), 1u);
  EXPECT_EQ(countCalls(rt::sdk::kSessionM, std::string("presentActivity ") + rt::sdk::kAchievement), 1);
  manager->receiveGameState("level_end");
  EXPECT_FALSE(onStage("StoreButton"));
}

// An SDK that is there but answers isSupported with false ends the same way as a missing one: same
// log line, no provider.
TEST_F(GameServicesTest, AnUnsupportedSessionMStaysOut) {
  scripts[rt::sdk::kSessionM]->answers["isSupported"] = false;
  settings(test::setting("sem", "app-id"));
  SessionMService::make();
  EXPECT_TRUE(manager->providers().empty());
  EXPECT_TRUE(loggedContaining("SessionM:  is not supported on this platform!"));
}

TEST_F(GameServicesTest, GooglePlayMapsIdsAndSignsInInsteadWhenSignedOut) {
  // Each pair maps the game's own id to the service's id, with pairs separated by semicolons.
  settings(test::setting("goo", "level_end,CgkI_level;best,CgkI_board"));
  auto google = GooglePlayGameService::make();
  auto& script = *scripts[rt::sdk::kGooglePlayGames];
  // make() alone already checks availability, creates the client and starts the sign-in.
  EXPECT_EQ(script.calls, (std::vector<std::string>{"isAvailable", "create", "signIn"}));
  script.calls.clear();
  manager->grantAchievement("level_end");
  manager->submitScore("best", 120, "");
  manager->displayScoreboard("best");
  manager->grantAchievement("unknown");
  // Score and leaderboard calls ask isSignedIn first, the achievement call does not. The id
  // without a mapping leaves no trace in the SDK calls, only a log line.
  EXPECT_EQ(script.calls, (std::vector<std::string>{"unlockAchievement CgkI_level", "isSignedIn", "submitScore CgkI_board 120",
                                                    "isSignedIn", "showLeaderboard CgkI_board"}));
  EXPECT_TRUE(loggedContaining("No GooglePlay id for: unknown"));

  script.answers["isSignedIn"] = false;
  script.calls.clear();
  manager->submitScore("best", 130, "");
  // The sign-in takes the place of the request: the score of 130 does not appear among the calls.
  EXPECT_EQ(script.calls, (std::vector<std::string>{"isSignedIn", "signIn"}));
  EXPECT_TRUE(loggedContaining("Submit Score, but GooglePlay service not signed in"));

  script.post(rt::sdk::kScoreSubmitted);
  // A failed sign-in turns supported() off, although the SDK had reported itself available.
  script.post(rt::sdk::kSignInFailed);
  harness.step();
  EXPECT_TRUE(loggedContaining("GooglePlayGameServices::onScoreSuccess"));
  EXPECT_FALSE(google->supported());
  script.calls.clear();
  manager->receiveGameState("main_menu");  // started once per run
  EXPECT_TRUE(script.calls.empty());
}

TEST_F(GameServicesTest, GooglePlayWithoutTheSdkDropsRequestsWithoutSigningIn) {
  scripts[rt::sdk::kGooglePlayGames]->answers["isAvailable"] = false;
  settings(test::setting("goo", "best,CgkI_board"));
  GooglePlayGameService::make();
  manager->submitScore("best", 1, "");
  manager->displayScoreboard("best");
  // After isAvailable says no there is no create and no signIn, and the later requests end in the
  // log.
  EXPECT_EQ(scripts[rt::sdk::kGooglePlayGames]->calls, (std::vector<std::string>{"isAvailable"}));
  EXPECT_TRUE(loggedContaining("GooglePlay Service Not Supported"));
  EXPECT_TRUE(loggedContaining("Submit Score, but GooglePlay service is not supported"));
}

TEST_F(GameServicesTest, GameCircleStartsWithTheFeaturesItsSettingNames) {
  struct Case {
    const char* setting;
    const char* features;
  };
  // Neither case nor order of the setting matters: the second case names the features in reverse
  // and in mixed case, and they still come out capitalised as Achievements, Leaderboards,
  // Whispersync.
  for (const auto& c : {Case{"Leaderboards", "Leaderboards"}, Case{"whispersync ACHIEVEMENTS leaderboards",
                                                                    "Achievements,Leaderboards,Whispersync"}}) {
    SCOPED_TRACE(c.setting);
    settings(test::setting("agc", c.setting));
    calls(rt::sdk::kGameCircle).clear();
    AmazonGameCircleService::make();
    EXPECT_EQ(calls(rt::sdk::kGameCircle), (std::vector<std::string>{std::string("create ") + c.features}));
  }
  // As with Lootsie, a missing extension makes make() throw.
  rt::unregisterNativeExtension(rt::sdk::kGameCircle);
  EXPECT_THROW(AmazonGameCircleService::make(), std::exception);
}

}  // namespace
}  // namespace morvane::playerservices
