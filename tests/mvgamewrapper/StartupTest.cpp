/*
 * Runs the whole host document on a test stage under a virtual clock and judges it by its traces:
 * log lines, recorded requests, overlay calls and what stands on the stage. A test describes its
 * run as settings text, start() turns that into a document and lets time pass, and the checks then
 * go through the static controller and, once a module is loaded, the game's own class. The
 * settings, ad manager slots, simulated device and exit request are shared by the whole process.
 * Tests that start several hosts therefore take the previous document off the stage, release it
 * and run a turn before the next start, and fixtures clear the shared slots at the end.
 */
#include <gtest/gtest.h>
#include <sodium.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "mvgamewrapper/AdNetworkSetUp.h"
#include "mvgamewrapper/AppController.h"
#include "mvgamewrapper/HostFixture.h"
#include "mvgamewrapper/MakerAddresses.h"
#include "mvgamewrapper/MoreGamesShim.h"
#include "mvgamewrapper/MultiAppController.h"
#include "mvgamewrapper/adservices/AdManagerSlots.h"
#include "extensions/DeviceSharedObject.h"
#include "support/RecordingInterstitialManager.h"
#include "placeholders/playerservices/Services.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/event/KeyboardEvent.h"
#include "rt/module/Loader.h"
#include "rt/text/TextField.h"
#include "sim/SimulatedDevice.h"

namespace mw = morvane::mvgamewrapper;
namespace ad = morvane::advertising;
namespace ps = morvane::playerservices;
using morvane::extensions::DeviceSharedObject;
using morvane::test::setting;

namespace {

// A device with only the wrapper-tools extension, so the device-log lines of the host show.
class StartupTest : public morvane::test::HostFixture {
 protected:
  // The base fixture comes first because it builds the harness. The profile installed afterwards
  // names a single extension, so features that need other native extensions take their failure or
  // fallback paths in these tests.
  void SetUp() override {
    HostFixture::SetUp();
    sim::DeviceProfile wrapperToolsOnly;
    wrapperToolsOnly.extensions = std::set<std::string>{"com.tovrek.wrappertools"};
    sim::installSimulatedDevice(wrapperToolsOnly);
  }
  // The order matters: the document leaves the stage before this fixture's reference is dropped,
  // and one more turn runs while the harness and the simulated device still exist. The ad slots
  // are static and would carry their managers into the next test if they were not emptied. The
  // device goes last, after the base fixture has ended.
  void TearDown() override {
    if (document && document->parent()) document->parent()->removeChild(document.get());
    document.reset();
    step();
    ad::AdManagerSlots::interstitial.reset();
    ad::AdManagerSlots::reward.reset();
    HostFixture::TearDown();
    sim::uninstallSimulatedDevice();
  }
  // Starts the host with these settings and runs the given milliseconds of the virtual clock.
  void start(const std::string& settings, double ms = 1500) {
    // Assigning here drops this fixture's reference to an earlier document but does not take that
    // document off the stage. A test that calls start() more than once has to clear the stage
    // itself in between.
    document = std::make_shared<mw::MVGameWrapper>(morvane::test::descriptorWith(settings));
    harness->stage().addChild(document);
    // No real time is waited for. The default of 1500 ms is enough to pass the delayed start-up,
    // while tests that sit through the splash ask for more, such as 6000.
    advanceMs(ms);
  }
  // Every part appears in the log, in this order.
  void expectInOrder(const std::vector<std::string>& parts) const {
    // Each search begins one past the previous match, so one log entry cannot satisfy two
    // neighbouring parts, and a part listed twice needs two entries. The assertion leaves only
    // this helper when it fails; the calling test goes on with its remaining checks.
    std::size_t from = 0;
    for (const auto& part : parts) {
      long at = indexOfLogged(part, from);
      ASSERT_NE(at, -1) << "missing or out of order: " << part;
      from = std::size_t(at) + 1;
    }
  }
  // The index of the first request recording this statistic, or -1.
  long indexOfStat(int stat) const {
    // The character after the number decides the match, so that a short number is not found inside
    // a longer one: looking for 3, the text "stat=36&data=unknown" does contain "stat=3", but the
    // next character is 6 and the request is passed over. The end of the request is tested first,
    // which keeps the index in range.
    std::string pair = "stat=" + std::to_string(stat);
    for (std::size_t i = 0; i < requests.size(); ++i) {
      auto at = requests[i].find(pair);
      if (at != std::string::npos && (at + pair.size() == requests[i].size() || requests[i][at + pair.size()] == '&'))
        return long(i);
    }
    return -1;
  }
  // Usable only after the delayed start-up has made the controller; before that there is nothing
  // behind the static pointer.
  mw::AppController& controller() { return *mw::MVGameWrapper::appController; }
  // Looks the game's document class up among the classes of the loaded module, which lets a test
  // call its methods and set its statics by name. A module must be loaded, which is why tests
  // assert apiProxy() before using this.
  rt::ClassDef& game() {
    return *controller().gameWrapper->gameLoader()->contentLoaderInfo().classes().find("com.morvane.test.ChannelTestGame");
  }
  // `cancelledBefore`: a handler ahead of the host's (the game's on the stage) cancelled the key.
  void pressBack(bool cancelledBefore = false) {
    // The key goes straight to the controller's handler instead of through the stage, so a
    // cancellation by an earlier listener has to be imitated here. A key cancelled beforehand
    // reads as prevented afterwards whatever the host does, so backPrevented tells something about
    // the host only for the default argument.
    rt::KeyboardEvent key(rt::KeyboardEvent::KEY_DOWN, true, true);
    key.keyCode = mw::kBackKeyCode;
    if (cancelledBefore) key.preventDefault();
    controller().onMainKeyDown(key);
    backPrevented = key.isDefaultPrevented();
  }

