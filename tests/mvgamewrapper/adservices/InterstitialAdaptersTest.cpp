/*
 * Runs the interstitial adapters on a simulated device and counts what they ask of a recording
 * manager. The settings and the device profile have to be in place before a factory is called,
 * since the factory already reaches the extension and registers the adapter. After that a test
 * calls showAd(), moves simulated time on with runMs() and reads the result from `manager->asked`,
 * from `log` or from the calls the simulated SDK kept. The fixture puts the manager into the
 * global slot for the length of a test, and `made` keeps the adapters alive meanwhile.
 */
#include "mvgamewrapper/adservices/InterstitialAdapters.h"

#include "mvgamewrapper/adservices/AdManagerSlots.h"
#include "mvgamewrapper/adservices/AdServicesFixture.h"
#include "rt/app/NativeApplication.h"
#include "rt/event/KeyboardEvent.h"
#include "rt/time/Clock.h"
#include "rt/time/FramePump.h"
#include "sim/SimulatedDevice.h"
#include "support/RecordingInterstitialManager.h"

namespace morvane::test {
namespace {

namespace ad = advertising;

class InterstitialAdaptersTest : public AdServicesFixture {
 protected:
  void SetUp() override {
    AdServicesFixture::SetUp();
    ad::AdManagerSlots::interstitial = manager;
  }
  void TearDown() override {
    // The adapters go first, while the manager's slot and the simulated device are still in place.
    made.clear();
    ad::AdManagerSlots::interstitial.reset();
    AdServicesFixture::TearDown();
  }
  // Counts whole entries, so the network name has to be part of `what`, as in "showBackupAd
  // admob".
  long heard(const std::string& what) const { return std::count(manager->asked.begin(), manager->asked.end(), what); }
  static bool called(const std::string& network, const std::string& name) { return !callsOf(network, name).empty(); }

