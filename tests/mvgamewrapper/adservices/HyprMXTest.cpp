/*
 * Drives the HyprMX adapter against a simulated device whose offer is described in JSON. A test
 * calls start() to build the device and make the adapter on it, then moves simulated time on with
 * runMs(), which is when answers arrive and timers fire. What the adapter did is read back from
 * the recorded calls to its extension, the reward manager's list of requests, and the log. The
 * reward manager sits in a slot shared by the whole program, so it has to be there before an
 * adapter is made. The last test uses the extension wrapper alone, without an adapter.
 */
#include "mvgamewrapper/adservices/AdManagerSlots.h"
#include "mvgamewrapper/adservices/AdServicesFixture.h"
#include "mvgamewrapper/adservices/AdvertisingId.h"
#include "mvgamewrapper/adservices/HyprMXExtension.h"
#include "mvgamewrapper/adservices/RewardedAdapters.h"
#include "rt/native/AdSdks.h"
#include "rt/native/ExtensionContext.h"
#include "support/RecordingRewardManager.h"

namespace morvane::test {
namespace {

namespace ad = advertising;
using Lines = std::vector<std::string>;

constexpr const char* kExtension = "com.pellix.HyprMX";

class HyprMXTest : public AdServicesFixture {
 protected:
  // The slot and the settings are filled before a test makes its adapter. The two values here,
  // dist-1 and prop-1, are the ones later expected as the arguments of the initFunctionKey call.
  void SetUp() override {
    AdServicesFixture::SetUp();
    ad::AdManagerSlots::reward = reward;
    useSettings(setting("hyp", "distributorId,dist-1;propertyId,prop-1"));
  }
  // Runs in the reverse order of the set-up, so the adapter goes while the reward slot is still
  // filled. The slot outlives the fixture object, so a manager left there would carry over into
  // the next test.
  void TearDown() override {
    adapter.reset();
    ad::AdManagerSlots::reward.reset();
    AdServicesFixture::TearDown();
  }
  // A fresh device whose HyprMX offer behaves as `offer`, and the adapter made on it.
  void start(const nlohmann::json& offer = nlohmann::json::object(), std::optional<std::string> id = "ad-id-1") {
    // The loops call this once per case, so the old adapter is dropped before its device is taken
    // away. The log and the requests are cleared before the new adapter is made, which keeps
    // everything it does from its construction on and nothing from the case before.
    adapter.reset();
    sim::uninstallSimulatedDevice();
    device({{"hyprmx", {{"offer", offer}}}}, std::move(id));
    log.clear();
    reward->asked.clear();
    adapter = ad::HyprMX();
  }
  static std::size_t prepares() { return extensionCalls(kExtension, "prepareFunctionKey").size(); }
  bool ready() { return adapter->isRewardedVideoAvailable("achievement", "t", "o", "c"); }
  // Drops entries such as "includeAdProvider hyprmx" and keeps the order and repeats of the rest,
  // so a comparison with a one-element list also proves that no second outcome was reported.
  Lines outcomes() const {
    Lines out;
    for (const auto& a : reward->asked)
      if (a == "videoSuccess" || a == "videoFail") out.push_back(a);
    return out;
  }
  bool tracked(const std::string& name) const { return logCount("TrackingManager: " + name) > 0; }