  // Shared with the stage while the host runs, so resetting this pointer alone does not end the
  // host.
  std::shared_ptr<mw::MVGameWrapper> document;
  // Outcome of the latest pressBack(), overwritten by the next one.
  bool backPrevented = false;
};

const std::string kDesktop = setting("ctx", "desktop");

TEST_F(StartupTest, DesktopRunStartsInOrderAndLoadsTheGameAfterTheSplash) {
  start(kDesktop + setting("dbg", "logcat"), 6000);
  // The list spans both halves of the start-up: the immediate part up to the ad managers, then the
  // delayed part, and finally the module load, which waits for the splash to complete. The 6000 ms
  // of the start are there for that last stretch.
  expectInOrder({"Orientation:landscape", "Checking if we should create Google Analytic Tracking", "immediateStartup()",
                 "Starting DSO with context:desktop", "parvi:unkn***", "Desktop Context",
                 "Intersitial Ad Manager Created", "Reward Ad Manager Created v2", "delayedStartup", "Creating QuickLaunchManager",
                 "Single.", "Game Wrapper Created.", "Fully Initialized.", "Loading game:game",
                 "GameWrapper::onSplashComplete::", "begin loading 'game'", "API created successfully."});
  // Statistic 36 comes before statistic 1, and 8 after the module load.
  ASSERT_NE(indexOfStat(36), -1);
  // A missing statistic gives -1, which would pass as smaller, so 36 is asserted to exist first.
  // From there each later index must be larger than a found one, which proves that 1 and 8 were
  // recorded too.
  EXPECT_LT(indexOfStat(36), indexOfStat(1));
  EXPECT_LT(indexOfStat(1), indexOfStat(8));
  EXPECT_TRUE(requested("data=unknown"));
  // The desktop device shared object goes offline silently, and the device id is never logged whole.
  EXPECT_EQ(countLogged("GameWrapper::onDSO"), 0u);
  EXPECT_EQ(countLogged("parvi:unknown"), 0u);
  ASSERT_NE(controller().harness(), nullptr);
}

TEST_F(StartupTest, AdNetworkKeysMakeTheirAdaptersInTheFixedOrder) {
  // The settings name mco first, yet its adapter is made last, because the order comes from the
  // network table and not from the descriptor. The empty value of mco also shows that the presence
  // of the key is enough to make an adapter.
  start(setting("mco", "") + setting("adm", "x") + setting("vun", "y") + setting("ctx", "amazon"));
  expectInOrder({"Amazon Context", "Created Ad Provider:admob", "Created Ad Provider:vungle",
                 "Created Ad Provider:mobilecore", "delayedStartup"});
}

TEST_F(StartupTest, WithoutDbgOnlyTheFixedStartupLinesReachTheDeviceLog) {
  start(kDesktop + setting("spl", "false"), 1500);
  std::vector<std::string> device;
  // The prefix is 24 characters long, so substr(24) leaves the bare message.
  for (const auto& line : logged)
    if (line.starts_with("[device] MVGameWrapper: ")) device.push_back(line.substr(24));
  // Equality with the whole list, rather than a search for each line, makes an additional device
  // line during start-up fail the test as well.
  EXPECT_EQ(device, (std::vector<std::string>{"immediateStartup()", "parvi:unkn***", "delayedStartup",
                                              "Fully Initialized."}));
}

TEST_F(StartupTest, BrennikOnGooglePlayReadsOverlaysAndPollsButStartsNone) {
  struct Case {
    std::string settings;
    std::vector<std::string> registered;
    std::vector<std::string> lines, absent;
  };
  // Semicolons separate overlays and commas belong to a single overlay's description, so this text
  // yields two registrations: "sale,top,left" and "news".
  const std::string overlaysAndPolls = setting("ovr", "sale,top,left;news") + setting("not", "daily");
  // Both cases carry the same settings apart from the context, so the context alone decides
  // whether the overlays are handed over or skipped. Polls are attempted in both; the lines listed
  // as absent make sure that the two paths do not mix.
  const Case cases[] = {
      {setting("ctx", "googleplay") + setting("pellix", "") + overlaysAndPolls,
       {},
       {"Skipping overlays, using brennik", "Notifications enabled:", "Creating poll service for:daily",
        "Using Brennik to notify channel:daily"},
       {"Setting up game overlays", "Error creating poll service:"}},
      {setting("ctx", "amazon") + setting("pellix", "") + overlaysAndPolls,
       {"registerOverlay sale,top,left", "registerOverlay news"},
       {"Setting up game overlays", "Creating poll service for:daily", "Error creating poll service:"},
       {"Skipping overlays, using brennik", "Using Brennik to notify channel:"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings);
    // The log is emptied for each case because the absent lines are counted over all of it. The
    // overlay calls are not cleared here, and the case that expects no registration runs first, so
    // it leaves none behind for the second to pick up.
    logged.clear();
    start(c.settings, 1200);
    std::vector<std::string> registered;
    for (const auto& a : overlayCalls())
      if (a.starts_with("registerOverlay ")) registered.push_back(a);
    EXPECT_EQ(registered, c.registered);
    expectInOrder(c.lines);
    for (const auto& line : c.absent) EXPECT_EQ(countLogged(line), 0u) << line;
    document->parent()->removeChild(document.get());
    document.reset();
    step();
  }
}

TEST_F(StartupTest, AFailingAdapterDoesNotStopTheNextOnes) {
  // The settings are loaded directly and no document is started, since setUpAdNetworks() needs
  // just the loaded settings and a table.
  mw::ALSettings::loadXML(morvane::test::descriptorWith(setting("aaa", "") + setting("bbb", "") + setting("ccc", "")));
  std::vector<std::string> made;
  // The table covers three outcomes: aaa and ccc have a setting and succeed, bbb has one but
  // throws, and zzz has none and must not be called. ccc stands after the throwing entry to prove
  // that the loop carries on.
  std::vector<mw::AdNetworkSetUp> table = {
      {"aaa", [&] { made.push_back("aaa"); }, "Error aaa"},
      {"bbb", [&] { throw std::runtime_error("no SDK"); }, "Error setting up bbb"},
      {"zzz", [&] { made.push_back("zzz"); }, "Error zzz"},
      {"ccc", [&] { made.push_back("ccc"); }, "Error ccc"},
  };
  mw::setUpAdNetworks(table);
  EXPECT_EQ(made, (std::vector<std::string>{"aaa", "ccc"}));
  EXPECT_EQ(countLogged("Error setting up bbb"), 1u);
  // The size is asserted before the ends are read, since front() and back() need a table that is
  // not empty. Adding or moving an adapter at either end has to be reflected here, because the
  // table order is the order of creation.
  ASSERT_EQ(mw::adNetworkTable().size(), 20u);
  EXPECT_STREQ(mw::adNetworkTable().front().key, "pmp");
  EXPECT_STREQ(mw::adNetworkTable().back().key, "mco");
}

TEST_F(StartupTest, AGuardedStepLogsItsFixedLineOrTheLineWithTheReason) {
  struct Case {
    std::function<void()> step;
    mw::FailureLine form;
    std::vector<std::string> lines;
  };
  // A step that succeeds logs nothing. With a reason, the exception's text is joined directly to
  // the line without a separator, hence "notificationno extension"; callers that want a gap must
  // end their line with one. A thrown value that is no standard exception, such as 7, has no text
  // to add, so the fixed line stands alone.
  const Case cases[] = {
      {[] {}, mw::FailureLine::Fixed, {}},
      {[] { throw std::runtime_error("no extension"); }, mw::FailureLine::Fixed, {"Error testing local notification"}},
      {[] { throw std::runtime_error("no extension"); }, mw::FailureLine::WithReason,
       {"Error testing local notificationno extension"}},
      {[] { throw 7; }, mw::FailureLine::WithReason, {"Error testing local notification"}},
  };
  for (const auto& c : cases) {
    logged.clear();
    mw::guarded("Error testing local notification", c.step, c.form);
    std::vector<std::string> lines;
    // Each entry is cut from "Error testing" onward, so the comparison does not depend on the
    // prefixes the log puts in front.
    for (const auto& line : logged)
      if (line.find("Error testing") != std::string::npos) lines.push_back(line.substr(line.find("Error testing")));
    EXPECT_EQ(lines, c.lines);
  }
}

TEST_F(StartupTest, ProvidersThatFailStillLetTheControllerStart) {
  // Three separate setbacks in one run: a service that fails to be created, a game service the
  // desktop does not support, and a channel name with a dot. "news;bad.channel" is split at the
  // semicolon, and just the second half breaks the alphanumeric rule, so a single poll error is
  // expected.
  start(kDesktop + setting("lts", "key") + setting("goo", "") + setting("not", "news;bad.channel"), 1200);
  EXPECT_EQ(countLogged("Error creating LootsieService: "), 1u);
  EXPECT_EQ(countLogged("Error creating poll service:Channel must be alphanumeric"), 1u);
  expectInOrder({"Error creating LootsieService", "Creating GooglePlay Game Service", "GooglePlay Service Not Supported",
                 "Creating poll service for:news", "Creating poll service for:bad.channel", "Fully Initialized.",
                 "Loading game:game"});
  // With the platform's service unsupported, the wrapper still has a game service object to answer
  // for, and the name shows that it is the general one.
  EXPECT_EQ(controller().gameWrapper->getGameServicesName(), "Game Service Manager");
}

TEST_F(StartupTest, AnEarlyDeviceSharedObjectOutcomeWaitsForTheController) {
  // Without a server the store goes offline on the first turn, long before the controller exists.
  rt::runtimeOptions().serverUrl.clear();
  start(setting("ctx", "amazon"), 1200);
  // The offline line comes before the wrapper is created and onDSOFailed after it, so the outcome
  // was kept and delivered late instead of being lost.
  expectInOrder({"DSO is offline.  Dumping values.", "Game Wrapper Created.", "GameWrapper::onDSOFailed"});
  // The flag is true after a failed outcome too, so it says that the store has settled, not that a
  // sync succeeded.
  EXPECT_TRUE(controller().gameWrapper->dsoReady);
}

TEST_F(StartupTest, FirstSyncWritesMissingDefaultsAndHandsTheOneShotLocationToTheOverlaysOnceRegistered) {
  rt::runtimeOptions().serverUrl.clear();
  // The document is built by hand because start() would advance the clock past the delayed
  // start-up, and the sync has to arrive before that.
  document = std::make_shared<mw::MVGameWrapper>(morvane::test::descriptorWith(
      setting("ctx", "amazon") + setting("dso", "coins,50;level,1") + setting("ovr", "notifyDynamic")));
  harness->stage().addChild(document);
  auto dso = DeviceSharedObject::instance();
  ASSERT_NE(dso, nullptr);
  // The location is stored under the application id followed by "_message". It is put in before
  // the sync, as if it had come with the synced data.
  const std::string location = "air.com.morvane.skyrend_message";
  (*dso->data())["level"] = "7";
  (*dso->data())[location] = "summer";
  // Dispatching the event on the store plays the part of a server's answer, which cannot come with
  // the server address cleared.
  rt::Event synced(DeviceSharedObject::EVENT_SYNCED);
  dso->dispatchEvent(synced);
  // Defaults fill gaps and do not overwrite: from "coins,50;level,1", the missing coins become 50,
  // while level keeps the 7 that was already there.
  EXPECT_EQ(dso->data()->at("coins").toString(), "50");
  EXPECT_EQ(dso->data()->at("level").toString(), "7");
  expectInOrder({"DSO is ready.  Check for any default variables.", "Found dso default values",
                 "Variable:coins does not exist yet.  Setting default value of :50",
                 "Variable:level already exists. With a value of:7", "Checking for:" + location,
                 "Message of:summer"});
  // The sync came before the delayed start-up: the location waits for the overlays.
  EXPECT_EQ(dso->data()->at(location).toString(), "summer");
  EXPECT_TRUE(overlayCalls().empty());
  // Without dbg the contents are not dumped; later syncs are not heard.
  EXPECT_EQ(countLogged("coins: 50"), 0u);
  dso->dispatchEvent(synced);
  EXPECT_EQ(countLogged("DSO is ready."), 1u);
  // Both outcomes came before the controller (offline without a server): the wrapper hears
  // of them in their order once the controller exists.
  advanceMs(1500);
  expectInOrder({"DSO is offline.  Dumping values.", "Game Wrapper Created.", "GameWrapper::onDSOReady",
                 "GameWrapper::onDSOFailed"});
  // Registration must come before the location check, because the location is meant for overlays
  // that are already known.
  EXPECT_EQ(overlayCalls(), (std::vector<std::string>{"registerOverlay notifyDynamic", "checkOverlaysWithGameLocation summer"}));
  // Overwriting the stored value is what makes the location one-shot: it stayed "summer" while it
  // waited and becomes "complete" once handed over.
  EXPECT_EQ(dso->data()->at(location).toString(), "complete");
}

TEST_F(StartupTest, TheDeviceSharedObjectIsDumpedOnlyWithDbg) {
  struct Case {
    std::string dbg;
    std::size_t dumps;
  };
  // The value "false" has to behave like a missing key, so the presence of dbg is not enough to
  // switch the dump on. Both "logcat" and "true" do.
  const Case cases[] = {{"", 0}, {setting("dbg", "false"), 0}, {setting("dbg", "logcat"), 2}, {setting("dbg", "true"), 2}};
  rt::runtimeOptions().serverUrl.clear();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dbg);
    logged.clear();
    document = std::make_shared<mw::MVGameWrapper>(
        morvane::test::descriptorWith(setting("ctx", "amazon") + setting("dso", "coins,50") + c.dbg));
    harness->stage().addChild(document);
    auto dso = DeviceSharedObject::instance();
    ASSERT_NE(dso, nullptr);
    // The sync is dispatched before the first turn, since that turn is when the store goes
    // offline. Each of the two events can dump the contents, which gives the count of 2.
    rt::Event synced(DeviceSharedObject::EVENT_SYNCED);
    dso->dispatchEvent(synced);
    step();
    // Once on the sync and once when the store goes offline without a server.
    EXPECT_EQ(countLogged("[host] coins: 50"), c.dumps);
    document->parent()->removeChild(document.get());
    document.reset();
    step();
  }
}

