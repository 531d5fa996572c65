/*
 * Drives the quick-launch, push, overlay and newsletter code on a simulated device and checks what
 * a player and the SDKs would see. A test loads its settings, makes the managers and then sends
 * game states, taps or raised SDK events. Results are read from the log, the journal of native
 * calls, the stage and, in one test, the pixels of a screenshot. Links on their way out of the
 * game land in a list of the fixture, save in the last test, which works with the default opener.
 */
#include <gtest/gtest.h>

#include <array>

#include "extensions/DeviceSharedObject.h"
#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/AppContext.h"
#include "mvgamewrapper/GameConfig.h"
#include "mvgamewrapper/HostFixture.h"
#include "mvgamewrapper/MVGameWrapper.h"
#include "mvgamewrapper/overlays/OverlayManager.h"
#include "mvgamewrapper/overlays/XMLOverlay.h"
#include "mvgamewrapper/retention/EasyPushNotificationManager.h"
#include "mvgamewrapper/retention/QuickLaunchManager.h"
#include "mvgamewrapper/retention/RetentionManager.h"
#include "mvgamewrapper/urlHandlers/IURLHandler.h"
#include "rt/app/Harness.h"
#include "rt/display/Stage.h"
#include "rt/app/ImageCompare.h"
#include "rt/store/TempDirectory.h"
#include "rt/native/ExtensionContext.h"
#include "rt/native/GameServiceSdks.h"
#include "rt/time/FramePump.h"
#include "rt/time/NextTurn.h"
#include "sim/SimulatedDevice.h"
#include "ui/ActionManager.h"

namespace morvane::playerservices {
namespace {

namespace mw = mvgamewrapper;
using test::setting;

// The value is a list of key,value pairs parted by semicolons. Push needs both app and sender; a
// setting with app alone leaves it off.
const std::string kPush = setting("psh", "app,d7c1a5e9-4f2b-47ad-9c3e-6ab5fd01c2e8;sender,512038264150");

// Gives a test a landscape host, a default simulated device and a link opener that records instead
// of opening. Much of this is static state, so whatever SetUp or a test puts in place has to be
// undone in TearDown.
class ReEngagementTest : public test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    sim::installSimulatedDevice(sim::DeviceProfile{});
    mw::MVGameWrapper::ORIENTATION = "landscape";
    mw::urlHandlers::setSystemLinkOpener([this](const std::string& link) { opened.push_back(link); });
  }
  void TearDown() override {
    // The recording opener captures this fixture, so it is removed before the fixture is
    // destroyed; a later link would otherwise be pushed into a dead object.
    mw::urlHandlers::setSystemLinkOpener(nullptr);
    // The context and the config are static: a store chosen by one test would still be chosen in
    // the next.
    mw::MVGameWrapper::ctx.reset();
    mw::GameConfig::clear();
    HostFixture::TearDown();
    // The device goes last, so anything the base lets go of in its own tear-down still has a
    // device installed.
    sim::uninstallSimulatedDevice();
  }
  // Call this before make(), so that the manager finds the setting. The tests that loop over cases
  // count on a new descriptor taking the place of the one before.
  void settings(const std::string& s) { mw::ALSettings::loadXML(test::descriptorWith(s)); }
  // The calls that reached one SDK, as "name arg arg".
  static std::vector<std::string> callsTo(const std::string& extensionId) {
    // Keeps the order of the calls. A call without arguments is its bare name, so "start" and
    // "init app sender" can be compared as whole strings. The journal grows until clearJournal(),
    // which is why loops clear it for each case.
    std::vector<std::string> calls;
    for (const auto& call : sim::nativeCalls()) {
      if (call.extensionId != extensionId) continue;
      std::string line = call.name;
      for (const auto& a : call.args) line += " " + a.toString();
      calls.push_back(line);
    }
    return calls;
  }
  // A push SDK event, as the device raises it, delivered.
  void pushEvent(const char* code, const std::string& level) {
    rt::ExtensionContext::raiseStatus(rt::sdk::kPush, code, level);
    // The Native phase is run at once, so a test can check what the handler did on the line after
    // pushEvent without stepping a frame.
    rt::runFramePhase(rt::FramePhase::Native);
  }

  // The links given to the opener, oldest first. A test that loops clears it between cases.
  std::vector<std::string> opened;
};