  std::shared_ptr<RecordingRewardManager> reward = std::make_shared<RecordingRewardManager>();
  std::shared_ptr<ad::AdNetworkBase> adapter;
};

TEST_F(HyprMXTest, TheUserIdIsTheAdvertisingIdOrARandomIdOfThisInstall) {
  struct Case {
    std::optional<std::string> id;
    bool hacked;
  };
  // The "limited" answer and a missing one lead to the same result: an id made of the package
  // name, "::" and the install id.
  for (const auto& c : {Case{"ad-id-1", false}, Case{"limited", true}, Case{std::nullopt, true}}) {
    SCOPED_TRACE(c.id.value_or("none"));
    start({}, c.id);
    EXPECT_TRUE(reward->asked.empty()) << "the answer comes on a later turn";
    EXPECT_EQ(prepares(), 0u);
    runMs(100);
    EXPECT_EQ(reward->asked, Lines{"includeAdProvider hyprmx"});
    auto user = extensionCalls(kExtension, "overrideFunctionKey");
    ASSERT_EQ(user.size(), 1u);
    std::string expected = c.hacked ? sim::DeviceProfile().packageName + "::" + ad::installId() : "ad-id-1";
    EXPECT_EQ(user[0][0].toString(), expected);
    // Holds for all three cases: the device id must not appear even as a part of the user id.
    EXPECT_EQ(user[0][0].toString().find(sim::DeviceProfile().deviceId), std::string::npos);
    auto init = extensionCalls(kExtension, "initFunctionKey");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0][0].toString(), "dist-1");
    EXPECT_EQ(init[0][1].toString(), "prop-1");
    EXPECT_EQ(logCount(c.hacked ? "HyprMX Manager - hacking Id" : "HyprMX Manager - using Id from Google"), 1);
    EXPECT_EQ(logCount("HyprMX Configure complete.  Using d: dist-1 p: prop-1"), 1);
    EXPECT_TRUE(tracked("startupCheck-hyprmx"));
    EXPECT_EQ(prepares(), 1u);
  }
}

TEST_F(HyprMXTest, ASecondAdvertisingIdAnswerChangesNothing) {
  start();
  runMs(100);
  rt::ExtensionContext::raiseStatus(rt::adsdk::kAdvertisingId, rt::adsdk::kAdvertisingIdAnswer, "ad-id-2");
  runMs(100);
  EXPECT_EQ(extensionCalls(kExtension, "overrideFunctionKey").size(), 1u);
  EXPECT_EQ(extensionCalls(kExtension, "initFunctionKey").size(), 1u);
  EXPECT_EQ(reward->asked, Lines{"includeAdProvider hyprmx"});
}

// The network answers 5 s after each preparation.
TEST_F(HyprMXTest, TheNetworksAnswerChoosesWhenTheAdapterAsksAgain) {
  struct Case {
    const char* fill;
    bool ready;
    double askAgainS;
    const char* line;
  };
  const Case cases[] = {
      {"fill", true, 600, "onOffersAvailable-hyprmx"},
      {"nofill", false, 120, "onNoOffersAvailable-hyprmx"},
      {"error:500", false, 120, "onError-hyprmx"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fill);
    start({{"fill", c.fill}, {"loadMs", 5000}});
    runMs(6000);
    EXPECT_EQ(ready(), c.ready);
    EXPECT_GE(logCount(c.line), 1);
    // With the answer at 5 s, a 600 s wait ends at 605 s. The clock goes 6 s, then 604 s with
    // still one preparation, then 606 s with two. For the 120 s wait the same steps stop at 124 s
    // and 126 s.
    runMs((c.askAgainS - 2) * 1000);
    EXPECT_EQ(prepares(), 1u) << "just before";
    runMs(2000);
    EXPECT_EQ(prepares(), 2u) << "just after";
    EXPECT_FALSE(ready()) << "not ready until the network answers";
    EXPECT_GE(logCount("recheckFromTimer-hyprmx"), 1);
    runMs(6000);
    EXPECT_EQ(ready(), c.ready);
    EXPECT_EQ(prepares(), 2u) << "the firing stopped both timers";
  }
}