TEST_F(StartupTest, MultiModeShowsThePickerAndItsGameButtonsStartGames) {
  start(kDesktop + setting("mod", "multi") + setting("acc", "lab.kit93"), 2000);
  auto* multi = dynamic_cast<mw::MultiAppController*>(&controller());
  ASSERT_NE(multi, nullptr);
  ASSERT_NE(multi->picker(), nullptr);
  EXPECT_TRUE(multi->pickerOnStage());
  ASSERT_NE(harness->findByName("btn_loadgame_game"), nullptr);
  expectInOrder({"starting wait timer", "Loading the picker module.", "children in combo picker: 3",
                 "child name: background", "child name: page_1"});
  // The text after "btn_loadgame_" is the name of the game to load, here "game". The picker leaves
  // the stage at once, while the module follows after the splash, hence the 4000 ms before the API
  // is expected.
  harness->press(*harness->findByName("btn_loadgame_game"));
  EXPECT_FALSE(multi->pickerOnStage());
  advanceMs(4000);
  ASSERT_NE(controller().gameWrapper->apiProxy(), nullptr);
  EXPECT_TRUE(requested("stat=31&data=com.morvane.channeltest"));
  // The game's quit brings the picker back and records the time played.
  game().call("send", {"requestQuit"});
  EXPECT_TRUE(multi->pickerOnStage());
  // The data is the game's id, a comma encoded as %2C, and then the time. The check stops at the
  // comma because the time depends on the run.
  EXPECT_TRUE(requested("stat=32&data=com.morvane.channeltest%2C"));
  step(2);
}

TEST_F(StartupTest, APickerThatCannotLoadIsLoggedAndTheGameStartsOnItsOwn) {
  // The scene text breaks off inside its list, so it cannot be parsed. The temporary stream is
  // closed at the end of this statement, so the file is complete on disk before the host starts.
  std::ofstream(dir_.path() / "combopicker.dat") << "{\"scene\": 1, \"root\": [";
  start(kDesktop + setting("mod", "multi") + setting("spl", "false"), 2000);
  auto* multi = dynamic_cast<mw::MultiAppController*>(&controller());
  ASSERT_NE(multi, nullptr);
  // The controller is still the multi-game one, but without a picker there is nothing to press, so
  // the game has to start without a choice by the player.
  EXPECT_EQ(multi->picker(), nullptr);
  EXPECT_EQ(countLogged("[console:2] [ERROR] could not load the picker:Error #2124"), 1u);
  advanceMs(4000);
  ASSERT_NE(controller().gameWrapper->apiProxy(), nullptr);
  EXPECT_TRUE(controller().gameWrapper->gameLoader()->visible());
}