// The setting has to be exactly "true": "TRUE" counts as off, just like no setting. When off,
// make() still returns a manager, but an inactive one that logs no game state, calls no SDK and
// puts nothing on the stage.
TEST_F(ReEngagementTest, QuickLaunchRunsOnlyWhenSwitchedOnExactly) {
  struct Case {
    std::string settings;
    bool active;
  };
  const Case cases[] = {{setting("qui", "true"), true}, {setting("qui", "false"), false}, {setting("qui", "TRUE"), false}, {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings);
    // Journal and log outlive a pass of the loop; without clearing them, counts such as 1u would
    // add up over the cases.
    sim::clearJournal();
    logged.clear();
    settings(c.settings);
    EXPECT_EQ(QuickLaunchManager::make()->active(), c.active);
    QuickLaunchManager::checkOverlaysWithGameLocation("main_menu");
    EXPECT_EQ(countLogged("QuickLaunch: received game state: main_menu"), c.active ? 1u : 0u);
    const std::vector<std::string> expected = c.active ? std::vector<std::string>{"start", "showOptIn"} : std::vector<std::string>{};
    // The vectors are compared element by element, so the order counts too: start has to come
    // before showOptIn.
    EXPECT_EQ(callsTo(rt::sdk::kQuickLaunch), expected);
    EXPECT_EQ(harness->stage().numChildren(), c.active ? 1 : 0);
    // reset() also has to take the button off the stage, or the next case would count it among its
    // own children.
    QuickLaunchManager::reset();
    EXPECT_EQ(harness->stage().numChildren(), 0);
  }
}

TEST_F(ReEngagementTest, TheMainMenuShowsTheSettingsButtonTopRightAndTheHintInPlaceOfTheToggle) {
  settings(setting("qui", "true"));
  extensions::DeviceSharedObject::prefetch("dev-1", "pkg", "desktop");
  mw::GameConfig::set("notifyChannel", "notifySkyrend");
  // The order of registration gives the indexes used below: overlay 0 is notifyDynamic, overlay 1
  // is quickLaunch.
  OverlayManager::registerOverlay("notifyDynamic");
  OverlayManager::registerOverlay("quickLaunch");
  // Loading takes frames, so the stage is stepped until both overlays are loaded. The limit of 30
  // keeps a failed load from hanging the test.
  for (int i = 0; i < 30 && !(OverlayManager::overlays()[0]->loaded() && OverlayManager::overlays()[1]->loaded()); ++i) step();
  auto quick = QuickLaunchManager::make();
  auto& button = *quick->settingsButton();
  // Flush with the right edge of a stage 1024 wide: a button 100 wide would stand at x = 924.
  EXPECT_EQ(button.x(), 1024 - button.width());
  EXPECT_EQ(button.y(), 0);
  // The toggle shows at "main_menu"; the location after it gives its corner to the hint.
  OverlayManager::checkOverlaysWithGameLocation("main_menu");
  EXPECT_NE(OverlayManager::overlays()[0]->container()->stage(), nullptr);
  // The quick-launch manager answers the game's state by passing a location of its own to the
  // overlays. That one step closes overlay 0, shows overlay 1 and adds the button.
  QuickLaunchManager::checkOverlaysWithGameLocation("main_menu");
  EXPECT_EQ(countLogged("Check overlay with location of:showQuickLaunchSettingsOverlay"), 1u);
  EXPECT_EQ(OverlayManager::overlays()[0]->container()->stage(), nullptr) << "notifyDynamic closed";
  EXPECT_NE(OverlayManager::overlays()[1]->container()->stage(), nullptr) << "quickLaunch shown";
  EXPECT_EQ(button.parent(), &harness->stage());
  // Later children are drawn over earlier ones. With the hint last, at numChildren() - 1, the
  // button directly below it is at numChildren() - 2.
  EXPECT_EQ(harness->stage().getChildAt(harness->stage().numChildren() - 2).get(), &button) << "the hint lies over the button";

  // A tap on the hint, then on the button once the hint is closed, opens the SDK's settings; a
  // resize leaves the button in place.
  double x = button.x();
  harness->press(*OverlayManager::overlays()[1]->container());
  // The hint reaches the SDK without the log line that the button's handler writes. Two taps
  // therefore end in two showSettings calls but only one line, which tells the two ways apart.
  EXPECT_EQ(countLogged("QuickLaunch onShowSettings"), 0u);
  ui::ActionManager::doAction("close,quickLaunch");
  harness->press(button);
  auto calls = callsTo(rt::sdk::kQuickLaunch);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "showSettings"), 2);
  EXPECT_EQ(countLogged("QuickLaunch onShowSettings"), 1u);
  harness->feed({.kind = rt::InputEvent::Kind::Resize, .width = 1280, .height = 720});
  step();
  EXPECT_EQ(button.x(), x);
  QuickLaunchManager::checkOverlaysWithGameLocation("playing");
  EXPECT_EQ(button.parent(), nullptr);
}