  std::shared_ptr<RecordingInterstitialManager> manager = std::make_shared<RecordingInterstitialManager>();
  std::vector<std::shared_ptr<ad::AdNetworkBase>> made;
};

TEST_F(InterstitialAdaptersTest, EachAdapterCallsTheChainOnlyOnItsOwnNoAdvertSignal) {
  using Factory = std::shared_ptr<ad::AdNetworkBase> (*)();
  struct Case {
    std::string network;
    Factory make;
    std::string settings;
    std::string fill;
    // Simulated time between making the adapter and asking it to show. It decides rows with the
    // same fill: appsponsor asked at 0 ms hands over to the backup, asked at 500 ms it presents.
    double waitBeforeShowMs;
    // How often showBackupAd is expected. A row with 0 here and 0 in `presented` is an adapter
    // that tells the manager nothing when there is no advert, as appnext, huale and xplode do.
    int backups;
    int presented;
  };
  // Chartboost takes two settings, so its string joins both.
  const std::string fus = setting("fus", "k"), cbi = setting("cbi", "id") + setting("cbs", "sig");
  const Case cases[] = {
      {"admob", ad::AdMobAd, setting("adm", "unit"), "nofill", 0, 1, 0},
      {"admob", ad::AdMobAd, setting("adm", "unit"), "fill", 0, 0, 1},
      {"appsponsor", ad::AppSponsorAd, setting("aps", "zone"), "fill", 0, 1, 0},
      {"appsponsor", ad::AppSponsorAd, setting("aps", "zone"), "fill", 500, 0, 1},
      {"appnext", ad::AppNextAd, setting("apn", "key"), "nofill", 0, 0, 0},
      {"loopme", ad::LoopMeAd, setting("loo", "key"), "nofill", 500, 1, 0},
      {"loopme", ad::LoopMeAd, setting("loo", "key"), "fill", 500, 0, 1},
      {"huale", ad::HualeAd, setting("hua", ""), "nofill", 0, 0, 0},
      {"xplode", ad::XplodeAd, setting("xpl", "appHandle,h;appSecret,s"), "nofill", 0, 0, 0},
      {"adbudiz", ad::AdBudizAd, setting("adb", "x"), "nofill", 500, 1, 0},
      {"fusebox", ad::FuseBoxAd, fus, "fill", 0, 1, 0},
      {"fusebox", ad::FuseBoxAd, fus, "nofill", 100, 1, 0},
      {"fusebox", ad::FuseBoxAd, fus, "fill", 100, 0, 1},
      {"gamehouse", ad::GameHouseAd, setting("gho", "k"), "nofill", 500, 1, 0},
      {"gamehouse", ad::GameHouseAd, setting("gho", "k"), "fill", 500, 0, 1},
      {"chartboost", ad::ChartBoostAd, cbi, "nofill", 0, 1, 0},
      {"chartboost", ad::ChartBoostAd, cbi, "fill", 0, 0, 1},
      {"heyzap", ad::HeyzapAd, setting("zap", "k"), "nofill", 500, 1, 0},
      {"mobilecore", ad::MobileCoreAd, setting("mck", "KEY") + setting("mco", "both"), "nofill", 0, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.network + " " + c.fill + " after " + std::to_string(int(c.waitBeforeShowMs)));
    useSettings(c.settings);
    device({{c.network, {{"interstitial", {{"fill", c.fill}, {"showMs", 500}}}}}});
    // One manager serves all rows, so its record is emptied here; otherwise the second admob row
    // would still count the backup of the first.
    manager->asked.clear();
    log.clear();
    auto adapter = c.make();
    made.push_back(adapter);
    // Checked before any time has run: registration happens inside the factory and does not wait
    // for an SDK report.
    EXPECT_EQ(heard("includeAdProvider " + c.network), 1);
    EXPECT_EQ(logCount("Created Ad Provider:" + c.network), 1);
    runMs(c.waitBeforeShowMs);
    adapter->showAd("loc");
    // Leaves room for the 500 ms of showMs and for the reports that follow it.
    runMs(1500);
    EXPECT_EQ(heard("showBackupAd " + c.network), c.backups);
    EXPECT_EQ(heard("adPresented " + c.network), c.presented);
    made.clear();
    sim::uninstallSimulatedDevice();
  }
}

TEST_F(InterstitialAdaptersTest, FuseBoxAskedBeforeItsSessionHandsOverWithoutAskingTheSdk) {
  useSettings(setting("fus", "k"));
  // No time runs in this test, so the session, due after 1000 ms, cannot be up when showAd() is
  // called.
  device({{"fusebox", {{"initMs", 1000}}}});
  made.push_back(ad::FuseBoxAd());
  made.back()->showAd("loc");
  EXPECT_EQ(heard("showBackupAd fusebox"), 1);
  EXPECT_FALSE(called("fusebox", "checkAdAvailable"));
  EXPECT_EQ(logCount("Fusebox, hasn't been initialized yet. Showing backup ad."), 1);
}

TEST_F(InterstitialAdaptersTest, AFailureWithoutARequestStillReachesTheManager) {
  useSettings(setting("cbi", "id") + setting("cbs", "sig"));
  // The SDK reports the failure by itself at 200 ms. showAd() is never called here, so the one
  // backup request can come only from that report.
  device({{"chartboost", {{"events", {{{"atMs", 200}, {"event", "didFailToLoadInterstitial"}, {"level", "Default"}}}}}}});
  made.push_back(ad::ChartBoostAd());
  runMs(400);
  EXPECT_EQ(heard("showBackupAd chartboost"), 1) << "the manager decides whether it counts";
  EXPECT_EQ(logCount("Chartboost: on Interstitial failed to load: Default"), 1);
}

TEST_F(InterstitialAdaptersTest, GameHouseWithoutItsSdkNeverRegistersAndItsResultDecides) {
  useSettings(setting("gho", "k"));
  device({{"gamehouse", {{"supported", false}}}});
  made.push_back(ad::GameHouseAd());
  // The factory returns without throwing on an unsupported device, but the manager is not told of
  // the adapter.
  EXPECT_EQ(heard("includeAdProvider gamehouse"), 0);
  for (const char* result : {"NotPresented", "Failed"}) {
    // The device of the previous pass, or the unsupported one on the first pass, has to go before
    // a profile with another show result is installed.
    sim::uninstallSimulatedDevice();
    device({{"gamehouse", {{"interstitial", {{"showResult", result}}}}}});
    manager->asked.clear();
    made.push_back(ad::GameHouseAd());
    made.back()->showAd("loc");
    // No time has run since showAd(), so the adapter acts on the value its show call returned and
    // not on a later event.
    EXPECT_EQ(heard("showBackupAd gamehouse"), 1) << result;
  }
}

TEST_F(InterstitialAdaptersTest, AMissingExtensionFailsTheFactoryBeforeItRegisters) {
  useSettings(setting("loo", "key"));
  device({{"loopme", {{"present", false}}}});
  EXPECT_THROW(ad::LoopMeAd(), std::exception);
  // An empty record means that the extension is looked up before includeAdProvider; in the other
  // order a broken adapter would stay registered.
  EXPECT_TRUE(manager->asked.empty());
}

TEST_F(InterstitialAdaptersTest, MobileCoreDrivesItsStickerWithTheGameStates) {
  // The sticker is shown and hidden for all three values. Only the log line depends on the
  // setting: "both" and "stickeez" write it once per game state, which makes 2, and "other" writes
  // it 0 times.
  for (const char* mco : {"both", "stickeez", "other"}) {
    useSettings(setting("mck", "KEY") + setting("mco", mco));
    device({});
    log.clear();
    made.push_back(ad::MobileCoreAd());
    made.back()->receiveGameState("game_end");
    EXPECT_TRUE(called("mobilecore", "showStickee")) << mco;
    made.back()->receiveGameState("playing");
    EXPECT_TRUE(called("mobilecore", "hideStickee")) << mco;
    EXPECT_EQ(logCount("Stickeez is enabled, checking game state"), std::string(mco) == "other" ? 0 : 2) << mco;
    made.clear();
    sim::uninstallSimulatedDevice();
  }
}

TEST_F(InterstitialAdaptersTest, HualeShowsInMode2At102AndOwnsTheBackKey) {
  useSettings(setting("hua", ""));
  device({});
  made.push_back(ad::HualeAd());
  made.back()->showAd("loc");
  // Compares the whole list of calls, so a second showAd or other arguments would fail as well.
  EXPECT_EQ(callsOf("huale", "showAd"), (std::vector<rt::Args>{rt::Args{2, 102}}));
  bool laterHandlerHeard = false;
  // Added after the adapter was made. That it stays silent shows that the adapter stops the event
  // before later listeners get it, besides preventing the default.
  rt::Handler later([&](rt::Event&) { laterHandlerHeard = true; });
  auto& app = rt::NativeApplication::nativeApplication();
  app.addEventListener(rt::KeyboardEvent::KEY_DOWN, later);
  // The event must be cancelable, or isDefaultPrevented() could not turn true below.
  rt::KeyboardEvent back(rt::KeyboardEvent::KEY_DOWN, true, true);
  back.keyCode = 16777238;
  app.dispatchEvent(back);
  // The application object outlives this test and the handler refers to a local variable, so it
  // has to be taken off again.
  app.removeEventListener(rt::KeyboardEvent::KEY_DOWN, later);
  EXPECT_FALSE(laterHandlerHeard);
  EXPECT_TRUE(back.isDefaultPrevented());
  EXPECT_TRUE(app.exitRequested());
  EXPECT_EQ(app.exitCode(), 0);
  EXPECT_NO_THROW(ad::showHualeMoreGames());
  // The free function works through the living adapter, so dropping the last one turns the same
  // call into an exception.
  made.clear();
  EXPECT_THROW(ad::showHualeMoreGames(), std::exception) << "no Huale adapter alive";
}

TEST_F(InterstitialAdaptersTest, AdBuddizKeyFollowsTheApplicationId) {
  useSettings(setting("adb", "something else"));
  device({});
  made.push_back(ad::AdBudizAd());
  // The logged key is the application's id; the text given in the setting does not show up in it.
  EXPECT_EQ(logCount("Creating Adbuddiz Manager with key:air.com.morvane.skyrend"), 1);
}

}  // namespace
}  // namespace morvane::test