TEST_F(StartupTest, AfterAGameQuitsTheStageGetsBackThePickersScaleMode) {
  start(kDesktop + setting("mod", "multi") + setting("spl", "false"), 2000);
  auto& multi = dynamic_cast<mw::MultiAppController&>(controller());
  const std::string pickerMode = harness->stage().scaleMode();
  harness->press(*harness->findByName("btn_loadgame_game"));
  advanceMs(500);
  ASSERT_NE(controller().gameWrapper->apiProxy(), nullptr);
  // The mode is changed to one that surely differs from the picker's, whichever that is; otherwise
  // a host that restored nothing would pass as well.
  harness->stage().setScaleMode(pickerMode == "exactFit" ? "noScale" : "exactFit");
  game().call("send", {"requestQuit"});
  EXPECT_EQ(harness->stage().scaleMode(), pickerMode);
  EXPECT_TRUE(multi.pickerOnStage());
  // Index 0 is the back of the stage, so the picker's container returns behind everything else
  // there.
  EXPECT_EQ(harness->stage().getChildIndex(multi.picker()->parent()), 0);
  // The restored mode is expected twice, before and after the picker is shown. Because the ordered
  // search moves past each match, two separate entries are needed.
  expectInOrder({"MultiAppController.onGameQuit stage scaling mode is:", "quitGame",
                 "MultiAppController.onGameQuit after restoring stage it is:" + pickerMode, "showing picker",
                 "MultiAppController.onGameQuit after restoring stage it is:" + pickerMode});
  step(2);
}

