// The mediation library's wrapper over the simulated library: one call per operation in
// argument order, the single instance, and the library's reports on the handed-over dispatcher.
#include "airconnector/Brennik.h"

#include <gtest/gtest.h>

#include <functional>

#include "airconnector/BrennikEvent.h"
#include "airconnector/LibraryCalls.h"
#include "rt/time/Clock.h"
#include "rt/time/FramePump.h"
#include "rt/value/Error.h"
#include "sim/SimulatedDevice.h"

namespace airconnector {
namespace {

// Time is virtual here: it moves only when runMs() begins a frame, so the library's delayed
// reports come at repeatable moments. A test calls library() before its first getInstance(),
// because making the wrapper already calls initialize() on the installed device.
class BrennikTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Clock::setMode(rt::Clock::Mode::Virtual);
    rt::Clock::setFrameRate(30);
    rt::Clock::reset();
  }
  void TearDown() override {
    // The wrapper goes before the device it was made on, the reverse of the order in which the
    // tests create them.
    Brennik::reset();
    sim::uninstallSimulatedDevice();
  }
  // The argument becomes the "mediation" member of the ad networks' JSON. An empty object leaves
  // every setting at the simulator's defaults.
  static void library(const nlohmann::json& mediation) {
    sim::DeviceProfile profile;
    nlohmann::json networks = nlohmann::json::object();
    networks["mediation"] = mediation;
    profile.ads = sim::ads::AdsProfile::fromJson(networks);
    sim::installSimulatedDevice(profile);
  }
  static void runMs(double ms) {
    // Steps by whole frames at the rate set in SetUp(), so the time is rounded up: runMs(50) runs
    // two frames, about 66.7 ms. A change of frame rate there needs the same change here.
    for (double t = 0; t < ms; t += 1000.0 / 30) {
      rt::Clock::beginFrame();
      rt::runFramePhase(rt::FramePhase::Timers);
      rt::runFramePhase(rt::FramePhase::Native);
    }
  }
  static std::vector<std::string> calls() { return test::libraryCalls(); }
  // Every report that reaches a listening dispatcher, as "code:level".
  std::shared_ptr<rt::EventDispatcher> listening() {
    auto dispatcher = std::make_shared<rt::EventDispatcher>();
    // Codes outside this list are not recorded, so heard says nothing about them.
    for (const char* code : {"onSuccessRewardedAdReady", "onNeutralRewardedAdReady", "onBrandNewReport"})
      dispatcher->addEventListener(code, rt::Handler([this](rt::Event& e) {
                                     // The cast relies on the wrapper sending a BrennikEvent under
                                     // each of these codes. A report with level "x" is noted as
                                     // "onBrandNewReport:x".
                                     heard.push_back(e.type() + ":" + static_cast<BrennikEvent&>(e).param);
                                   }));
    return dispatcher;
  }
  std::vector<std::string> heard;
};

// The journal is compared before and after the refused construction, which shows that the
// constructor throws without a second initialize().
TEST_F(BrennikTest, OneInstanceInitialisesTheLibraryOnceAndRefusesASecondConstruction) {
  library(nlohmann::json::object());
  Brennik& first = Brennik::getInstance();
  EXPECT_EQ(&Brennik::getInstance(), &first);
  EXPECT_EQ(calls(), std::vector<std::string>{"initialize()"});
  try {
    Brennik second;
    // Reached only if the constructor did not throw; without it the test would pass silently in
    // that case.
    FAIL() << "a second wrapper was made";
  } catch (const rt::Error& e) {
    EXPECT_STREQ(e.what(), "This is a singleton, use getInstance(), do not call the constructor directly.");
  }
  EXPECT_EQ(calls(), std::vector<std::string>{"initialize()"});
}