// The quick-launch button and hint, the newsletter button and opt-in screen, and the packaged
// overlays not drawn elsewhere, as a player sees them over the white stage.
TEST_F(ReEngagementTest, TheButtonsScreensAndOverlaysDrawWhereTheyStand) {
  settings(setting("qui", "true") + setting("eml", "name,Skyrend;list,news@example.com"));
  extensions::DeviceSharedObject::prefetch("dev-1", "pkg", "desktop");
  for (const char* name : {"quickLaunch", "notifyFindlemere", "rewardVideoTest"}) OverlayManager::registerOverlay(name);
  auto& retention = *RetentionManager::make();
  auto quick = QuickLaunchManager::make();
  // The opt-in screen also arrives some frames after make(). The pixel checks below need it, hence
  // the ASSERT after the loop.
  for (int i = 0; i < 30 && !retention.optInScreen(); ++i) step();
  ASSERT_NE(retention.optInScreen(), nullptr);
  // Reads one pixel as red, green and blue. flush() comes first so that pending drawing has
  // reached the memory. A row takes stride() bytes, which can be more than width * 4, and red is
  // in bits 16 to 23 of the pixel: 0xFF8000 gives 255, 128, 0.
  auto rgb = [&](int x, int y) {
    const auto& shot = harness->screenshot();
    shot.flush();
    std::uint32_t p = *reinterpret_cast<const std::uint32_t*>(shot.data() + y * shot.stride() + x * 4);
    return std::array<int, 3>{int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
  };
  // The colour checks are ranges, so slight shifts from blending do not fail them. Blue must beat
  // red by more than 60, which rules out white and grey. For the dimmed stage, white at 20 % is
  // 255 * 0.2 = 51, the middle of the 41 to 61 that is accepted.
  auto blue = [](std::array<int, 3> c) { return c[2] > c[0] + 60 && c[2] > 90; };
  // 80 % black over the white stage.
  auto dim = [](std::array<int, 3> c) { return c[0] > 40 && c[0] < 62 && c[1] > 40 && c[1] < 62 && c[2] > 40 && c[2] < 62; };
  auto paper = [](std::array<int, 3> c) { return c[0] > 220 && c[1] > 220 && c[2] > 200; };
  // The colour checks read the live screenshot, not the files written here; the files only have to
  // be written without error.
  rt::test::TempDirectory shots;

  RetentionManager::receiveGameState("main_menu");
  // Added by hand rather than through a "main_menu" sent to the quick-launch manager, since that
  // would also bring up the hint.
  harness->stage().addChild(quick->settingsButton());
  step();
  ASSERT_TRUE(rt::writePngSurface(harness->screenshot(), (shots.path() / "buttons.png").string()));
  EXPECT_TRUE(blue(rgb(170, 60))) << "the newsletter button's panel";
  EXPECT_TRUE(paper(rgb(20, 90))) << "its envelope";
  EXPECT_TRUE(blue(rgb(1024 - 60, 60))) << "the quick-launch button's panel";
  EXPECT_TRUE(paper(rgb(1024 - 32, 12))) << "its phone screen";
  // A point in the middle of the stage shows that blue() does not simply pass everywhere.
  EXPECT_FALSE(blue(rgb(512, 300)));

  EXPECT_TRUE(RetentionManager::showEmailSignUpAd());
  step();
  ASSERT_TRUE(rt::writePngSurface(harness->screenshot(), (shots.path() / "optIn.png").string()));
  EXPECT_TRUE(dim(rgb(100, 300))) << "80 % black around the panel";
  EXPECT_TRUE(paper(rgb(512, 150))) << "the panel";
  // The sums are the panel's corner plus an inset: 40 in from its left edge and 60 up from its
  // bottom, which is the pixel 272, 410.
  EXPECT_TRUE(blue(rgb(232 + 40, 130 + 340 - 60))) << "the sign-up button";
  // The screen has to be closed before the overlays are looked at, as it covers the stage.
  harness->press(*harness->findByName("btn_noThanks"));

  struct Shown {
    std::size_t overlay;
    const char* location;
    int x, y;  // a pixel of its panel
  };
  // The indexes follow the registration above. A position of -1 means that no pixel is read and
  // the overlay only has to be on the stage.
  const Shown overlays[] = {{0, "showQuickLaunchSettingsOverlay", 580, 128}, {1, "main_menu", -1, -1}, {2, "rewardedVideoTesting", 300, 220}};
  for (const auto& o : overlays) {
    SCOPED_TRACE(o.location);
    OverlayManager::checkOverlaysWithGameLocation(o.location);
    step();
    ASSERT_TRUE(rt::writePngSurface(harness->screenshot(), (shots.path() / (std::string(o.location) + ".png")).string()));
    EXPECT_NE(OverlayManager::overlays()[o.overlay]->container()->stage(), nullptr);
    if (o.x >= 0) {
      auto [r, g, b] = rgb(o.x, o.y);
      // A dark panel: the three channels must average below 60, while the bare white stage would
      // sum to 765.
      EXPECT_LT(r + g + b, 180) << r << "," << g << "," << b;
    }
  }
  EXPECT_NE(harness->findByText("Rewarded video test"), nullptr);
}

// With quick launch off, nothing takes the hint's action, so it ends in the action manager's
// "Unhandled" line and does not reach the SDK.
TEST_F(ReEngagementTest, WithoutQuickLaunchTheHintsActionIsUnhandled) {
  settings("");
  QuickLaunchManager::make();
  ui::ActionManager::doAction("showQuickLaunchSettings");
  EXPECT_EQ(countLogged("Unhandled action:showQuickLaunchSettings"), 1u);
  EXPECT_TRUE(callsTo(rt::sdk::kQuickLaunch).empty());
}

TEST_F(ReEngagementTest, AMissingSdkThrowsToTheHostsGuard) {
  sim::DeviceProfile bare;
  // An empty set means a device with no extension at all, unlike the default profile used by the
  // fixture.
  bare.extensions = std::set<std::string>{};
  sim::installSimulatedDevice(bare);
  settings(setting("qui", "true") + kPush);
  // Both settings are complete, so make() does not stop early as inactive but fails on the absent
  // SDK. The exception is passed on, so a caller of make() has to be ready for it.
  EXPECT_ANY_THROW(QuickLaunchManager::make());
  EXPECT_ANY_THROW(EasyPushNotificationManager::make());
}

// Four reasons share two log lines: an incomplete setting is told apart from a device that says
// no, but unsupported and switched off read the same. In each case the line comes once, later
// events have no effect and init is not called.
TEST_F(ReEngagementTest, PushStaysOffWithOneLineWithoutItsSettingOrTheDevicesPush) {
  struct Case {
    const char* what;
    std::string settings;
    const char* script;  // the call answered false, if any
    const char* line;
  };
  const Case cases[] = {
      {"no setting", "", nullptr, "Push is off: the setting psh names no app and sender."},
      {"no sender", setting("psh", "app,d7c1a5e9-4f2b-47ad-9c3e-6ab5fd01c2e8"), nullptr, "Push is off: the setting psh names no app and sender."},
      {"unsupported", kPush, "isSupported", "Push is not supported or is turned off..."},
      {"switched off", kPush, "areNotificationsAvailable", "Push is not supported or is turned off..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Scripted answers are cleared first, so a false from isSupported cannot decide the case about
    // areNotificationsAvailable.
    sim::clearScriptedCalls();
    sim::clearJournal();
    logged.clear();
    if (c.script) sim::scriptCall(rt::sdk::kPush, c.script, sim::ScriptedAnswer::answer(false));
    settings(c.settings);
    auto push = EasyPushNotificationManager::make();
    EXPECT_FALSE(push->active());
    EXPECT_EQ(countLogged(c.line), 1u);
    // The event carries a link, so a listener that was attached in spite of push being off would
    // give itself away by opening it.
    pushEvent(rt::sdk::kResumedFromNotification, R"({"custom": {"link": "https://example.com/x"}})");
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(countLogged("onResumeNotification"), 0u);
    // Asking the device about push is allowed here. The line for init would go on with its
    // arguments, so its beginning is compared.
    for (const auto& call : callsTo(rt::sdk::kPush)) EXPECT_FALSE(call.starts_with("init")) << call;
  }
}

TEST_F(ReEngagementTest, PushRegistersAndLogsItsEventsWithoutTheToken) {
  settings(kPush);
  mw::MVGameWrapper::ctx = mw::AppContext::choose(std::string("googleplay")).context;
  auto push = EasyPushNotificationManager::make();
  EXPECT_TRUE(push->active());
  // The order matters: both questions to the device come before init, which receives app and
  // sender from the setting.
  EXPECT_EQ(callsTo(rt::sdk::kPush), (std::vector<std::string>{"isSupported", "areNotificationsAvailable",
                                                               "init d7c1a5e9-4f2b-47ad-9c3e-6ab5fd01c2e8 512038264150 true"}));
  // Delivers the events that init set off, the registration of the token among them.
  rt::runFramePhase(rt::FramePhase::Native);
  EXPECT_EQ(countLogged("token was registered"), 1u);
  // The log may say that there is a token but must not contain it.
  EXPECT_FALSE(loggedContaining("sim-push-token-0001"));
  pushEvent(rt::sdk::kRegistrationFailed, R"({"errorId": 7, "message": "SERVICE_NOT_AVAILABLE"})");
  EXPECT_EQ(countLogged("reg failed: 7=SERVICE_NOT_AVAILABLE"), 1u);
  pushEvent(rt::sdk::kForegroundNotification, R"({"payload": "raw text", "badge": 3, "title": "Come back"})");
  // Payload, badge and title are joined by commas in this order, whatever their order in the JSON.
  EXPECT_EQ(countLogged("onForegroundNotificationm, payload=raw text,3,Come back"), 1u);
  EXPECT_EQ(countLogged("raw:foregroundNotification"), 1u);
  EXPECT_TRUE(opened.empty()) << "nothing shows while in front";
}

// A resume passes its link to the URL handler, which sends a request of its own and hands the link
// on unchanged. The recording opener takes any scheme, so market links and links without protocol
// arrive too.
TEST_F(ReEngagementTest, AResumeOpensItsLinkThroughTheStoresHandlerADismissalDoesNot) {
  settings(kPush);
  mw::MVGameWrapper::ctx = mw::AppContext::choose(std::string("googleplay")).context;
  EasyPushNotificationManager::make();
  struct Case {
    const char* link;
    const char* opened;
  };
  const Case cases[] = {
      {"https://example.com/x", "https://example.com/x"},
      {"market://details?id=com.morvane.other", "market://details?id=com.morvane.other"},
      {"example.com/x", "example.com/x"},  // a rest without protocol
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    // Links and requests start empty in each case, but the log is left to grow, which is why the
    // counts after the loop are 3.
    opened.clear();
    requests.clear();
    // One level serves both events, so a different outcome can only come from the event code. The
    // link is pasted into the JSON as it is and must not contain a quote or a backslash.
    std::string level = std::string(R"({"payload": "p", "badge": 1, "title": "t", "custom": {"campaign": "spring", "link": ")") +
                        c.link + "\"}}";
    // The dismissal goes first: after the resume, the list would hold a link and the check for
    // emptiness would say nothing.
    pushEvent(rt::sdk::kAlertDismissed, level);
    EXPECT_TRUE(opened.empty()) << "a dismissal opens nothing";
    pushEvent(rt::sdk::kResumedFromNotification, level);
    EXPECT_EQ(opened, std::vector<std::string>{c.opened});
    EXPECT_TRUE(requested("stat=6")) << "the handler records the link";
  }
  EXPECT_EQ(countLogged("Alert dismissed, payload=p,1,t"), 3u);
  EXPECT_EQ(countLogged("onResumeNotification, payload=p,1,t"), 3u);
  EXPECT_EQ(countLogged("campaign: spring"), 3u);
  opened.clear();
  pushEvent(rt::sdk::kResumedFromNotification, R"({"payload": "p", "custom": {"campaign": "spring"}})");
  EXPECT_TRUE(opened.empty()) << "no link: log lines only";
}

TEST_F(ReEngagementTest, PushLinksOfOtherSchemesAreRefusedByTheOpener) {
  // Takes the recording opener out again, so that the default one and its rules on schemes are at
  // work.
  mw::urlHandlers::setSystemLinkOpener(nullptr);
  settings(kPush);
  mw::MVGameWrapper::ctx = mw::AppContext::choose(std::string("googleplay")).context;
  EasyPushNotificationManager::make();
  // A link without protocol is refused here, although the handler passed the same text on in the
  // test with the recording opener. The decision thus lies with the opener, not the handler.
  for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "example.com/x"}) {
    SCOPED_TRACE(link);
    pushEvent(rt::sdk::kResumedFromNotification, std::string(R"({"custom": {"link": ")") + link + "\"}}");
    EXPECT_EQ(countLogged(std::string("navigateToURL refused: ") + link), 1u);
  }
  // The counterpart to the refusals: an https link gets through the same opener.
  pushEvent(rt::sdk::kResumedFromNotification, R"({"custom": {"link": "https://example.com/ok"}})");
  EXPECT_EQ(countLogged("open https://example.com/ok"), 1u);
}

}  // namespace
}  // namespace morvane::playerservices