TEST_F(StartupTest, APickerGameDownloadedToStorageLoadsOnlyWithAValidSignature) {
  // sodium_init() returns 0 on the first call, 1 when the library is already initialised and -1 on
  // failure, so every result from 0 up is good.
  ASSERT_GE(sodium_init(), 0);
  std::vector<unsigned char> publicKey(crypto_sign_PUBLICKEYBYTES), secretKey(crypto_sign_SECRETKEYBYTES);
  crypto_sign_keypair(publicKey.data(), secretKey.data());
  // The hex text takes two characters a byte plus a closing zero byte: a 32-byte key needs a
  // buffer of 65. The zero is popped afterwards so that the setting holds exactly 64 characters.
  std::string keyHex(publicKey.size() * 2 + 1, '\0');
  sodium_bin2hex(keyHex.data(), keyHex.size(), publicKey.data(), publicKey.size());
  keyHex.pop_back();
  std::ifstream packaged(rt::runtimeOptions().appDir + "/game.so", std::ios::binary);
  std::vector<unsigned char> code((std::istreambuf_iterator<char>(packaged)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(code.empty());
  // A copy of the packaged module placed in storage is what the picker loads, as the app-storage
  // address in the log shows. The code itself is therefore good in each case, and the signature
  // and key alone decide the outcome.
  std::ofstream(dir_.path() / "game.so", std::ios::binary).write(reinterpret_cast<const char*>(code.data()),
                                                                  std::streamsize(code.size()));
  std::vector<unsigned char> signature(crypto_sign_BYTES);
  crypto_sign_detached(signature.data(), nullptr, code.data(), code.size(), secretKey.data());
  struct Case {
    const char* what;
    bool signatureBeside;
    bool keySetting;
    bool loads;
  };
  // Loading takes both halves, a signature beside the file and the public key in the settings.
  // Each of the other two cases lacks exactly one.
  const Case cases[] = {
      {"signed, key in the settings", true, true, true},
      {"unsigned", false, true, false},
      {"signed, no key in the settings", true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the signature an earlier case may have left, so that the unsigned case is truly
    // unsigned. A missing file is no error for remove().
    std::filesystem::remove(dir_.path() / "game.so.sig");
    if (c.signatureBeside)
      std::ofstream(dir_.path() / "game.so.sig", std::ios::binary)
          .write(reinterpret_cast<const char*>(signature.data()), std::streamsize(signature.size()));
    logged.clear();
    start(kDesktop + setting("mod", "multi") + setting("spl", "false") + (c.keySetting ? setting("sig", keyHex) : ""),
          2000);
    harness->press(*harness->findByName("btn_loadgame_game"));
    advanceMs(500);
    // This line is logged in the refused cases too, so it shows that the load was attempted, not
    // that it succeeded.
    EXPECT_NE(indexOfLogged("begin loading 'app-storage:/game.so'"), -1);
    EXPECT_EQ(controller().gameWrapper->apiProxy() != nullptr, c.loads);
    EXPECT_EQ(countLogged("[console:2] [ERROR] could not load game:"), c.loads ? 0u : 1u);
    // The picker stays: only a single game that cannot load ends the run.
    EXPECT_FALSE(rt::NativeApplication::nativeApplication().exitRequested());
    // The next case starts from an empty stage, without this run's picker.
    document.reset();
    while (harness->stage().numChildren() > 0) harness->stage().removeChildAt(0);
    step();
  }
}

TEST_F(StartupTest, ASingleGameThatCannotBeLoadedIsLoggedUnloadedAndEndsTheRunWithStatusOne) {
  namespace fs = std::filesystem;
  const fs::path game = fs::path(rt::runtimeOptions().appDir) / "game.so";
  // The packaged game is a symbolic link, and the deliberately defective modules lie beside its
  // target. The cases therefore resolve channel_test_game.so and take its parent directory.
  const fs::path packaged = fs::path(game).parent_path();
  struct Case {
    const char* what;
    std::function<void()> makeGame;
    const char* logged;
  };
  // The cases fail at successively later stages: the file is no module, the module's document
  // cannot be constructed, and a sound module lacks the API class. The last one adds its own
  // reason to the common error line.
  const Case cases[] = {
      {"no code module", [&] { std::ofstream(game) << "not a module"; }, "[console:2] [ERROR] could not load game:"},
      {"a module whose document cannot be built",
       [&] { fs::create_symlink(fs::read_symlink(packaged / "channel_test_game.so").parent_path() / "test_broken_module.so", game); },
       "[console:2] [ERROR] could not load game:"},
      {"a module without the game API",
       [&] { fs::create_symlink(fs::read_symlink(packaged / "channel_test_game.so").parent_path() / "test_counter_module.so", game); },
       "[console:2] [ERROR] could not load game: the module has no com.morvane.mvgameapi.MVGameAPI"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The old entry must go first. Creating a link fails where a file exists, and writing text
    // through an existing link would overwrite the module it points to.
    fs::remove(game);
    c.makeGame();
    logged.clear();
    // The exit request belongs to the application object, which outlives each host, so the
    // previous case's request would otherwise satisfy this case's check.
    rt::NativeApplication::nativeApplication().clearExitRequest();
    start(kDesktop + setting("spl", "false"), 2000);
    EXPECT_EQ(countLogged(c.logged), 1u);
    EXPECT_EQ(controller().gameWrapper->gameLoader(), nullptr);
    EXPECT_TRUE(rt::NativeApplication::nativeApplication().exitRequested());
    EXPECT_EQ(rt::NativeApplication::nativeApplication().exitCode(), 1);
    document.reset();
    while (harness->stage().numChildren() > 0) harness->stage().removeChildAt(0);
    step();
  }
}

TEST_F(StartupTest, PickerNameFieldStoresThePlayerAndTheAccessCodeShowsTheDeviceId) {
  start(kDesktop + setting("mod", "multi") + setting("acc", "lab.kit93"), 2000);
  auto& multi = dynamic_cast<mw::MultiAppController&>(controller());
  // The name field is looked up after page 2 has been opened, the page this test expects it on.
  harness->press(*harness->findByName("btn_showpage_2"));
  auto* name = dynamic_cast<rt::TextField*>(harness->findByName("txt_playerName").get());
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text(), "Welcome Player");
  ASSERT_NE(multi.deviceIdField(), nullptr);
  EXPECT_FALSE(multi.deviceIdField()->visible());
  // The code is accepted regardless of letter case: "LAB.Kit93" matches the setting "lab.kit93".
  multi.playerNameTyped("LAB.Kit93");
  EXPECT_TRUE(multi.deviceIdField()->visible());
  // Typing and entering are separate steps. Typing may reveal the id, while entering stores the
  // name, hides the id again and rewrites the greeting. An empty entry falls back to "Player".
  multi.playerNameEntered("Ace");
  EXPECT_FALSE(multi.deviceIdField()->visible());
  EXPECT_EQ(name->text(), "Welcome Ace");
  multi.playerNameEntered("");
  EXPECT_EQ(multi.playerName(), "Player");
}

TEST_F(StartupTest, TheDeviceIdShowsOnlyForTheAccessCodeOfTheSettings) {
  // The packaged descriptor carries the lab's code.
  std::ifstream packaged(rt::runtimeOptions().appDir + "/skyrend-app.xml");
  std::string descriptor((std::istreambuf_iterator<char>(packaged)), std::istreambuf_iterator<char>());
  mw::ALSettings::loadXML(descriptor);
  EXPECT_EQ(mw::ALSettings::getSetting("acc"), "lab.kit93");
  struct Case {
    std::string settings;
    const char* typed;
    bool shows;
  };
  // The typed text must equal the configured code apart from letter case: "Field.OP7" matches
  // "field.op7", but its beginning "field.op" does not, nor does a code from other settings. A
  // missing or empty setting turns the feature off, so that empty input cannot match an empty
  // code.
  const Case cases[] = {
      {setting("acc", "lab.kit93"), "lab.kit93", true},
      {setting("acc", "field.op7"), "Field.OP7", true},
      {setting("acc", "field.op7"), "lab.kit93", false},
      {setting("acc", "field.op7"), "field.op", false},
      {"", "lab.kit93", false},
      {setting("acc", ""), "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings + " typed " + c.typed);
    start(kDesktop + setting("mod", "multi") + setting("spl", "false") + c.settings, 2000);
    auto& multi = dynamic_cast<mw::MultiAppController&>(controller());
    harness->press(*harness->findByName("btn_showpage_2"));
    ASSERT_NE(multi.deviceIdField(), nullptr);
    multi.playerNameTyped(c.typed);
    EXPECT_EQ(multi.deviceIdField()->visible(), c.shows);
    document.reset();
    while (harness->stage().numChildren() > 0) harness->stage().removeChildAt(0);
    step();
  }
}

TEST_F(StartupTest, PickerChildNamesFollowTheirConventions) {
  start(kDesktop + setting("mod", "multi"), 2000);
  auto& multi = dynamic_cast<mw::MultiAppController&>(controller());
  auto page = std::make_shared<rt::Sprite>();
  // Names are read as parts joined by underscores: a kind, an action and a parameter. A trailing
  // underscore as in "btn_loadgame_" leaves the parameter empty and counts as missing.
  for (const char* name : {"btn_loadgame_", "btn", "content", "event_reportGameState_mainMenu", "btn_showpage"}) {
    auto child = std::make_shared<rt::Sprite>();
    child->setName(name);
    page->addChild(child);
  }
  multi.readChildren(*page);
  EXPECT_EQ(countLogged("Error: btn_loadgame_ is btn of type loadgame but does not have the game name."), 1u);
  EXPECT_EQ(countLogged("Error: btn is a btn type but does not have additional parameters"), 1u);
  EXPECT_EQ(countLogged("Error: content is a content type but does not have additional parameters"), 1u);
  EXPECT_EQ(countLogged("Error: btn_showpage is btn of type showpage but does not have a page number."), 1u);
  // The event child needs no click: reading it reports the state at once, and "mainMenu" reaches
  // the overlays as "main_menu".
  EXPECT_EQ(overlayCalls().back(), "checkOverlaysWithGameLocation main_menu");
  EXPECT_FALSE(page->getChildByName("btn_loadgame_")->hasEventListener("click"));
}

TEST_F(StartupTest, PickerNewsfeedNamesItsAddressAlwaysAndOpensOnlyInAVisibleContainer) {
  start(kDesktop + setting("mod", "multi"), 2000);
  auto& multi = dynamic_cast<mw::MultiAppController&>(controller());
  // Builds a container of the given visibility with a named spot inside. The drawn rectangle gives
  // the spot its size of 300 by 200, and the fractional position makes the rounding visible: 10.4
  // becomes 10 and 20.6 becomes 21.
  auto feedIn = [](bool visible, const char* feed) {
    auto container = std::make_shared<rt::Sprite>();
    container->setVisible(visible);
    container->addChild(std::make_shared<rt::Sprite>());
    auto spot = std::make_shared<rt::Sprite>();
    spot->setName(std::string("content_webview_") + feed);
    spot->graphics().beginFill(0, 1);
    spot->graphics().drawRect(0, 0, 300, 200);
    spot->setX(10.4);
    spot->setY(20.6);
    container->addChild(spot);
    return container;
  };
  const std::string feeds = "Opening newsfeed to " + mw::makerWebBase() + "/newsfeed/desktop/";
  struct Case {
    bool visible;
    const char* feed;
    bool shows;
  };
  // The address is logged in each case, even when the container is hidden, while a web view needs
  // a visible one. The second visible feed checks that a further one can be shown after the first.
  const Case cases[] = {{false, "hidden", false}, {true, "news", true}, {true, "later", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.feed);
    logged.clear();
    multi.readChildren(*feedIn(c.visible, c.feed));
    EXPECT_EQ(countLogged(feeds + c.feed), 1u);
    EXPECT_EQ(countLogged("showing web view:10,21,300,200"), c.shows ? 1u : 0u);
  }
  ASSERT_NE(multi.newsfeed(), nullptr);
}

TEST_F(StartupTest, PickerButtonsBindByTheirFullNameAndMalformedNamesSayWhatIsMissing) {
  start(kDesktop + setting("mod", "multi"), 2000);
  auto& multi = dynamic_cast<mw::MultiAppController&>(controller());
  struct Case {
    const char* name;
    bool bound;
    const char* error;
  };
  // An action that needs a parameter is refused with a message when it lacks one, and one that
  // needs none ignores extras, as in "btn_moregames_ignored". Dots stay inside a parameter, so a
  // whole package id fits. Matching is case-sensitive: "Btn_quit" and "btn_Quit" are neither bound
  // nor reported, like an unknown action.
  const Case cases[] = {
      {"btn_loadgame_cloudhop", true, nullptr},
      {"btn_showpage_3", true, nullptr},
      {"btn_showNextAd", true, nullptr},
      {"btn_moregamescategory_puzzle", true, nullptr},
      {"btn_moregamescategory", false,
       "Error: btn_moregamescategory is btn of type moregamescategory but does not have the category name.  Format "
       "should be btn_moregamescategory_[categoryname]"},
      {"btn_moregames_ignored", true, nullptr},
      {"btn_quit", true, nullptr},
      {"btn_openapppurchasepage_com.morvane.cloudhop", true, nullptr},
      {"btn_openapppurchasepage", false,
       "Error: btn_openapppurchasepage is btn of type openAppPurchasePage but does not have the app name.  Format "
       "should be btn_openapppurchasepage_[appname]"},
      {"content_ad300x250", false,
       "Error: content_ad300x250 is an game ad but does not have all the needed information.  Format should be "
       "content_ad300x250_{type}"},
      {"btn_other_thing", false, nullptr},
      {"Btn_quit", false, nullptr},
      {"btn_Quit", false, nullptr},
  };
  auto page = std::make_shared<rt::Sprite>();
  auto first = std::make_shared<rt::Sprite>();
  first->setName("background");
  page->addChild(first);
  for (const auto& c : cases) {
    auto child = std::make_shared<rt::Sprite>();
    child->setName(c.name);
    page->addChild(child);
  }
  // The real picker was read during start-up and may have logged errors of its own, so the total
  // is compared as a difference. That also catches an unexpected error for a row that lists none.
  std::size_t errorsBefore = countLogged("Error: ");
  multi.readChildren(*page);
  std::size_t expectedErrors = 0;
  for (const auto& c : cases) {
    EXPECT_EQ(page->getChildByName(c.name)->hasEventListener("click"), c.bound) << c.name;
    if (c.error) {
      EXPECT_EQ(countLogged(c.error), 1u) << c.name;
      ++expectedErrors;
    }
  }
  EXPECT_EQ(countLogged("Error: ") - errorsBefore, expectedErrors);
  // The quit button leaves the application.
  auto quit = std::static_pointer_cast<rt::Sprite>(page->getChildByName("btn_quit"));
  // The sprite has nothing drawn on it yet; the rectangle gives it an area that can be pressed.
  quit->graphics().beginFill(0, 1);
  quit->graphics().drawRect(0, 0, 20, 20);
  harness->stage().addChild(page);
  harness->press(*quit);
  EXPECT_TRUE(rt::NativeApplication::nativeApplication().exitRequested());
  // TearDown takes only the document off the stage, so the page added here has to be removed by
  // the test.
  harness->stage().removeChild(page.get());
}

TEST_F(StartupTest, FocusLossPausesOnceAndARetunOfFocusResumesAfter250ms) {
  start(kDesktop + setting("spl", "false"), 1500);
  step(2);
  ASSERT_NE(controller().gameWrapper->apiProxy(), nullptr);
  // Packs both counts into one number, with pauses in the tens and resumes in the units: 10 is one
  // pause without a resume, 11 adds a resume, and 31 is three pauses with one resume. It reads
  // correctly as long as there are fewer than ten resumes.
  auto heard = [&] {
    std::vector<std::string> out;
    for (const auto& v : *game().call("heard").asList()) out.push_back(v.toString());
    return std::count(out.begin(), out.end(), "event mvwGamePausing") * 10 +
           std::count(out.begin(), out.end(), "event mvwGameResumed");
  };
  // The second call must change nothing, so the result is 10 and not 20.
  controller().onDeactivate();
  controller().onDeactivate();
  EXPECT_EQ(heard(), 10);
  controller().onActivate();
  EXPECT_EQ(heard(), 10);
  advanceMs(300);
  EXPECT_EQ(heard(), 11);
  // A loss of focus within the 250 ms keeps the game paused.
  controller().onDeactivate();
  controller().onActivate();
  // At 100 ms the resume is still pending when the focus is lost again. The 400 ms that follow
  // would be ample for it to fire, so the unchanged resume count in 31 proves that it was dropped.
  advanceMs(100);
  controller().onDeactivate();
  advanceMs(400);
  EXPECT_EQ(heard(), 31);
  // Four deactivations were sent and three were tracked; the repeated one at the beginning adds no
  // line.
  EXPECT_EQ(countLogged("TrackingManager: GameDeactivate"), 3u);
}

TEST_F(StartupTest, TapToResumeShowsItsScreenUnlessTheStageIsForcedUnscaled) {
  start(kDesktop + setting("spl", "false") + setting("tap", "true"), 1500);
  controller().onDeactivate();
  controller().onActivate();
  ASSERT_NE(controller().resumeOverlay(), nullptr);
  EXPECT_NE(controller().resumeOverlay()->stage(), nullptr);
  // Activating the game takes the overlay off the stage but keeps the object, so the pointer can
  // still be asked for its stage.
  controller().activateGame();
  EXPECT_EQ(controller().resumeOverlay()->stage(), nullptr);
}

TEST_F(StartupTest, TapToResumeWithNoScaleForcedResumesAfter250ms) {
  start(kDesktop + setting("spl", "false") + setting("tap", "true") + setting("stg", "noScaleForced"), 1500);
  controller().onDeactivate();
  controller().onActivate();
  EXPECT_EQ(controller().resumeOverlay(), nullptr);
  // The clock is not advanced after onActivate(), so the line counted here is written during that
  // call.
  EXPECT_EQ(countLogged("sending resume commmand to game"), 1u);
}

TEST_F(StartupTest, BackKeyClosesMoreGamesThenReachesTheGameOrLeaves) {
  start(kDesktop + setting("spl", "false"), 1500);
  step(2);
  ASSERT_NE(controller().gameWrapper->apiProxy(), nullptr);
  controller().showMoreGames();
  ASSERT_TRUE(controller().showingMoreGames());
  // An open more-games page takes the key first: it closes, the key is cancelled and the game
  // state returns to the main menu.
  pressBack();
  EXPECT_TRUE(backPrevented);
  EXPECT_FALSE(controller().showingMoreGames());
  // The address is made of the context, the application id and the dev setting; without that
  // setting the last part is the text "null".
  expectInOrder({"MoreGames URL: " + server.baseUrl() + "/v/2/desktop/com.morvane.skyrend/null/",
                 "Game state is:more_games", "Back Button Pressed:16777238", "Game state is:main_menu"});
  // When the game does not handle the key, the host leaves it uncancelled for the platform and
  // sets the idle mode back to normal.
  game().setStatic("handlesBackKey", false);
  pressBack();
  EXPECT_FALSE(backPrevented);
  EXPECT_EQ(rt::NativeApplication::nativeApplication().systemIdleMode(), "normal");
  EXPECT_EQ(countLogged("Game is not handling handling back button events."), 1u);
  // The test game asks to quit when it hears the Back key: single mode exits.
  game().setStatic("handlesBackKey", true);
  pressBack();
  EXPECT_TRUE(backPrevented);
  EXPECT_TRUE(rt::NativeApplication::nativeApplication().exitRequested());
  EXPECT_EQ(controller().gameWrapper->apiProxy(), nullptr);
}

TEST_F(StartupTest, ABackKeyTheGameCancelledLeavesTheHostAsItWas) {
  start(kDesktop + setting("spl", "false"), 1500);
  step(2);
  ASSERT_NE(controller().gameWrapper->apiProxy(), nullptr);
  auto& application = rt::NativeApplication::nativeApplication();
  // Letting an unhandled key through sets the idle mode to "normal", so starting from keep-awake
  // makes it visible whether the host acted on the cancelled key.
  application.setSystemIdleMode(rt::NativeApplication::IDLE_KEEP_AWAKE);
  game().setStatic("handlesBackKey", false);
  pressBack(true);
  EXPECT_EQ(application.systemIdleMode(), "keepAwake");
  EXPECT_EQ(countLogged("Game is not handling handling back button events."), 0u);
  controller().showMoreGames();
  // The key is tried against each of the host's reactions in turn: leaving, closing more games,
  // and passing the key to a game that would quit.
  pressBack(true);
  EXPECT_TRUE(controller().showingMoreGames());
  game().setStatic("handlesBackKey", true);
  pressBack(true);
  EXPECT_FALSE(application.exitRequested());
  EXPECT_NE(controller().gameWrapper->apiProxy(), nullptr);
}

TEST_F(StartupTest, StorePagesUseDirectLinksElseTheDefaultPrefix) {
  start(setting("ctx", "amazon"), 1500);
  std::vector<std::string> opened;
  // The opener records the addresses instead of leaving the application. It refers to the local
  // list, so it is reset before that list goes out of scope.
  mw::urlHandlers::setSystemLinkOpener([&](const std::string& a) { opened.push_back(a); });
  auto& wrapper = *controller().gameWrapper;
  wrapper.onOpenAppPurchasePage("air.com.morvane.skyrend");
  wrapper.onOpenAppPurchasePage("com.morvane.other");
  wrapper.onOpenAppPurchasePage("org.other");
  mw::urlHandlers::setSystemLinkOpener(nullptr);
  // An application with a direct link gets it unchanged. The others are built from the store
  // prefix plus a referrer naming this application, and an id beginning with com.morvane gains
  // "air." in front, while "org.other" stays as it is.
  EXPECT_EQ(opened, (std::vector<std::string>{
                        "https://www.amazon.com/gp/mas/dl/android?p=air.com.morvane.skyrend",
                        "https://www.amazon.com/gp/mas/dl/android?p=air.com.morvane.other&referrer=utm_source%3Dcom.morvane.skyrend",
                        "https://www.amazon.com/gp/mas/dl/android?p=org.other&referrer=utm_source%3Dcom.morvane.skyrend"}));
  EXPECT_TRUE(requested("stat=7&data=air.com.morvane.skyrend"));
  EXPECT_TRUE(requested("stat=6&data=www.amazon.com%2Fgp"));
}

TEST_F(StartupTest, InstalledPackagesFallBackToTheFallbackList) {
  start(setting("ctx", "amazon"), 1500);
  auto& wrapper = *controller().gameWrapper;
  wrapper.addFakePackageId("com.morvane.fake");
  // "empty" is found without having been added, so the list has an entry from the start. The added
  // id joins it, and an id that is in neither place counts as not installed.
  EXPECT_TRUE(wrapper.isPackageInstalled("empty"));
  EXPECT_TRUE(wrapper.isPackageInstalled("com.morvane.fake"));
  EXPECT_FALSE(wrapper.isPackageInstalled("com.morvane.other"));
}

TEST_F(StartupTest, LevelEndOnTheDesktopShowsTheAchievementMessageBeforeTheOverlaysSeeIt) {
  start(kDesktop, 1500);
  // Start-up may already have asked the overlays, so only the calls after this count are compared.
  // The message location has to come first, since the text it shows is prepared for this very
  // state.
  std::size_t before = overlayCalls().size();
  controller().gameWrapper->reportGameState("level_end");
  auto asked = overlayCalls();
  std::vector<std::string> after(asked.begin() + long(before), asked.end());
  EXPECT_EQ(after, (std::vector<std::string>{"checkOverlaysWithGameLocation message",
                                             "checkOverlaysWithGameLocation level_end"}));
  EXPECT_EQ(*mw::GameConfig::get("testingMessage"),
            "Achievement granted with id:\nlevel_end\n\nThe actual achievement system used will vary by environment.");
}

}  // namespace

namespace {

TEST_F(StartupTest, StatisticsReachTheMakersServerInOrder) {
  // Without the replacement getter the statistics go out to the test server, so they are read from
  // its requests rather than from the fixture's own record.
  morvane::apis::setHttpGet(nullptr);
  start(kDesktop + setting("spl", "false"), 1500);
  std::vector<std::string> stats;
  // The server's list is read afresh on each turn, so the collected statistics are cleared first;
  // otherwise earlier ones would be counted again. The wait also guarantees the three entries that
  // are indexed below.
  ASSERT_TRUE(stepUntil([&] {
    stats.clear();
    for (const auto& r : server.requests())
      if (r.path == "/api/logStat") stats.push_back(r.query.substr(r.query.find("stat=")));
    return stats.size() >= 3;
  }));
  EXPECT_EQ(stats[0], "stat=36&data=unknown");
  EXPECT_EQ(stats[1], "stat=1");
  EXPECT_EQ(stats[2], "stat=8");
}

TEST_F(StartupTest, MoreGamesPageShowsTheInternetTextWhenItCannotLoadAndLinksLeaveThroughTheHandler) {
  start(kDesktop + setting("spl", "false") + setting("dev", "studio"), 1500);
  controller().showMoreGames();
  auto* page = controller().moreGamesShim();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->pageAddress(), server.baseUrl() + "/v/2/desktop/com.morvane.skyrend/studio/");
  EXPECT_EQ(page->status().text(), "Loading...");
  ASSERT_TRUE(stepUntil([&] { return page->status().text() != "Loading..."; }));
  EXPECT_EQ(page->status().text(),
            "This feature requires an internet connection.\nPlease use your back button to return to the game.");
  std::vector<std::string> opened;
  mw::urlHandlers::setSystemLinkOpener([&](const std::string& a) { opened.push_back(a); });
  // The return value says whether the page itself may go to the address. A foreign address is
  // refused and handed to the system opener, while the page's own address is let through without
  // opening anything.
  EXPECT_FALSE(page->onLocationChanging("https://play.example/store?id=x"));
  EXPECT_TRUE(page->onLocationChanging(page->pageAddress()));
  mw::urlHandlers::setSystemLinkOpener(nullptr);
  EXPECT_EQ(opened, std::vector<std::string>{"https://play.example/store?id=x"});
  EXPECT_TRUE(controller().showingMoreGames());
  // The close command is an address as well, accepted here in capitals. It is refused as
  // navigation and closes the page instead.
  EXPECT_FALSE(page->onLocationChanging("WRAPPER://CLOSE/"));
  EXPECT_FALSE(controller().showingMoreGames());
  step();
}

TEST_F(StartupTest, AnInactiveHualeSdkFallsBackToTheRegularMoreGamesPage) {
  // The hua key is present but its SDK is not active, so the choice is made when the page is
  // requested and not from the setting alone.
  start(kDesktop + setting("spl", "false") + setting("hua", ""), 1500);
  controller().showMoreGames();
  EXPECT_EQ(countLogged("Hua not active.  Showing regular more games."), 1u);
  EXPECT_TRUE(controller().showingMoreGames());
  EXPECT_NE(controller().moreGamesShim(), nullptr);
  controller().closeMoreGames();
  step();
}

TEST_F(StartupTest, MoreGamesPageShowsItsPictureWithoutMoreGamesPages) {
  start(setting("ctx", "ark") + setting("spl", "false"), 1500);
  controller().showMoreGames();
  auto* page = controller().moreGamesShim();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->offline());
  EXPECT_TRUE(requested("stat=3"));
  // Without more-games pages a store-page request opens the page too.
  controller().closeMoreGames();
  controller().gameWrapper->onOpenAppPurchasePage("com.morvane.other");
  EXPECT_TRUE(controller().showingMoreGames());
  step();
}

}  // namespace

namespace {

TEST_F(StartupTest, SimulatedBackButtonReachesTheGameOrLeaves) {
  start(kDesktop + setting("spl", "false"), 1500);
  step(2);
  ASSERT_NE(controller().gameWrapper->apiProxy(), nullptr);
  game().setStatic("handlesBackKey", false);
  // A simulated press has no platform behind it to act on an uncancelled key, so the host asks for
  // the exit itself when the game does not handle it.
  controller().simulateBackButton();
  EXPECT_TRUE(rt::NativeApplication::nativeApplication().exitRequested());
  EXPECT_EQ(countLogged("Back Button Pressed:16777238"), 1u);
}

TEST_F(StartupTest, StageScalingAndQualityFollowTheirSettingsExactly) {
  struct Case {
    std::string settings;
    std::string scaleMode, align, quality;
    bool exactScale;
  };
  // The stage's own values are read before a host has touched it, because unknown settings are
  // expected to leave them as they were.
  const std::string defaultMode = harness->stage().scaleMode(), defaultAlign = harness->stage().align();
  // Names must match exactly. "NoScale" is not "noScale" and leaves the stage's mode and alignment
  // alone, and the quality names count in lower case, so "BEST", "ultra" and a missing setting all
  // end as LOW. The forced variant scales like noScale, and both exact spellings give exactFit and
  // set the flag.
  const Case cases[] = {
      {setting("stg", "noScale") + setting("qua", "best"), "noScale", "TL", "BEST", false},
      {setting("stg", "noScaleForced") + setting("qua", "high"), "noScale", "TL", "HIGH", false},
      {setting("stg", "noScaleBottomAlign") + setting("qua", "medium"), "noBorder", "B", "MEDIUM", false},
      {setting("stg", "exact") + setting("qua", "BEST"), "exactFit", defaultAlign, "LOW", true},
      {setting("stg", "exactFit"), "exactFit", defaultAlign, "LOW", true},
      {setting("stg", "NoScale") + setting("qua", "ultra"), defaultMode, defaultAlign, "LOW", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings);
    // The stage outlives each document, so the mode and alignment set by the previous case are
    // undone before the next start.
    harness->stage().setScaleMode(defaultMode);
    harness->stage().setAlign(defaultAlign);
    start(kDesktop + setting("spl", "false") + c.settings, 1100);
    EXPECT_EQ(harness->stage().scaleMode(), c.scaleMode);
    EXPECT_EQ(harness->stage().align(), c.align);
    EXPECT_EQ(harness->stage().quality(), c.quality);
    EXPECT_EQ(document->useExactScale, c.exactScale);
    document->parent()->removeChild(document.get());
    document.reset();
    step();
  }
}

TEST_F(StartupTest, ScreenLogBoxDropsFiveHundredCharactersPerTap) {
  start(kDesktop + setting("dbg", "true") + setting("qua", "BEST"), 6000);
  EXPECT_EQ(harness->stage().quality(), "LOW");
  rt::TextField* box = document->logBox();
  ASSERT_NE(box, nullptr);
  box->setText(std::string(1200, 'x'));
  // Each tap drops 500 characters: 1200 leaves 700, then 200. The third tap finds fewer than 500,
  // empties the box and hides it until a new line is logged.
  for (std::size_t expected : {700u, 200u}) {
    harness->press(*box);
    EXPECT_EQ(box->text().size(), expected);
  }
  harness->press(*box);
  EXPECT_EQ(box->text(), "");
  EXPECT_FALSE(box->visible());
  mw::textDebug("again");
  EXPECT_TRUE(box->visible());
}

// Equal sides are the boundary case of the orientation choice. The test builds its own 600 by 600
// harness in place of the fixture's, and so has to take down the document and the ad slots itself.
TEST(StartupOrientationTest, ASquareStageIsPortrait) {
  rt::Harness harness(rt::HarnessOptions{600, 600, 1});
  mw::ALSettings::loadXML(morvane::test::descriptorWith(setting("dso", "skip")));
  auto document = std::make_shared<mw::MVGameWrapper>(morvane::test::descriptorWith(setting("dso", "skip")));
  harness.stage().addChild(document);
  EXPECT_EQ(mw::MVGameWrapper::ORIENTATION, "portrait");
  harness.stage().removeChild(document.get());
  document.reset();
  ad::AdManagerSlots::interstitial.reset();
  ad::AdManagerSlots::reward.reset();
}

}  // namespace

namespace {

// The platform components of a simulated device.
class PlatformStartupTest : public StartupTest {
 protected:
  // The base class installs the device with a single extension, so the default profile must come
  // after it to replace it.
  void SetUp() override {
    StartupTest::SetUp();
    sim::installSimulatedDevice(sim::DeviceProfile{});
  }
  // Returns the names of the native calls of one extension in the order they were made. The result
  // is a copy, so a test has to ask again to see later calls.
  std::vector<std::string> calls(const std::string& extension) const {
    std::vector<std::string> names;
    for (const auto& call : sim::nativeCalls())
      if (call.extensionId == extension) names.push_back(call.name);
    return names;
  }
};

TEST_F(PlatformStartupTest, RatePromptAndTheTestNotificationAreSetUpWhenOffered) {
  start(kDesktop + setting("rat", "5") + setting("loc", "true") + setting("spl", "false"), 1500);
  EXPECT_EQ(countLogged("creating rate box"), 1u);
  EXPECT_TRUE(document->useRateBox);
  auto rate = calls("skyrend.platform.rateprompt");
  EXPECT_NE(std::find(rate.begin(), rate.end(), "setup"), rate.end());
  step(2);
  game().call("send", {"customCommand", "incrementRateBox"});
  rate = calls("skyrend.platform.rateprompt");
  EXPECT_EQ(rate.back(), "incrementEventCount");
  // The test notification is delivered by the simulated device some time after start-up, so the
  // clock is run on by 30 seconds before looking for it.
  advanceMs(30000);
  expectInOrder({"OnNotification", "notificationReceived: Come back!/ Hey, you should come play some more. /"});
}

TEST_F(PlatformStartupTest, IncrementRateBoxCountsWheneverThePlatformOffersThePrompt) {
  start(kDesktop + setting("spl", "false"), 1500);
  // Without the rat setting the prompt is not set up, yet the game's command still reaches the
  // extension: one increment and no setup call.
  EXPECT_FALSE(document->useRateBox);
  step(2);
  game().call("send", {"customCommand", "incrementRateBox"});
  auto rate = calls("skyrend.platform.rateprompt");
  EXPECT_EQ(std::count(rate.begin(), rate.end(), "incrementEventCount"), 1);
  EXPECT_EQ(std::count(rate.begin(), rate.end(), "setup"), 0);
}

}  // namespace

namespace {

TEST_F(StartupTest, CombinedAdvertAtMostOnceIn45SecondsAndTheMainMenuAdvertComesFirst) {
  start(setting("ctx", "amazon") + setting("gas", "true") + setting("spl", "false") +
            setting("var", "showAdOnMainMenu,true"),
        1500);
  step(2);
  auto recording = std::make_shared<morvane::test::RecordingInterstitialManager>();
  // The recording manager replaces the one made at start-up, so what that manager was asked
  // earlier does not enter the counts.
  ad::AdManagerSlots::interstitial = recording;
  auto& interstitial = *recording;
  auto combined = [&] {
    return std::count(interstitial.asked.begin(), interstitial.asked.end(),
                      "showAd synced with internall 300x250");
  };
  game().call("send", {"showAd", 0.0, 0.0});
  game().call("send", {"showAd", 0.0, 0.0});
  EXPECT_EQ(combined(), 1);
  EXPECT_EQ(countLogged("Ad already shown within the last 45 seconds."), 1u);
  // The second request fell inside the 45 seconds and was refused with a log line. 46 seconds put
  // the third outside, so the total rises from 1 to 2.
  advanceMs(46000);
  game().call("send", {"showAd", 0.0, 0.0});
  EXPECT_EQ(combined(), 2);
  auto& retention = ps::recorderOf<ps::RetentionManager>().asked;
  std::size_t retentionBefore = retention.size();
  // The size before the report is the index of the first request it causes. The assertion that the
  // list has grown must come before that entry is read.
  std::size_t adsBefore = interstitial.asked.size();
  controller().gameWrapper->reportGameState("main_menu");
  ASSERT_GT(interstitial.asked.size(), adsBefore);
  EXPECT_EQ(interstitial.asked[adsBefore], "showAd main_menu_auto_ad");
  EXPECT_EQ(retention.size(), retentionBefore + 1);
  expectInOrder({"show advertisement:main_menu_auto_ad", "Checking Quicklaunch Manager", "End of receive game state."});
}

}  // namespace