// Runs a table of operations against one wrapper and compares the journal line each of them adds.
// Most arguments within a call differ from one another, so two swapped ones would show in the
// text.
TEST_F(BrennikTest, EachOperationIsOneCallOfItsNameWithItsArgumentsInOrder) {
  library(nlohmann::json::object());
  Brennik& b = Brennik::getInstance();
  // A Text without a value; the journal writes it as "null", which keeps it apart from a given
  // text.
  const Text none;
  struct Case {
    std::function<void()> op;
    std::string call;
  };
  // The lambdas hold b and none by reference, which is fine as they run only inside this test.
  const std::vector<Case> cases = {
      {[&] { b.showInterstitialAd(); }, "showInterstitialAd()"},
      {[&] { b.loadSuccessAd("ach", "rew", true); }, "loadSuccessAd(ach, rew, true)"},
      {[&] { b.showSuccessAd("success", none); }, "showSuccessAd(success, null)"},
      {[&] { b.loadHelperAd("cap", "ent", "rew", "btn", false); }, "loadHelperAd(cap, ent, rew, btn, false)"},
      {[&] { b.showHelperAd("helper", "f"); }, "showHelperAd(helper, f)"},
      {[&] { b.loadNeutralAd("cap", none, true); }, "loadNeutralAd(cap, null, true)"},
      {[&] { b.showNeutralAd("neutral", "secondNeutral"); }, "showNeutralAd(neutral, secondNeutral)"},
      {[&] { b.filterSuccessAds(none, "k1"); }, "filterSuccessAds(null, k1)"},
      {[&] { b.filterHelperAds("h", "k2"); }, "filterHelperAds(h, k2)"},
      {[&] { b.filterNeutralAds("firstNeutral", "k3"); }, "filterNeutralAds(firstNeutral, k3)"},
      {[&] { b.getSuccessAdNetworkName(none); }, "getSuccessAdNetworkName(null)"},
      {[&] { b.getSuccessAdNetworkType("a"); }, "getSuccessAdNetworkType(a)"},
      {[&] { b.getSuccessAdNetworkTags("a"); }, "getSuccessAdNetworkTags(a)"},
      {[&] { b.doesSuccessAdProvideGUI("a"); }, "doesSuccessAdProvideGUI(a)"},
      {[&] { b.getHelperAdNetworkName("b"); }, "getHelperAdNetworkName(b)"},
      {[&] { b.getHelperAdNetworkType("b"); }, "getHelperAdNetworkType(b)"},
      {[&] { b.getHelperAdNetworkTags("b"); }, "getHelperAdNetworkTags(b)"},
      {[&] { b.doesHelperAdProvideGUI("b"); }, "doesHelperAdProvideGUI(b)"},
      {[&] { b.getNeutralAdNetworkName("c"); }, "getNeutralAdNetworkName(c)"},
      {[&] { b.getNeutralAdNetworkType("c"); }, "getNeutralAdNetworkType(c)"},
      {[&] { b.getNeutralAdNetworkTags("c"); }, "getNeutralAdNetworkTags(c)"},
      {[&] { b.doesNeutralAdProvideGUI("c"); }, "doesNeutralAdProvideGUI(c)"},
      {[&] { b.reportAchievement("level_3"); }, "reportAchievement(level_3)"},
      {[&] { b.reportPurchase("coins", 1.5); }, "reportPurchase(coins, 1.5)"},
      {[&] { b.showMoreGames(); }, "showMoreGames()"},
      {[&] { b.showNewsletter(); }, "showNewsletter()"},
      {[&] { b.showVeltriskGames(); }, "showVeltriskGames()"},
      {[&] { b.suspendAdsForHours(3); }, "suspendAdsForHours(3)"},
      {[&] { b.enableLocalNotification("come back"); }, "enableLocalNotification(come back)"},
      {[&] { b.disableLocalNotification(); }, "disableLocalNotification()"},
      {[&] { b.arePushNotificationsAvailable(); }, "arePushNotificationsAvailable()"},
      {[&] { b.setPushNotificationsChannel("news"); }, "setPushNotificationsChannel(news)"},
      {[&] { b.enablePushNotifications(); }, "enablePushNotifications()"},
      {[&] { b.disablePushNotifications(); }, "disablePushNotifications()"},
      {[&] { b.enterGameScreen("main_menu", true); }, "enterGameScreen(main_menu, true)"},
      {[&] { b.leaveGameScreen(); }, "leaveGameScreen()"},
      {[&] { b.setSuccessAdsAutoMode("t", none, false); }, "setSuccessAdsAutoMode(t, null, false)"},
      {[&] { b.setHelperAdsAutoMode("t", "Reward:", "x", "OK", true); }, "setHelperAdsAutoMode(t, Reward:, x, OK, true)"},
      {[&] { b.setNeutralAdsAutoMode(none, "body", true); }, "setNeutralAdsAutoMode(null, body, true)"},
      {[&] { b.rewardedAdSetupComplete(); }, "rewardedAdSetupComplete()"},
  };
  for (const auto& c : cases) {
    // Counting from here leaves out initialize() and the lines of earlier cases.
    std::size_t before = calls().size();
    c.op();
    auto after = calls();
    // ASSERT rather than EXPECT: had the operation added nothing, back() would be the previous
    // case's line and the next message would mislead. The expected call is printed to tell which
    // case failed.
    ASSERT_EQ(after.size(), before + 1) << c.call;
    EXPECT_EQ(after.back(), c.call);
  }
}

