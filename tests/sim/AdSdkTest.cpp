/*
 * Drives simulated ad networks through extension contexts and checks the statuses they send back,
 * on a virtual clock at 30 frames per second. A test installs a device whose JSON profile scripts
 * the networks, opens a context with sdk(), makes calls and moves time on with runMs(). Statuses
 * collect in one list in order of arrival, whichever context sent them. The device has to be
 * installed before a context is created, because creation depends on the profile.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "rt/app/NativeApplication.h"
#include "rt/native/AdSdks.h"
#include "rt/native/ExtensionContext.h"
#include "rt/native/StatusEvent.h"
#include "rt/time/Clock.h"
#include "rt/time/FramePump.h"
#include "rt/value/Error.h"
#include "sim/SimulatedDevice.h"
#include "sim/ads/AdSdkEngine.h"

namespace sim {
namespace {

class AdSdkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Clock::setMode(rt::Clock::Mode::Virtual);
    rt::Clock::setFrameRate(30);
    rt::Clock::reset();
  }
  void TearDown() override {
    // Contexts go first, while the device they were created on is still installed; their listeners
    // also hold a pointer to this fixture.
    contexts_.clear();
    uninstallSimulatedDevice();
  }
  void install(const nlohmann::json& adNetworks) {
    DeviceProfile profile;
    profile.ads = ads::AdsProfile::fromJson(adNetworks);
    installSimulatedDevice(profile);
  }
  std::shared_ptr<rt::ExtensionContext> sdk(const std::string& network) {
    auto c = rt::ExtensionContext::create(rt::adsdk::extensionId(network), rt::adsdk::kContextType);
    c->addEventListener(rt::StatusEvent::STATUS, [this](rt::Event& e) {
      auto& s = static_cast<rt::StatusEvent&>(e);
      // Code and level are joined with one space, so a status with an empty level ends in a space,
      // as in "adStarted ".
      statuses.push_back(s.code() + " " + s.level());
    });
    contexts_.push_back(c);
    return c;
  }
  void runMs(double ms) {
    // Steps whole frames, so the time rounds up: 40 ms runs two frames, at 0 and 33.3 ms.
    for (double t = 0; t < ms; t += 1000.0 / 30) {
      rt::Clock::beginFrame();
      rt::runFramePhase(rt::FramePhase::Timers);
      rt::runFramePhase(rt::FramePhase::Native);
    }
  }
  std::vector<std::string> statuses;

 private:
  std::vector<std::shared_ptr<rt::ExtensionContext>> contexts_;
};

TEST_F(AdSdkTest, EachLoadFollowsTheFillScriptAndTheLastEntryRepeats) {
  install({{"admob", {{"interstitial", {{"fill", {"nofill", "error:500", "slow", "fill"}}}}}}});
  auto admob = sdk("admob");
  admob->call("init", "unit-1");
  struct Case {
    double waitMs;
    std::string status;
  };
  // The rows continue one timeline. The slow load stays silent for 7900 ms and times out within
  // the next row's 200 ms, so its limit lies between 7900 and 8100 ms.
  const Case cases[] = {{400, "onFailedReceiveAd nofill"},
                        {400, "onFailedReceiveAd 500"},
                        {7900, ""},
                        {200, "onFailedReceiveAd timeout"},
                        {400, "onReceiveAd "},
                        {3400, "onDismissScreen completed"}};
  for (const auto& c : cases) {
    statuses.clear();
    // In the last row the advert from the row before is still up, so nothing is requested and the
    // row only waits for it to close by itself.
    if (!ads::advertShowing()) admob->call("loadAndShowInterstitial", "unit-1", true);
    runMs(c.waitMs);
    if (c.status.empty()) {
      EXPECT_TRUE(statuses.empty()) << statuses.front();
    } else {
      ASSERT_FALSE(statuses.empty()) << c.status;
      EXPECT_EQ(statuses.front(), c.status);
    }
  }
}

TEST_F(AdSdkTest, AShownAdvertTakesTheFocusAndEndsByItselfOrByAPress) {
  install({{"vungle", {{"video", {{"showMs", 1000}, {"lengthS", 30}}}}}});
  auto vungle = sdk("vungle");
  vungle->call("init", rt::Value(rt::makeList()));
  runMs(400);
  ASSERT_EQ(vungle->call("isAdAvailable"), rt::Value(true));
  EXPECT_EQ(vungle->call("displayIncentivizedAd", "", true), rt::Value(true));
  EXPECT_FALSE(rt::NativeApplication::nativeApplication().active());
  EXPECT_TRUE(ads::advertShowing());
  runMs(1100);
  EXPECT_TRUE(rt::NativeApplication::nativeApplication().active());
  // The viewed time matches lengthS, not the time on screen: an advert up for one second still
  // reports 30 of 30.
  EXPECT_EQ(statuses, (std::vector<std::string>{"adStarted ", "adFinished false", "adViewed 30|30"}));
  EXPECT_NE(std::find(deviceLog().begin(), deviceLog().end(), "[sim] vungle video shown at "), deviceLog().end());
  EXPECT_NE(std::find(deviceLog().begin(), deviceLog().end(), "[sim] vungle video closed: completed"), deviceLog().end());

  runMs(400);
  statuses.clear();
  // An ASSERT, because the button presses below need an advert on screen.
  ASSERT_EQ(vungle->call("displayAd"), rt::Value(true));
  EXPECT_TRUE(ads::pressAdvertButton("Skip"));
  EXPECT_FALSE(ads::pressAdvertButton("Skip")) << "only one advert is up";
  runMs(100);
  EXPECT_EQ(statuses, (std::vector<std::string>{"adStarted ", "adFinished false", "adViewed 10|30"}));
}

TEST_F(AdSdkTest, RewardsComeBeforeOrAfterTheCloseOrNever) {
  struct Case {
    std::string reward;
    std::vector<std::string> statuses;
  };
  const Case cases[] = {
      {"beforeClose", {"initSuccess 1", "adCredited 10 coins", "closed "}},
      {"afterClose", {"initSuccess 1", "closed ", "adCredited 10 coins"}},
      {"never", {"initSuccess 1", "closed "}},
  };
  for (const auto& c : cases) {
    install({{"supersonic", {{"rewarded", {{"reward", c.reward}, {"showMs", 500}}}}}});
    statuses.clear();
    auto supersonic = sdk("supersonic");
    supersonic->call("initRewardedVideo", "key", "user");
    runMs(400);
    supersonic->call("showRewardedVideo");
    runMs(600);
    EXPECT_EQ(statuses, c.statuses) << c.reward;
    // Releases this round's context and device so that the next reward setting starts afresh. The
    // framework calls TearDown once more at the end, when no contexts are left.
    TearDown();
  }
}

TEST_F(AdSdkTest, AnAbsentSdkCannotBeMadeAndAnUnsupportedOneAnswersOnlyWhetherItIsSupported) {
  install({{"loopme", {{"present", false}}}, {"gamehouse", {{"supported", false}}}});
  // Creation throws inside sdk() before the context is stored, so TearDown has nothing to release
  // for it.
  EXPECT_THROW(sdk("loopme"), rt::ArgumentError);
  auto gamehouse = sdk("gamehouse");
  EXPECT_EQ(gamehouse->call("isSupported"), rt::Value(false));
  EXPECT_THROW(gamehouse->call("create", "key"), rt::Error);
  EXPECT_EQ(nativeCalls().back().name, "create") << "the failed call is still journaled";
}

TEST_F(AdSdkTest, ScriptedEventsArriveOnTimeAndRepeat) {
  install({{"chartboost",
            {{"events",
              {{{"atMs", 1000}, {"event", "didFailToLoadInterstitial"}, {"level", "Default"}},
               {{"atMs", 500}, {"everyMs", 1000}, {"event", "tick"}}}}}}});
  auto chartboost = sdk("chartboost");
  chartboost->call("init", "id", "signature");
  // Ticks fall due at 500, 1500 and 2500 ms, and the run stops short of the one at 3500. Order
  // follows time, not position in the profile.
  runMs(2600);
  EXPECT_EQ(statuses, (std::vector<std::string>{"tick ", "didFailToLoadInterstitial Default", "tick ", "tick "}));
}

TEST_F(AdSdkTest, TheAdvertisingIdAnswersFromTheProfile) {
  for (std::optional<std::string> id : {std::optional<std::string>("abc"), std::optional<std::string>("limited"),
                                        std::optional<std::string>()}) {
    DeviceProfile profile;
    profile.advertisingId = id;
    installSimulatedDevice(profile);
    statuses.clear();
    auto c = rt::ExtensionContext::create(rt::adsdk::kAdvertisingId, rt::adsdk::kContextType);
    c->addEventListener(rt::StatusEvent::STATUS, [this](rt::Event& e) {
      statuses.push_back(static_cast<rt::StatusEvent&>(e).level());
    });
    c->call("request");
    EXPECT_TRUE(statuses.empty()) << "the answer comes on a later turn";
    runMs(40);
    // Exactly one status comes, even when the profile holds no id.
    EXPECT_EQ(statuses, std::vector<std::string>{id.value_or("")});
  }
}

}  // namespace
}  // namespace sim