TEST_F(HyprMXTest, PauseAndResumeStartTheShortTimerAgainEvenWhileReady) {
  start({{"loadMs", 5000}});
  runMs(10000);
  ASSERT_TRUE(ready());
  adapter->pause();
  // The clock reaches 210 s here. The resume then starts 120 s that end at 330 s, so the checks at
  // 329 s and 331 s lie on both sides of it, well before the long timer could be the cause.
  runMs(200000);
  EXPECT_EQ(prepares(), 1u) << "the short timer was not running; the long one is at 605 s";
  adapter->resume();
  runMs(119000);
  EXPECT_EQ(prepares(), 1u);
  runMs(2000);
  EXPECT_EQ(prepares(), 2u) << "120 s after the resume";
  // A pause and resume with no time between them must not prepare by itself; it only sets the
  // timer going.
  adapter->pause();
  adapter->resume();
  EXPECT_EQ(prepares(), 2u);
}

TEST_F(HyprMXTest, EachEndOfAnOfferReportsOneOutcomeAndPreparesAgain) {
  struct Case {
    const char* outcome;
    const char* result;
    const char* trackedName;
  };
  const Case cases[] = {
      {"completed", "videoSuccess", "rewardComplete-hyprmx"},
      {"closedEarly", "videoFail", "rewardFail-hyprmx-onOfferCancelled"},
      {"declined", "videoFail", "rewardFail-hyprmx-onUserOptedOut"},
      {"failed", "videoFail", "rewardFail-hyprmx-onNoContentAvailable"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outcome);
    start({{"outcome", c.outcome}, {"showMs", 500}});
    runMs(500);
    ASSERT_TRUE(ready());
    adapter->showRewardedVideo();
    EXPECT_TRUE(tracked("showingRewardVideo-hyprmx"));
    runMs(1000);
    EXPECT_EQ(outcomes(), Lines{c.result});
    EXPECT_TRUE(tracked(c.trackedName));
    // One preparation came from the start and the second from the end of the offer, whichever way
    // it ended.
    EXPECT_EQ(prepares(), 2u);
  }
}

TEST_F(HyprMXTest, AShowWithoutAnOfferFailsAtOnce) {
  start({{"fill", "nofill"}});
  runMs(500);
  // No time is run after this call, so the failure has to be reported before it returns.
  adapter->showRewardedVideo();
  EXPECT_EQ(logCount("HyprMX reward video not available"), 1);
  EXPECT_TRUE(tracked("showAttemptFail-hyprmx"));
  EXPECT_EQ(outcomes(), Lines{"videoFail"});
  EXPECT_EQ(extensionCalls(kExtension, "showFunctionKey").size(), 0u);
}

TEST_F(HyprMXTest, WithoutItsExtensionTheAdapterIsNeverMade) {
  // The device is set up directly because start() would make the adapter itself, and here the
  // making has to throw.
  device({{"hyprmx", {{"present", false}}}});
  EXPECT_THROW(ad::HyprMX(), std::exception);
  runMs(100);
  EXPECT_TRUE(reward->asked.empty());
}

// The wrapper passes on three status codes and every invocation with a first argument.
TEST_F(HyprMXTest, TheWrapperRaisesOnlyItsStatusCodesAndEveryNamedInvocation) {
  device({});
  ad::HyprMXExtension extension;
  Lines heard;
  for (const char* name : {"offersAvailable", "noOffersAvailable", "error", "offerShown", "onOfferCompleted", "anything"})
    extension.addEventListener(name, rt::Handler([&heard](rt::Event& e) { heard.push_back(e.type()); }));
  // "offerShown" has a listener but is missing from the expected list, which shows that the
  // wrapper drops that code.
  for (const char* code : {"offersAvailable", "offerShown", "noOffersAvailable", "error"})
    rt::ExtensionContext::raiseStatus(kExtension, code, "");
  runMs(100);
  auto& app = rt::NativeApplication::nativeApplication();
  app.invoke({"onOfferCompleted"});
  // An invocation without arguments has no name to raise and so leaves no entry. In the next one
  // only the first argument becomes the event's type.
  app.invoke({});
  app.invoke({"anything", "more"});
  EXPECT_EQ(heard, (Lines{"offersAvailable", "noOffersAvailable", "error", "onOfferCompleted", "anything"}));
}

}  // namespace
}  // namespace morvane::test
