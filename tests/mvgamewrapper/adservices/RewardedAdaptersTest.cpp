/*
 * Runs the real network adapters against a simulated device whose SDK behaviour is set by JSON,
 * and checks what they report to two recording managers. An adapter registers itself through the
 * AdManagerSlots, so the recorders must be in place before one is made. Most tests install a
 * device with fresh(), then let play() make the adapter, wait for its SDK, show one video and
 * collect the outcomes. Simulated time moves only through runMs(), so a test can also check the
 * state before an SDK has answered.
 */
#include "mvgamewrapper/adservices/RewardedAdapters.h"

#include "mvgamewrapper/adservices/AdManagerSlots.h"
#include "mvgamewrapper/adservices/AdServicesFixture.h"
#include "mvgamewrapper/adservices/AdvertisingId.h"
#include "support/RecordingInterstitialManager.h"
#include "support/RecordingRewardManager.h"

namespace morvane::test {
namespace {

namespace ad = advertising;
using Outcomes = std::vector<std::string>;

class RewardedAdaptersTest : public AdServicesFixture {
 protected:
  void SetUp() override {
    AdServicesFixture::SetUp();
    ad::AdManagerSlots::interstitial = interstitial;
    ad::AdManagerSlots::reward = reward;
  }
  void TearDown() override {
    // The adapters are released while the slots are still filled, and the base fixture is taken
    // down last.
    made.clear();
    ad::AdManagerSlots::interstitial.reset();
    ad::AdManagerSlots::reward.reset();
    AdServicesFixture::TearDown();
  }
  // Outcomes only, in order.
  Outcomes outcomes() const {
    Outcomes out;
    // The recorder also holds registrations and other calls. Filtering them out lets a test
    // compare the exact number and order of outcomes.
    for (const auto& a : reward->asked)
      if (a == "videoSuccess" || a == "videoFail") out.push_back(a);
    return out;
  }
  // Makes the adapter, lets its SDK load, plays one video to its scripted end.
  Outcomes play(std::shared_ptr<ad::AdNetworkBase> (*make)()) {
    made.push_back(make());
    runMs(500);
    // The video is shown without asking whether one is available, so the cases with no video go
    // through the same path and must end in a failure.
    made.back()->showRewardedVideo();
    // Long enough for the videos here, which are set to last 500 ms, to end and report.
    runMs(1500);
    return outcomes();
  }
  // The adapters held here go before the device they were made on, and the records and log start
  // empty, so counts belong to one case. An empty advertising id stands for a device that gives
  // none.
  void fresh(const nlohmann::json& adNetworks, std::optional<std::string> advertisingId = "ad-id-1") {
    made.clear();
    sim::uninstallSimulatedDevice();
    device(adNetworks, std::move(advertisingId));
    reward->asked.clear();
    interstitial->asked.clear();
    log.clear();
  }