TEST_F(BrennikTest, TextAndTruthResultsComeFromTheLibrary) {
  // Only the success kind and the secondNeutral filter are configured, so the helper answer below
  // is the simulator's default.
  library({{"success", {{"networkName", "vidnet"}, {"providesGUI", false}}}, {"secondNeutral", {{"networkName", "second"}}}});
  Brennik& b = Brennik::getInstance();
  EXPECT_EQ(b.getSuccessAdNetworkName(Text()), Text("vidnet"));
  EXPECT_FALSE(b.doesSuccessAdProvideGUI(Text()));
  // True by default, in contrast to the configured false of the success kind above, so a wrapper
  // that always answered false would fail here.
  EXPECT_TRUE(b.doesHelperAdProvideGUI(Text()));
  // The filter selects its own entry, and the name comes from there and not from another kind.
  EXPECT_EQ(b.getNeutralAdNetworkName("secondNeutral"), Text("second"));
  EXPECT_FALSE(b.arePushNotificationsAvailable());
}

TEST_F(BrennikTest, ReportsBeforeTheDispatcherAreDroppedAndUnknownCodesPassedOn) {
  // The report is due at 2000 ms, between the two runs' ends at about 1000 and 3000 ms, so it
  // comes after the dispatcher is set.
  library({{"events", nlohmann::json::array({{{"atMs", 2000}, {"event", "onBrandNewReport"}, {"level", "x"}}})}});
  Brennik& b = Brennik::getInstance();
  b.rewardedAdSetupComplete();
  runMs(1000);  // every kind has announced its video by now, to nobody
  b.setEventDispatcher(listening());
  runMs(2000);
  // Two of the listened codes are ready reports. Their absence shows that the early ones were
  // neither kept nor replayed when the dispatcher arrived.
  EXPECT_EQ(heard, std::vector<std::string>{"onBrandNewReport:x"});
}

TEST_F(BrennikTest, ReadyReportsCarryTheNeutralFilterAsLevel) {
  library(nlohmann::json::object());
  Brennik& b = Brennik::getInstance();
  // Set before the setup is completed, since reports sent without a dispatcher are lost.
  b.setEventDispatcher(listening());
  b.rewardedAdSetupComplete();
  runMs(1000);
  // The comparison covers order too: the success report first, then one neutral report for each
  // filter, with the filter's name as the level.
  EXPECT_EQ(heard, (std::vector<std::string>{"onSuccessRewardedAdReady:", "onNeutralRewardedAdReady:firstNeutral",
                                             "onNeutralRewardedAdReady:secondNeutral"}));
}

// The wrapper must be constructible without the extension, so callers need no check of their own
// before using it.
TEST_F(BrennikTest, WithoutTheExtensionTheWrapperStandsAndAnswersNullOrFalse) {
  library({{"present", false}});
  Brennik& b = Brennik::getInstance();
  EXPECT_FALSE(b.hasContext());
  EXPECT_EQ(b.getNeutralAdNetworkName("firstNeutral"), std::nullopt);
  EXPECT_FALSE(b.doesNeutralAdProvideGUI("firstNeutral"));
  b.showInterstitialAd();
  // Empty even of initialize(): neither the construction nor the operations above reached the
  // library.
  EXPECT_TRUE(calls().empty());
}

}  // namespace
}  // namespace airconnector
