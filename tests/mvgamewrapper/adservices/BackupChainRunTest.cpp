// The interstitial manager over real adapters and simulated SDKs, with its weights from the
// maker's stand-in server: a request walks the chain through networks that fail in their own
// ways until one shows its advert.
#include <chrono>
#include <set>
#include <thread>

#include "maker-server/MakerServer.h"
#include "rt/core/RuntimeOptions.h"

#include "mvgamewrapper/adservices/AdManagerSlots.h"
#include "mvgamewrapper/adservices/AdServicesFixture.h"
#include "mvgamewrapper/adservices/InterstitialAdManager.h"
#include "mvgamewrapper/adservices/InterstitialAdapters.h"
#include "mvgamewrapper/adservices/RewardedAdapters.h"
#include "rt/event/Event.h"
#include "support/RecordingRewardManager.h"

namespace morvane::test {
namespace {

namespace ad = advertising;

// Puts a local HTTP server in place of the fixture's scripted replies, so the weights travel
// through the real transport and are parsed as in a running game.
class BackupChainRunTest : public AdServicesFixture {
 protected:
  void SetUp() override {
    AdServicesFixture::SetUp();
    server.start();
    serverUrl_ = rt::runtimeOptions().serverUrl;
    rt::runtimeOptions().serverUrl = server.baseUrl();
    // The base SetUp installed a hook that only stores requests. It is removed here, after that
    // call, so that requests reach the server.
    apis::setHttpGet(nullptr);
  }
  void TearDown() override {
    rt::runtimeOptions().serverUrl = serverUrl_;
    server.stop();
    // Adapters and managers are released before the base TearDown uninstalls the device they talk
    // to.
    adapters.clear();
    ad::AdManagerSlots::interstitial.reset();
    ad::AdManagerSlots::reward.reset();
    AdServicesFixture::TearDown();
  }
  // The networks asked for an advert, in order, as the journal shows them.
  static std::vector<std::string> tried() {
    // The show call alone does not identify the network: chartboost is told apart by its extension
    // id below, whatever name the call has. Calls not listed here, such as setup calls, are
    // skipped.
    static const std::map<std::string, std::string> showCalls = {{"loadAndShowInterstitial", "admob"},
                                                                 {"showInterstitial", "heyzap"},
                                                                 {"displayAd", "vungle"}};
    std::vector<std::string> names;
    for (const auto& c : sim::nativeCalls()) {
      auto it = showCalls.find(c.name);
      if (it == showCalls.end()) continue;
      bool chartboost = c.extensionId == "skyrend.adsdk.chartboost";
      names.push_back(chartboost ? "chartboost" : it->second);
    }
    return names;
  }
  // The server answers on its own thread; its reply is handed over in the network phase.
  static bool awaitWeights(const ad::InterstitialAdManager& manager) {
    // runMs runs only the timer and native phases, so it would never deliver this reply. The wait
    // is in real time, up to 2000 turns of at least 2 ms, about 4 seconds.
    for (int i = 0; i < 2000 && !manager.weightsReady(); ++i) {
      rt::runFramePhase(rt::FramePhase::Network);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return manager.weightsReady();
  }
  std::vector<std::shared_ptr<ad::AdNetworkBase>> adapters;
  // The four weights are equal, so the order in which networks are tried depends on the random
  // draws alone.
  makerserver::MakerServer server{makerserver::ReplyTable::fromJsonText(
      R"([{"path": "/api/network", "body": "{\"network\":\"admob\",\"packageNetworkWeights\":[{\"network\":\"admob\",\"weight\":1},{\"network\":\"heyzap\",\"weight\":1},{\"network\":\"chartboost\",\"weight\":1},{\"network\":\"vungle\",\"weight\":1}]}"}])")};

 private:
  std::string serverUrl_;
};

// Repeats the same request under 24 seeds. The order changes with the seed, but each run must end
// with one vungle advert and no network asked twice.
TEST_F(BackupChainRunTest, EachFailingNetworkIsTriedOnceUntilVungleShows) {
  useSettings(setting("adm", "unit") + setting("zap", "key") + setting("cbi", "id") + setting("cbs", "sig") +
              setting("vun", "app"));
  auto& app = rt::NativeApplication::nativeApplication();
  int focusLost = 0, focusBack = 0;
  rt::Handler lost([&](rt::Event&) { ++focusLost; }), back([&](rt::Event&) { ++focusBack; });
  app.addEventListener(rt::Event::DEACTIVATE, lost);
  app.addEventListener(rt::Event::ACTIVATE, back);
  std::set<std::size_t> chainLengths;
  for (std::uint64_t seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // Seeded before the manager exists, so every draw it makes can be repeated from the seed named
    // in the trace.
    rt::random().seed(seed);
    // Three networks fail in different ways: no advert, an error, and a slow answer. Only vungle
    // can show, for 1000 ms. The journal has to start anew with each device, since tried reads all
    // of it.
    device({{"admob", {{"interstitial", {{"fill", "nofill"}}}}},
            {"heyzap", {{"interstitial", {{"fill", "error:500"}}}}},
            {"chartboost", {{"interstitial", {{"fill", "slow"}}}}},
            {"vungle", {{"video", {{"showMs", 1000}}}}}});
    focusLost = focusBack = 0;
    ad::AdManagerSlots::reward = std::make_shared<RecordingRewardManager>();
    auto manager = std::make_shared<ad::InterstitialAdManager>(ad::InterstitialGates{});
    ad::AdManagerSlots::interstitial = manager;
    adapters = {ad::AdMobAd(), ad::HeyzapAd(), ad::ChartBoostAd(), ad::VungleAd()};
    ASSERT_TRUE(awaitWeights(*manager));
    EXPECT_EQ(manager->privateWeights().size(), 4u);
    runMs(500);
    manager->showAd("gameLoad");
    // Virtual time, about 360 frames at 30 per second. It has to cover giving up on the slow
    // network and the whole video, or the focus would not be back when it is checked.
    runMs(12000);
    auto names = tried();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "vungle");
    // A set drops repeats, so equal sizes mean that no network appears twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "each once";
    EXPECT_EQ(std::count_if(sim::deviceLog().begin(), sim::deviceLog().end(),
                            [](const std::string& line) { return line.starts_with("[sim] vungle video shown"); }),
              1);
    // Only the advert that shows may take the focus; a failed attempt that did so would raise the
    // count above one.
    EXPECT_EQ(focusLost, 1);
    EXPECT_EQ(focusBack, 1);
    chainLengths.insert(names.size());
    adapters.clear();
    sim::uninstallSimulatedDevice();
  }
  auto asked = server.requests();
  ASSERT_EQ(asked.size(), 24u) << "one weights request per manager";
  EXPECT_EQ(asked[0].path, "/api/network");
  // A search limited to position 0 tests the beginning only. The store and orientation come from
  // the base fixture; what follows p= is left open.
  EXPECT_EQ(asked[0].query.rfind("c=googleplay&o=landscape&p=", 0), 0u) << asked[0].query;
  // The application object outlives this test, and the handlers refer to its local counters.
  app.removeEventListener(rt::Event::DEACTIVATE, lost);
  app.removeEventListener(rt::Event::ACTIVATE, back);
  // A seed that draws vungle first gives a chain of 1, which tests no fallback. A length of 4
  // means all three failing networks came before it, and at least one seed must reach that.
  EXPECT_TRUE(chainLengths.contains(4)) << "some draw tried every failing network first; longest "
                                        << *chainLengths.rbegin();
}

}  // namespace
}  // namespace morvane::test