  std::shared_ptr<RecordingInterstitialManager> interstitial = std::make_shared<RecordingInterstitialManager>();
  std::shared_ptr<RecordingRewardManager> reward = std::make_shared<RecordingRewardManager>();
  std::vector<std::shared_ptr<ad::AdNetworkBase>> made;
};

// The share must be above nine tenths: 27 of 30 seconds is exactly 0.9 and fails, 28 of 30 is
// about 0.93 and pays. A length of zero or one that is not a number fails too.
TEST_F(RewardedAdaptersTest, VunglePaysOnlyForMoreThanNineTenthsOfAKnownLength) {
  useSettings(setting("vun", "app"));
  struct Case {
    nlohmann::json watched, length;
    std::string outcome;
  };
  const Case cases[] = {{27, 30, "videoFail"}, {28, 30, "videoSuccess"}, {0, 0, "videoFail"}, {5, "x", "videoFail"}};
  for (const auto& c : cases) {
    fresh({{"vungle", {{"video", {{"watchedS", c.watched}, {"lengthS", c.length}, {"showMs", 500}}}}}});
    EXPECT_EQ(play(ad::VungleAd), Outcomes{c.outcome}) << c.watched << "/" << c.length;
  }
}

// Even without a working SDK the adapter joins both managers, and each show must still be
// answered: the video with videoFail, the interstitial by passing on to the backup chain.
TEST_F(RewardedAdaptersTest, AnUnsupportedVungleStaysRegisteredAndFailsSafely) {
  useSettings(setting("vun", "app"));
  fresh({{"vungle", {{"supported", false}}}});
  made.push_back(ad::VungleAd());
  EXPECT_EQ(interstitial->asked, std::vector<std::string>{"includeAdProvider vungle"});
  EXPECT_EQ(reward->asked, std::vector<std::string>{"includeAdProvider vungle"});
  EXPECT_FALSE(made.back()->isRewardedVideoAvailable("t", "a", "b", "c"));
  made.back()->showRewardedVideo();
  made.back()->showAd("loc");
  EXPECT_EQ(outcomes(), Outcomes{"videoFail"});
  EXPECT_EQ(std::count(interstitial->asked.begin(), interstitial->asked.end(), "showBackupAd vungle"), 1);
  // Counts the lines that begin with this text. The adapter was asked, shown and used for an
  // interstitial, yet the failure is logged a single time.
  long failureLines = std::count_if(log.begin(), log.end(), [](const std::string& l) {
    return l.rfind("vungle SDK call failed", 0) == 0;
  });
  EXPECT_EQ(failureLines, 1) << "logged once";
}

// A credit before the close gives success, and the close that follows adds nothing. Without a
// credit the close itself is the failure, and with no ad units the show fails because no video was
// ready.
TEST_F(RewardedAdaptersTest, SupersonicGivesOneOutcomePerVideo) {
  useSettings(setting("ssa", "applicationKey,key;currencyCount,1;currencyType,coins"));
  struct Case {
    nlohmann::json unit;
    Outcomes expected;
  };
  const Case cases[] = {
      {{{"reward", "beforeClose"}}, {"videoSuccess"}},
      {{{"reward", "never"}}, {"videoFail"}},
      {{{"adUnits", 0}}, {"videoFail"}},
  };
  for (const auto& c : cases) {
    nlohmann::json unit = c.unit;
    unit["showMs"] = 500;
    fresh({{"supersonic", {{"rewarded", unit}}}});
    EXPECT_EQ(play(ad::SupersonicAd), c.expected) << unit.dump();
  }
  EXPECT_EQ(logCount("showAttemptFail-supersonic"), 1) << "the last case was never ready";
}

// A limited id and a missing one are treated alike: the user id becomes the package name, "::" and
// the install id. The adapter registers only after the id lookup has answered, so nothing is
// recorded before time moves on.
TEST_F(RewardedAdaptersTest, SupersonicRegistersOnceTheAdvertisingIdAnswersAndNeverTracksALimitedPlayer) {
  useSettings(setting("ssa", "applicationKey,key"));
  struct Case {
    std::optional<std::string> id;
    bool hacked;
  };
  for (const auto& c : {Case{"ad-id-1", false}, Case{"limited", true}, Case{std::nullopt, true}}) {
    fresh({}, c.id);
    made.push_back(ad::SupersonicAd());
    EXPECT_TRUE(reward->asked.empty()) << "the answer comes on a later turn";
    runMs(100);
    EXPECT_EQ(reward->asked, std::vector<std::string>{"includeAdProvider supersonic"});
    auto init = callsOf("supersonic", "initRewardedVideo");
    ASSERT_EQ(init.size(), 1u);
    std::string user = init[0][1].toString();
    EXPECT_EQ(user, c.hacked ? sim::DeviceProfile().packageName + "::" + ad::installId() : "ad-id-1") << c.id.value_or("none");
    EXPECT_EQ(logCount(c.hacked ? "Supersonic Manager - hacking Id" : "Supersonic Manager - using Id from Google"), 1);
  }
  // The install id must not change between calls, or such a player would get a new user id each
  // time.
  EXPECT_EQ(ad::installId().size(), 32u);
  EXPECT_EQ(ad::installId(), ad::installId()) << "kept";
}

// The host keeps no adapter it makes: Supersonic lives on its own until it registers.
TEST_F(RewardedAdaptersTest, ASupersonicAdapterTheHostDropsStillRegisters) {
  useSettings(setting("ssa", "applicationKey,key"));
  fresh({{"supersonic", {{"rewarded", {{"showMs", 500}}}}}});
  // The returned pointer is dropped at once instead of going into made, so registration works only
  // if the adapter keeps itself alive until the id arrives.
  ad::SupersonicAd();
  runMs(500);
  ASSERT_EQ(reward->asked, std::vector<std::string>{"includeAdProvider supersonic"});
  EXPECT_EQ(callsOf("supersonic", "initRewardedVideo").size(), 1u);
}

// The part after the bar in the status decides between success and failure. A completed video
// without a reward status reports nothing at all, while one closed early counts as failed.
TEST_F(RewardedAdaptersTest, AdColonyReadsTheRewardFieldOfItsStatus) {
  useSettings(setting("adc", "appID,app;rewardZone,zone"));
  struct Case {
    nlohmann::json unit;
    Outcomes expected;
  };
  const Case cases[] = {
      {{{"statusCode", "V4VCReward|true"}}, {"videoSuccess"}},
      {{{"statusCode", "V4VCReward|false"}}, {"videoFail"}},
      {{{"reward", "never"}, {"outcome", "completed"}}, {}},
      {{{"outcome", "closedEarly"}}, {"videoFail"}},
  };
  for (const auto& c : cases) {
    nlohmann::json unit = c.unit;
    unit["showMs"] = 500;
    fresh({{"adcolony", {{"zone", unit}}}});
    EXPECT_EQ(play(ad::AdColonyAd), c.expected) << unit.dump();
  }
  fresh({{"adcolony", {{"supported", false}}}});
  EXPECT_EQ(play(ad::AdColonyAd), Outcomes{"videoFail"}) << "unsupported: registered, and a video fails";
  // Registration comes first in the record, so the failure was reported by an adapter the manager
  // already knew.
  EXPECT_EQ(reward->asked.front(), "includeAdProvider adcolony");
}

// Only ACCEPTED pays. QUOTA_EXCEEDED, REJECTED and DECLINED_TO_VIEW have a log line each, and a
// description without one, such as NETWORK_TIMEOUT, ends in the general line with error 0.
TEST_F(RewardedAdaptersTest, AppLovinNamesEachRewardDescription) {
  useSettings(setting("lov", "") + setting("lsk", "key"));
  struct Case {
    std::string description;
    std::string outcome;
    std::string line;
  };
  const Case cases[] = {
      {"ACCEPTED", "videoSuccess", "AppLovin was succesful"},
      {"QUOTA_EXCEEDED", "videoFail", "AppLovin Ad Failed, over quota"},
      {"REJECTED", "videoFail", "AppLovin Ad Failed, reward rejected by server"},
      {"DECLINED_TO_VIEW", "videoFail", "AppLovin Ad Failed, user declined"},
      {"NETWORK_TIMEOUT", "videoFail", "AppLovin Ad Failed, with error:0"},
  };
  for (const auto& c : cases) {
    fresh({{"applovin", {{"rewarded", {{"rewardDescription", c.description}, {"showMs", 500}}}}}});
    EXPECT_EQ(play(ad::ApplovinAd), Outcomes{c.outcome}) << c.description;
    EXPECT_GE(logCount(c.line), 1) << c.description;
  }
}

TEST_F(RewardedAdaptersTest, AppLovinCallsTheInterstitialChainOnAnyFailedLoadOnceAskedForAnInterstitial) {
  useSettings(setting("lov", "") + setting("lsk", "key"));
  fresh({{"applovin", {{"rewarded", {{"fill", {"nofill", "nofill", "error:500"}}}},
                       {"interstitial", {{"fill", "nofill"}}}}}});
  made.push_back(ad::ApplovinAd());
  runMs(500);
  // Counts anew on each call, so the same check serves before and after showAd().
  auto backups = [&] { return std::count(interstitial->asked.begin(), interstitial->asked.end(), "showBackupAd applovin"); };
  EXPECT_EQ(backups(), 0) << "no interstitial asked yet";
  EXPECT_EQ(logCount("AppLovin Ad Failed, no fill."), 1);
  // From here on a failed load is passed to the backup chain. The rewarded load that failed
  // earlier caused no backup, because no interstitial had been asked for.
  made.back()->showAd("loc");
  runMs(500);
  EXPECT_EQ(backups(), 1);
  made.back()->showRewardedVideo();
  EXPECT_EQ(outcomes(), Outcomes{"videoFail"}) << "not loaded: the show fails";
}

// The adapter offers a video even on a device with no networks set up. Showing it only passes the
// location on to the overlay check, and no outcome has been reported by the time the show returns.
TEST_F(RewardedAdaptersTest, TheTestAdapterHandsItsVideoToThePromotionOverlays) {
  useSettings(setting("trv", ""));
  fresh({});
  made.push_back(ad::TestRewardVideoAd());
  EXPECT_TRUE(made.back()->isRewardedVideoAvailable("t", "a", "b", "c"));
  made.back()->showRewardedVideo();
  EXPECT_EQ(logCount("Check overlay with location of:rewardedVideoTesting"), 1);
  EXPECT_TRUE(outcomes().empty());
}

}  // namespace
}  // namespace morvane::test
