/*
 * Runs a GameWrapper on a test stage, loads small game modules into it and checks what passes
 * between the two: the handshake, commands, notices, direct calls, the splash and shutdown. A
 * typical test loads a module, drives its test class through game(), then compares what the
 * wrapper passed on with what the module says it heard. The fixture's recorders fill while those
 * calls run: signalled from the signaller, commandLines from the log, console from the wrapper's
 * log function. The module's class can be reached only while a module is loaded, and loading needs
 * step() turns after loadGame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "mvgamewrapper/AppContext.h"
#include "mvgamewrapper/GameConfig.h"
#include "mvgamewrapper/GameWrapper.h"
#include "mvgamewrapper/HostFixture.h"
#include "mvgamewrapper/adservices/AdManagerSlots.h"
#include "support/RecordingInterstitialManager.h"
#include "support/RecordingRewardManager.h"
#include "mvgamewrapper/adservices/InGameAd.h"
#include "rt/display/Stage.h"
#include "rt/module/Loader.h"

namespace mw = morvane::mvgamewrapper;
namespace ad = morvane::advertising;
namespace apis = morvane::apis;

namespace {

// Must match the name under which the test module registers its class, since game() finds it by
// this text.
constexpr const char* kTestClass = "com.morvane.test.ChannelTestGame";

struct Command {
  std::string name, gameId;
  rt::List args;
};

class ChannelTest : public morvane::test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    // Tests that want the splash switch this back on the same context after SetUp. That works
    // because the wrapper consults the context when a game is loaded.
    context = mw::AppContext::googlePlayContext();
    context->skipSplash = true;
    wrapper = std::make_shared<mw::GameWrapper>(harness->stage(), context, nullptr);
    wrapper->log = [this](const std::string& text, int level) { console.push_back({text, level}); };
    // The slots are static and so outlast a test. The fixture keeps its own pointers to read the
    // recorded requests, and TearDown empties the slots again.
    ad::AdManagerSlots::interstitial = interstitial = std::make_shared<morvane::test::RecordingInterstitialManager>();
    ad::AdManagerSlots::reward = reward = std::make_shared<morvane::test::RecordingRewardManager>();
    // Every command as the wrapper's host callback passes it on, via a bound Signaller callback.
    wrapper->signaller.bind([this](const std::string& c) { signalled.push_back(c); });
    commandSink = rt::addLogSink([this](std::string_view line) {
      if (line.starts_with("command ")) commandLines.emplace_back(line);
    });
  }
  void TearDown() override {
    // The sink's lambda holds this fixture, so it is taken out before anything is torn down.
    // Commands logged by the shutdown below are no longer recorded.
    rt::removeLogSink(commandSink);
    // Runs even after a test has shut the game down itself; a repeated shutdown has no further
    // effect.
    if (wrapper) wrapper->shutdownGame();
    wrapper.reset();
    ad::AdManagerSlots::interstitial.reset();
    ad::AdManagerSlots::reward.reset();
    HostFixture::TearDown();
  }
  void load(const std::string& module) {
    wrapper->loadGame(module);
    // Two turns carry the load through to the end of the handshake. Tests that must change
    // something in between call loadGame and step themselves.
    step(2);
  }
  rt::ClassDef& game() {
    // Looks in the loaded module's own classes. It needs a live module, because gameLoader() is
    // null during the splash, after a failed load and after shutdown.
    auto cls = wrapper->gameLoader()->contentLoaderInfo().classes().find(kTestClass);
    EXPECT_TRUE(cls);
    return *cls;
  }
  std::vector<std::string> heard() {
    std::vector<std::string> out;
    for (const auto& v : *game().call("heard").asList()) out.push_back(v.toString());
    return out;
  }
  // Gives the first match, or -1 when the name was not signalled. Signals are appended as they
  // arrive, so a smaller index means an earlier command.
  long indexOfSignal(const std::string& name) const {
    for (std::size_t i = 0; i < signalled.size(); ++i)
      if (signalled[i] == name) return long(i);
    return -1;
  }
  bool consoleHas(std::string_view part, int level) const {
    // The level must match exactly, while the text need only contain the part.
    for (const auto& [text, l] : console)
      if (l == level && text.find(part) != std::string::npos) return true;
    return false;
  }

  std::shared_ptr<mw::AppContext> context;
  std::shared_ptr<mw::GameWrapper> wrapper;
  std::shared_ptr<morvane::test::RecordingInterstitialManager> interstitial;
  std::shared_ptr<morvane::test::RecordingRewardManager> reward;
  std::vector<std::string> signalled, commandLines;
  std::vector<std::pair<std::string, int>> console;
  int commandSink = 0;
};

TEST_F(ChannelTest, GameReadyFirstCompletesTheHandshakeInsideTheHostsHalf) {
  load("channel_test_game");
  ASSERT_NE(wrapper->apiProxy(), nullptr);
  // The game's ready handler ran (and sent a command) before the host heard "mvGameReady".
  ASSERT_NE(indexOfSignal("mvLog"), -1);
  // The module calls gameReady while its document is built, so the host's half completes the
  // handshake and the ready handler's log command is sent from inside it. The presence check above
  // is needed because a missing command would give -1, which is less than any real position.
  EXPECT_LT(indexOfSignal("mvLog"), indexOfSignal("mvGameReady"));
  EXPECT_EQ(heard(), (std::vector<std::string>{"event mvwContainerReady", "event mvwSetPlatform"}));
  EXPECT_EQ(game().call("call", {"getConfigVariable", "missing"}).toString(), "");
  EXPECT_TRUE(wrapper->gameLoader()->visible());
  EXPECT_TRUE(requested("stat=8"));
  EXPECT_NE(std::find(commandLines.begin(), commandLines.end(), "command mvGameReady com.morvane.channeltest"),
            commandLines.end());
}

TEST_F(ChannelTest, GameReadyLastRaisesContainerReadyAtItsOwnCallAndMissesThePlatformNotice) {
  load("channel_test_game_late");
  ASSERT_NE(wrapper->apiProxy(), nullptr);
  // This build leaves out gameReady at construction, so the host has connected but the game has
  // not been announced.
  EXPECT_EQ(indexOfSignal("mvGameReady"), -1);
  // Notices before gameReady are dropped.
  wrapper->notifyGame("mvwGamePausing");
  EXPECT_TRUE(heard().empty());
  // The platform is also written straight into the library's class, so the game can read it
  // although the notice was dropped.
  EXPECT_EQ(wrapper->apiProxy()->apiClass().getStatic("platform").toString(), "googleplay");
  game().call("gameReady");
  // Only the ready event appears: dropped notices are not kept and replayed once the game is
  // ready.
  EXPECT_EQ(heard(), std::vector<std::string>{"event mvwContainerReady"});
  EXPECT_LT(indexOfSignal("mvLog"), indexOfSignal("mvGameReady"));
  wrapper->notifyGame("rewardVideoComplete");
  // This notice has no event in the library, so the count stays at the single ready event.
  EXPECT_EQ(heard().size(), 1u);
}

TEST_F(ChannelTest, EveryCommandReachesTheWrapperAndEverySignallerCallbackBeforeTheSendReturns) {
  load("channel_test_game");
  std::vector<std::string> second;
  // Bound in addition to the fixture's callback, to show that a later binding does not replace an
  // earlier one.
  wrapper->signaller.bind([&](const std::string& c) { second.push_back(c); });
  struct Case {
    rt::Args send;
    const char* command;
  };
  const Case cases[] = {
      {{"log", "hello"}, "mvLog"},
      {{"setFrameRate", 24.0}, "mvSetFrameRate"},
      {{"setStageQuality", "low"}, "mvSetStageQuality"},
      {{"changeProfile"}, "mvChangeProfile"},
      {{"submitStat", "kills", 3, true, "min"}, "mvReceiveStat"},
      {{"showLeaderboard", "board"}, "mvShowLeaderBoard"},
      {{"openAppPurchasePage", "com.morvane.other"}, "openAppPurchasePage"},
      {{"showAd", 10.7, 20.2}, "mvShowAd"},
      {{"showNextAd"}, "mvShowNextAd"},
      {{"removeAd"}, "mvRemoveAd"},
      {{"customCommand", "show3rdpartyad"}, "customCommand"},
      {{"showMoreGames"}, "mvRequestShowMoreGames"},
      {{"requestPause"}, "mvRequestPauseGame"},
      {{"requestResume"}, "mvRequestResumeGame"},
  };
  for (const auto& c : cases) {
    // The handshake and the previous case have already left entries. With empty lists, comparing
    // against exactly one entry also shows that a send causes no second command. No step() follows
    // the send, so the command must arrive before it returns.
    signalled.clear();
    second.clear();
    commandLines.clear();
    game().call("send", c.send);
    EXPECT_EQ(signalled, std::vector<std::string>{c.command}) << c.command;
    EXPECT_EQ(second, std::vector<std::string>{c.command}) << c.command;
    // The log hears each command with the game's id.
    EXPECT_EQ(commandLines, std::vector<std::string>{std::string("command ") + c.command + " com.morvane.channeltest"})
        << c.command;
  }
  // The wrapper's own actions happened inside the sends.
  EXPECT_EQ(countLogged("Log From API:hello"), 1u);
  EXPECT_TRUE(consoleHas("Stat Received, Name:kills value:3 statType:min", 0));
  EXPECT_NE(std::find(interstitial->asked.begin(), interstitial->asked.end(), "showAd gameEndScreen"),
            interstitial->asked.end());
  // These come from requestPause and requestResume, the last two cases, in that order.
  EXPECT_EQ(reward->asked, (std::vector<std::string>{"pause", "resume"}));
  auto events = heard();
  EXPECT_NE(std::find(events.begin(), events.end(), "event mvwGamePausing"), events.end());
  EXPECT_NE(std::find(events.begin(), events.end(), "event mvwGameResumed"), events.end());
}

TEST_F(ChannelTest, AdvertBoxSitsAtTheGamesPointPlusTheLoadersRoundedPlace) {
  wrapper->loadGame("channel_test_game");
  // Moved after loadGame but before the turns that finish loading, which is why load() is not used
  // here.
  wrapper->gameLoader()->setY(-5);
  step(2);
  game().call("send", {"showAd", 10.7, 20.2});
  ASSERT_NE(wrapper->inGameAd(), nullptr);
  ASSERT_NE(wrapper->inGameAd()->container(), nullptr);
  // The fraction is dropped: x 10.7 gives 10, not 11. For y, 20.2 with the loader at -5 gives 15.
  EXPECT_EQ(wrapper->inGameAd()->container()->x(), 10);
  EXPECT_EQ(wrapper->inGameAd()->container()->y(), 15);
  // The advert goes under the host's own game id, not the id com.morvane.channeltest that the
  // module gave its library.
  EXPECT_EQ(wrapper->inGameAd()->gameId(), "com.morvane.skyrend");
}

TEST_F(ChannelTest, ASecondAdvertBoxShutsTheFirstAndRemovingForgetsIt) {
  wrapper->loadGame("channel_test_game");
  step(2);
  game().call("send", {"showAd", 10, 20});
  ASSERT_NE(wrapper->inGameAd(), nullptr);
  auto* first = wrapper->inGameAd();
  game().call("send", {"showAd", 30, 40});
  // The old pointer is only compared and must not be followed, since the box it named has been
  // shut.
  ASSERT_NE(wrapper->inGameAd(), first);
  EXPECT_EQ(wrapper->inGameAd()->container()->x(), 30);
  step(10);
  game().call("send", {"showNextAd"});
  game().call("send", {"removeAd"});
  EXPECT_EQ(wrapper->inGameAd(), nullptr);
}

TEST_F(ChannelTest, ThrowingHostOperationAnswersEmptyAndReportsFromGameIdFailed) {
  load("channel_test_game");
  apis::MVGameDataAPI::reset();  // the host's gamedataLogStat now throws
  commandLines.clear();
  rt::Value answer = game().call("call", {"gamedataLogStat", 5});
  // The exception stops on the host's side. The game gets an empty value and carries on.
  EXPECT_TRUE(answer.isNone());
  // The word "failed" stands where a command line otherwise carries the game's id, which tells the
  // host's own report from a log command sent by the game.
  EXPECT_NE(std::find(commandLines.begin(), commandLines.end(), "command mvLog failed"), commandLines.end());
  EXPECT_EQ(countLogged("Log From API:failed api call of:gamedataLogStat message:GameData API not initialized error id:0"),
            1u);
  // Names the host does not offer answer empty and report nothing.
  commandLines.clear();
  EXPECT_TRUE(game().call("call", {"showRewardsOverlay", "a", "b"}).isNone());
  EXPECT_EQ(game().call("call", {"insightsABVariable"}).toString(), "");
  EXPECT_TRUE(commandLines.empty());
}

TEST_F(ChannelTest, ModuleWithoutTheApiClassOrWithoutBytesIsLoggedAtLevelTwoAndRemoved) {
  for (const char* module : {"mvSplashAnim.dat", "no_such_game"}) {
    // Cleared for each module, so that the second cannot pass on the first one's error.
    console.clear();
    load(module);
    EXPECT_TRUE(consoleHas("[ERROR] could not load game:", 2)) << module;
    EXPECT_EQ(wrapper->gameLoader(), nullptr) << module;
    EXPECT_EQ(harness->stage().numChildren(), 0) << module;
  }
}

TEST_F(ChannelTest, ShutdownDuringTheSplashCancelsItsTimer) {
  context->skipSplash = false;
  wrapper->loadGame("channel_test_game");
  step(2);
  ASSERT_TRUE(wrapper->showingSplash());
  wrapper->shutdownGame();
  EXPECT_FALSE(wrapper->showingSplash());
  // Goes 500 ms past the splash time. A timer that survived the shutdown would fire in this span
  // and log its completion.
  advanceMs(mw::GameWrapper::SPLASH_DURATION + 500);
  EXPECT_EQ(countLogged("GameWrapper::onSplashComplete::"), 0u);
  EXPECT_EQ(wrapper->gameLoader(), nullptr);
  EXPECT_EQ(harness->stage().numChildren(), 0);
}

TEST_F(ChannelTest, SplashShowsForItsTimeThenTheModuleLoads) {
  context->skipSplash = false;
  wrapper->loadGame("channel_test_game");
  step(2);
  EXPECT_TRUE(wrapper->showingSplash());
  // No loader exists yet, because loading the module waits for the splash to finish.
  EXPECT_EQ(wrapper->gameLoader(), nullptr);
  advanceMs(mw::GameWrapper::SPLASH_DURATION + 100);
  EXPECT_EQ(countLogged("GameWrapper::onSplashComplete::"), 1u);
  step(2);
  EXPECT_NE(wrapper->apiProxy(), nullptr);
  EXPECT_LT(indexOfLogged("GameWrapper::onSplashComplete::"), indexOfLogged("begin loading 'channel_test_game'"));
}

TEST_F(ChannelTest, QuitFromInsideRequestQuitUnloadsTheModuleWhileItsCallRuns) {
  load("channel_test_game");
  wrapper->signaller.bind([this](const std::string& c) {
    // Shuts the wrapper down from within the game's own call: requestQuit reaches the wrapper, the
    // wrapper signals, and this callback unloads the module while its code is still on the stack.
    // The module's code must therefore outlive the call, so its release waits for a later turn.
    if (c == "mvRequestQuitGame") wrapper->shutdownGame();
  });
  game().call("send", {"requestQuit"});
  EXPECT_EQ(wrapper->apiProxy(), nullptr);
  EXPECT_EQ(wrapper->gameLoader(), nullptr);
  EXPECT_EQ(countLogged("events and variables cleared"), 1u);
  step(2);  // the module is released on the next turn
  EXPECT_EQ(harness->stage().numChildren(), 0);
  // The second shutdown finds nothing to do, so the log line below is still counted once.
  wrapper->shutdownGame();
  EXPECT_EQ(countLogged("shutting down game"), 1u);
}

}  // namespace

namespace {

TEST_F(ChannelTest, OnlyTheOperationTableAnswersByName) {
  for (const char* name : {"isPackageInstalled", "getFilePath", "coinsInit", "requestRewardedVideo", "onDSOReady"})
    EXPECT_TRUE(wrapper->hasProperty(name)) << name;
  // The first two are real methods of the wrapper, called directly elsewhere in these tests, yet
  // they cannot be reached by name. This keeps a game from loading or unloading modules through
  // the direct call channel.
  for (const char* name : {"shutdownGame", "loadGame", "onGameApiEvent", "showRewardsOverlay", "insightsInit"})
    EXPECT_FALSE(wrapper->hasProperty(name)) << name;
  EXPECT_THROW(wrapper->callMethod("shutdownGame", {}), rt::TypeError);
  EXPECT_FALSE(wrapper->callMethod("isRewardedVideoAvailable", {}).truthy());
  wrapper->callMethod("requestRewardedVideo", {});
  // Both named calls arrived at the reward manager, although no module is loaded.
  EXPECT_EQ(reward->asked, (std::vector<std::string>{"isRewardedVideoAvailable replace", "requestRewardedVideo"}));
  EXPECT_EQ(countLogged("GameWrapper:requestRewardedVideo"), 1u);
  EXPECT_EQ(wrapper->callMethod("coinsGetUsername", {}).toString(), "Guest");
}

}  // namespace

namespace {

TEST_F(ChannelTest, ButtonSwitchesStartShownExceptLeaderboardsAndGameVariablesOverrideThem) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> variables;
    bool quit, moreGames, leaderboard;
  };
  const Case cases[] = {
      {{}, true, true, false},
      {{{"showQuitButtons", "false"}, {"showMoreGamesButtons", "false"}, {"showLeaderboardButtons", "true"}},
       false, false, true},
      // Only the exact words switch them.
      {{{"showQuitButtons", "False"}, {"showMoreGamesButtons", "no"}, {"showLeaderboardButtons", "TRUE"}},
       true, true, false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // The variables are class-wide and would otherwise carry over from the previous case. They are
    // set before the load because the switches are filled in while the module connects.
    mw::GameConfig::clear();
    for (const auto& [name, value] : cases[i].variables) mw::GameConfig::set(name, value);
    load("channel_test_game");
    ASSERT_NE(wrapper->apiProxy(), nullptr) << "case " << i;
    auto config = wrapper->apiProxy()->apiClass().getStatic("config").as<rt::Object>();
    ASSERT_TRUE(config) << "case " << i;
    EXPECT_EQ(config->getProperty("showQuitButtons").truthy(), cases[i].quit) << "case " << i;
    EXPECT_EQ(config->getProperty("showMoreGamesButtons").truthy(), cases[i].moreGames) << "case " << i;
    EXPECT_EQ(config->getProperty("showLeaderboardButtons").truthy(), cases[i].leaderboard) << "case " << i;
    // The config belongs to the loaded module's library, so each case unloads it and starts again
    // with fresh defaults.
    wrapper->shutdownGame();
    step();
  }
}

}  // namespace

namespace {

TEST_F(ChannelTest, WithoutItsAnimationTheSplashIsSkippedAndTheModuleStillLoads) {
  std::filesystem::remove(std::filesystem::path(rt::runtimeOptions().appDir) / mw::GameWrapper::SPLASH_ANIMATION);
  context->skipSplash = false;
  wrapper->loadGame("channel_test_game");
  // Twice the turns of load(), since the attempt at the splash has to fail before the module's own
  // load can start.
  step(4);
  EXPECT_FALSE(wrapper->showingSplash());
  EXPECT_EQ(countLogged("Splash animation not loaded"), 1u);
  ASSERT_NE(wrapper->apiProxy(), nullptr);
  EXPECT_TRUE(wrapper->gameLoader()->visible());
  // The one child left is the game's; the failed splash leaves nothing on the stage.
  EXPECT_EQ(harness->stage().numChildren(), 1);
}

}  // namespace

namespace {

TEST_F(ChannelTest, AGameThatQuitsDuringTheHandshakeIsNeitherShownNorCounted) {
  // Bound before the first load, because the quit arrives while load() is still running.
  wrapper->signaller.bind([this](const std::string& c) {
    if (c == "mvRequestQuitGame") wrapper->shutdownGame();
  });
  for (const char* event : {"mvwContainerReady", "mvwSetPlatform"}) {
    // The module's listener compares this variable with each event it hears and quits on a match.
    // The two rounds thus quit at the first and at the second notice of the handshake.
    mw::GameConfig::set("channelTestQuitOn", event);
    signalled.clear();
    logged.clear();
    requests.clear();
    load("channel_test_game");
    EXPECT_EQ(wrapper->apiProxy(), nullptr) << event;
    EXPECT_EQ(wrapper->gameLoader(), nullptr) << event;
    EXPECT_EQ(countLogged("events and variables cleared"), 1u) << event;
    // After each notice the wrapper has to see that its game has gone, and abandon the rest of the
    // handshake. Otherwise it would report success and send the stat=8 request that a completed
    // load makes.
    EXPECT_EQ(countLogged("API created successfully."), 0u) << event;
    EXPECT_FALSE(requested("stat=8")) << event;
    // Nothing is heard from the game after its quit.
    EXPECT_EQ(signalled.back(), "mvRequestQuitGame") << event;
    step(2);
    EXPECT_EQ(harness->stage().numChildren(), 0) << event;
  }
}

}  // namespace
