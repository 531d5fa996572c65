/*
 * Checks the simulated device as a program sees it: extension contexts answer from the installed
 * profile, calls and log lines are journaled, and notifications and the rate prompt report through
 * status events. The fixture installs the packaged profile on a virtual clock at 30 frames per
 * second; tests that need other settings install another profile over it and create their contexts
 * afterwards. Status events are observed by running the Native frame phase, by hand or through
 * frameOfFirstStatus(). The last test uses no fixture and covers only the reading of a profile
 * file.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "rt/core/DeviceInfo.h"
#include "rt/core/RuntimeOptions.h"
#include "rt/native/ExtensionContext.h"
#include "rt/log/Log.h"
#include "rt/native/PlatformExtensions.h"
#include "rt/native/ServiceExtensions.h"
#include "rt/native/StatusEvent.h"
#include "rt/time/Clock.h"
#include "rt/store/TempDirectory.h"
#include "rt/time/FramePump.h"
#include "rt/value/Error.h"
#include "sim/SimulatedDevice.h"

namespace sim {
namespace {

class SimulatedDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Clock::setMode(rt::Clock::Mode::Virtual);
    rt::Clock::setFrameRate(30);
    rt::Clock::reset();
    installSimulatedDeviceFromOptions();  // the packaged app/sim.json
  }
  void TearDown() override { uninstallSimulatedDevice(); }
  // Frames until the status list has an entry (at most `limit`), and the frame it came in.
  std::int64_t frameOfFirstStatus(std::vector<std::string>& statuses, int limit) {
    // The list is tested before each frame, so one that already has an entry runs no frame and
    // yields the current frame number. Callers clear it before waiting for a new status.
    for (int i = 0; i < limit && statuses.empty(); ++i) {
      rt::Clock::beginFrame();
      rt::runFramePhase(rt::FramePhase::Native);
    }
    // -1 means that the limit ran out with no status.
    return statuses.empty() ? -1 : rt::Clock::frame();
  }
  static std::shared_ptr<rt::ExtensionContext> listen(const std::shared_ptr<rt::ExtensionContext>& c,
                                                      std::vector<std::string>& statuses) {
    // The listener keeps a reference to the caller's list, so the list must outlive the context;
    // the tests declare it first for that reason.
    c->addEventListener(rt::StatusEvent::STATUS, [&statuses](rt::Event& e) {
      auto& s = static_cast<rt::StatusEvent&>(e);
      statuses.push_back(s.code() + " " + s.level());
    });
    return c;
  }
};

TEST_F(SimulatedDeviceTest, TheMakersExtensionsAnswerFromTheProfile) {
  auto parvi = rt::ExtensionContext::create("com.pellix.parvi", "PARVIExtension");
  EXPECT_EQ(parvi->call("getPARVI"), rt::Value("SIM-7F3A-19C2-0001"));
  auto tools = rt::ExtensionContext::create("com.tovrek.wrappertools", "WrapperTools");
  // One package per line, with a tab between id and name and a newline after the last line too.
  EXPECT_EQ(tools->call("getInstalledPackages"),
            rt::Value("com.morvane.skyrend\tSkyrend\ncom.android.vending\tPlay Store\n"));
  EXPECT_EQ(tools->call("getAndroidID"), rt::Value("5a1d0c2e9b7f4e31"));
  auto referral = rt::ExtensionContext::create("com.pellix.extensions.referral", "SampleExtension");
  EXPECT_EQ(referral->call("getReferralTag"), rt::Value("organic"));
  auto pairs = referral->call("getReferral");
  // The pairs come as one flat list, name then value, so entry 0 names what entry 1 holds. The
  // ASSERT stops the test before a value that is no list gets indexed.
  ASSERT_TRUE(pairs.isList());
  EXPECT_EQ(pairs.at(0), rt::Value("raw_referrer"));
  EXPECT_EQ(pairs.at(1), rt::Value("utm_source=sim&utm_medium=organic"));
  // A known extension with an unknown context type gives null, whereas an extension missing from
  // the device throws, as WhatTheProfileLeavesOutIsMissing shows.
  EXPECT_EQ(rt::ExtensionContext::create("com.pellix.parvi", "Other"), nullptr);
  // Installing a profile also fills the runtime's shared device info, not only the extensions'
  // answers.
  EXPECT_FALSE(rt::deviceInfo().hasAccelerometer);
  EXPECT_EQ(rt::deviceInfo().fullScreenWidth, 1920);
}

TEST_F(SimulatedDeviceTest, DeviceLogAndRecordedStoreCalls) {
  auto tools = rt::ExtensionContext::create("com.tovrek.wrappertools", "WrapperTools");
  tools->call("logDebug", "MVGameWrapper", "Fully Initialized.");
  tools->call("launchNabiStore", "app-42");
  auto os = rt::ExtensionContext::create("com.morvane.android", "OSExtension");
  os->call("launchViewIntent", "appplace://details?id=x");
  os->call("makeToast", "hello");
  // A call that writes no line of its own is logged by name and arguments.
  EXPECT_EQ(deviceLog(), (std::vector<std::string>{"D/MVGameWrapper: Fully Initialized.",
                                                   "I/com.tovrek.wrappertools: launchNabiStore app-42",
                                                   "I/com.morvane.android: launchViewIntent appplace://details?id=x",
                                                   "T/toast: hello"}));
  // The journal holds each call with its extension, name and arguments, in call order across
  // contexts. The size is asserted first because the entries are then indexed.
  ASSERT_EQ(nativeCalls().size(), 4u);
  EXPECT_EQ(nativeCalls()[1].name, "launchNabiStore");
  EXPECT_EQ(nativeCalls()[1].args.at(0), rt::Value("app-42"));
  EXPECT_EQ(nativeCalls()[2].extensionId, "com.morvane.android");
  // Comes after the count above, so this failing call cannot disturb it.
  EXPECT_THROW(tools->call("noSuchCall"), rt::ArgumentError);
}

TEST_F(SimulatedDeviceTest, DeviceLogLinesReachTheRuntimeLogWithTheirTag) {
  std::vector<std::string> lines;
  int sink = rt::addLogSink([&lines](std::string_view line) { lines.emplace_back(line); });
  auto tools = rt::ExtensionContext::create("com.tovrek.wrappertools", "WrapperTools");
  tools->call("logDebug", "MVGameWrapper", "delayedStartup");
  // The sink writes into a local list, so it is removed before that list goes out of scope.
  rt::removeLogSink(sink);
  // The runtime log shows the tag but not the level: the device log would hold this line as
  // "D/MVGameWrapper: delayedStartup".
  EXPECT_EQ(lines, (std::vector<std::string>{"[device] MVGameWrapper: delayedStartup"}));
}

TEST_F(SimulatedDeviceTest, ScriptedCallsAnswerOrThrowInsteadOfTheSide) {
  struct Case {
    const char* what;
    nlohmann::json script;
    std::optional<rt::Value> answer;  // none: it throws
  };
  const Case cases[] = {
      {"a text", {{"value", "DEV-1"}}, rt::Value("DEV-1")},
      {"a value that is not text", {{"value", 5}}, rt::Value(5)},
      {"an error", {{"throw", "no device id"}}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Replaces the packaged profile with one that sets nothing but the script, so the other
    // answers below are the built-in defaults.
    installSimulatedDevice(DeviceProfile::fromJson({{"scripted", {{"com.pellix.parvi", {{"getPARVI", c.script}}}}}}));
    auto parvi = rt::ExtensionContext::create("com.pellix.parvi", "PARVIExtension");
    if (c.answer) {
      EXPECT_EQ(parvi->call("getPARVI"), *c.answer);
    } else {
      EXPECT_THROW(parvi->call("getPARVI"), rt::Error);
    }
    // Unscripted calls still answer from the profile; a script set from code wins until cleared.
    EXPECT_EQ(parvi->call("getPackageName"), rt::Value("com.morvane.skyrend"));
    scriptCall("com.pellix.parvi", "getPackageName", ScriptedAnswer::answer(rt::Value(false)));
    EXPECT_EQ(parvi->call("getPackageName"), rt::Value(false));
    // This drops the profile's scripts as well as those set from code, so getPARVI falls back to
    // the default id "SIM-0000-0000" rather than to the script or the packaged profile's id.
    clearScriptedCalls();
    EXPECT_EQ(parvi->call("getPARVI"), rt::Value("SIM-0000-0000"));
  }
}

TEST_F(SimulatedDeviceTest, AnalyticsAndSharingSidesLogWhatTheyWereGiven) {
  auto analytics = rt::ExtensionContext::create(rt::services::kGoogleAnalytics, rt::services::kContextType);
  EXPECT_EQ(analytics->call("isSupported"), rt::Value(true));
  rt::Value tracker = analytics->call("getTracker", "UA-1");
  // Trackers are kept per id: asking for UA-1 again gives the same tracker and logs only the plain
  // call, while UA-2 gets a new one, tracker-2.
  EXPECT_EQ(analytics->call("getTracker", "UA-1"), tracker);
  EXPECT_NE(analytics->call("getTracker", "UA-2"), tracker);
  analytics->call("trackView", tracker, "GameLaunch");
  auto flurry = rt::ExtensionContext::create(rt::services::kFlurry, rt::services::kContextType);
  flurry->call("startSession", "secret-key");
  flurry->call("logEvent", "GameQuit");
  flurry->call("logEvent", "level", rt::Value(rt::makeRecord({{"n", rt::Value("3")}})));
  flurry->call("endSession");
  auto sharing = rt::ExtensionContext::create(rt::services::kSharing, rt::services::kContextType);
  sharing->call("shareImage", "/docs/image_for_share.jpg", "Title", "Text");
  // The whole log is compared, so this also shows that the key given to startSession is not
  // written to it.
  EXPECT_EQ(deviceLog(), (std::vector<std::string>{
                             "I/skyrend.services.googleanalytics: isSupported", "I/GoogleAnalytics: tracker tracker-1 for UA-1",
                             "I/skyrend.services.googleanalytics: getTracker UA-1", "I/GoogleAnalytics: tracker tracker-2 for UA-2",
                             "I/GoogleAnalytics: screen view GameLaunch on tracker-1", "I/Flurry: session started",
                             "I/Flurry: event GameQuit", "I/Flurry: event level {\"n\":\"3\"}", "I/Flurry: session ended",
                             "I/Sharing: picture /docs/image_for_share.jpg Title: Text"}));
}

TEST_F(SimulatedDeviceTest, ALongRunMirroringItsLogKeepsBothJournalsBounded) {
  auto tools = rt::ExtensionContext::create("com.tovrek.wrappertools", "WrapperTools");
  for (int i = 0; i < 20000; ++i) tools->call("logDebug", "MVGameWrapper", "line " + std::to_string(i));
  // Both journals drop their oldest entries: of 20000 lines at most 5000 remain, and the newest is
  // still at the back.
  EXPECT_LE(deviceLog().size(), 5000u);
  EXPECT_LE(nativeCalls().size(), 5000u);
  EXPECT_EQ(deviceLog().back(), "D/MVGameWrapper: line 19999");
  EXPECT_EQ(nativeCalls().back().args.at(1), rt::Value("line 19999"));
}

TEST_F(SimulatedDeviceTest, WhatTheProfileLeavesOutIsMissing) {
  // The packaged profile has no audio enhancement: the component is missing, so creating it fails.
  EXPECT_THROW(rt::ExtensionContext::create(rt::platform::kAudioEnhancement, rt::platform::kContextType), rt::ArgumentError);
  // The extensions list decides here: it names only one extension, so audio enhancement is missing
  // although its own flag is true.
  DeviceProfile bare = DeviceProfile::fromJson({{"extensions", {"com.pellix.parvi"}}, {"accelerometer", true},
                                                {"audioEnhancement", true}});
  installSimulatedDevice(bare);
  EXPECT_NO_THROW(rt::ExtensionContext::create("com.pellix.parvi", "PARVIExtension"));
  EXPECT_THROW(rt::ExtensionContext::create("com.tovrek.wrappertools", "WrapperTools"), rt::ArgumentError);
  EXPECT_THROW(rt::ExtensionContext::create(rt::platform::kAudioEnhancement, rt::platform::kContextType), rt::ArgumentError);
  EXPECT_TRUE(rt::deviceInfo().hasAccelerometer);
  // Without an extensions list the flag alone is enough to make the component present.
  installSimulatedDevice(DeviceProfile::fromJson({{"audioEnhancement", true}}));
  auto audio = rt::ExtensionContext::create(rt::platform::kAudioEnhancement, rt::platform::kContextType);
  EXPECT_EQ(audio->call("isSupported"), rt::Value(true));
  // The device info is shared with code outside this test, so the flag set by the bare profile is
  // put back to false.
  rt::deviceInfo().hasAccelerometer = false;
}

TEST_F(SimulatedDeviceTest, ALocalNotificationArrivesWhenDueAndCanResumeTheProgram) {
  std::vector<std::string> statuses;
  auto notes = listen(rt::ExtensionContext::create(rt::platform::kLocalNotifications, rt::platform::kContextType), statuses);
  EXPECT_EQ(notes->call("isSupported"), rt::Value(true));
  notes->call("schedule", 100, 1.0, "Come back!", "Hey", "Play now", R"({"coins":50})");
  // One second is 30 frames at this rate, and delivery adds one more, hence 31.
  EXPECT_EQ(frameOfFirstStatus(statuses, 100), 31);  // the first frame at or past one second (1 frame of delivery)
  // The status reads as code, space, JSON. Only the first space separates them, since the JSON has
  // spaces of its own, as in "Come back!".
  auto detail = nlohmann::json::parse(statuses.at(0).substr(statuses[0].find(' ') + 1));
  // rfind with position 0 looks only at the start of the text, so a result of 0 means that the
  // status begins with this code.
  EXPECT_EQ(statuses[0].rfind(rt::platform::kNotificationReceived, 0), 0u);
  EXPECT_EQ(detail["title"], "Come back!");
  // The data went in as a text and comes back as a nested object inside the detail.
  EXPECT_EQ(detail["data"]["coins"], 50);
  statuses.clear();
  EXPECT_TRUE(resumeFromNotification(100));
  // A notification can resume the program only once; the second try with the same id is refused.
  EXPECT_FALSE(resumeFromNotification(100));
  rt::runFramePhase(rt::FramePhase::Native);
  // Exactly one status, so the refused second try sent none.
  ASSERT_EQ(statuses.size(), 1u);
  EXPECT_EQ(statuses[0].rfind(rt::platform::kNotificationResumed, 0), 0u);
}

TEST_F(SimulatedDeviceTest, ANotificationsContextDisposedByItsOwnStatusListenerStopsAtOnce) {
  auto notes = rt::ExtensionContext::create(rt::platform::kLocalNotifications, rt::platform::kContextType);
  int statuses = 0;
  notes->addEventListener(rt::StatusEvent::STATUS, [&](rt::Event&) {
    ++statuses;
    // Disposes the context from inside its own event dispatch, the case in which later deliveries
    // could still reach the listener.
    notes->dispose();
  });
  notes->call("schedule", 1, 0.0, "Come back!", "Hey");
  // Runs frames beyond the first delivery, so that a repeated status would show up in the count.
  for (int frame = 0; frame < 3; ++frame) {
    rt::Clock::beginFrame();
    rt::runFramePhase(rt::FramePhase::Native);
  }
  EXPECT_EQ(statuses, 1);
  // After disposal the id can no longer be resumed, although its notification was delivered.
  EXPECT_FALSE(resumeFromNotification(1));
}

TEST_F(SimulatedDeviceTest, TheRatePromptShowsOnceItsEventsAreCounted) {
  std::vector<std::string> statuses;
  auto rate = listen(rt::ExtensionContext::create(rt::platform::kRatePrompt, rt::platform::kContextType), statuses);
  rate->call("setup", rt::Args{"", "Rate This Game", "msg", "Rate Now", "Not Now", "Don't ask again", 0, 3, 0, 1});
  for (int i = 0; i < 4; ++i) rate->call("incrementEventCount");
  rt::runFramePhase(rt::FramePhase::Native);
  // Four events are counted before the Native phase runs, yet the prompt is reported once, and
  // with 3 rather than 4.
  EXPECT_EQ(statuses, (std::vector<std::string>{std::string(rt::platform::kRatePromptShown) + " 3"}));
}

TEST(DeviceProfileFile, AMissingMalformedOrUnreadableFileGivesTheDefaults) {
  rt::test::TempDirectory dir;
  auto path = (dir.path() / "bad-sim.json").string();
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // the profile is loaded.
  std::ofstream(path) << "{ not json";
  ASSERT_EQ(::mkfifo((dir.path() / "sim.fifo").c_str(), 0644), 0);
  // A FIFO without a writer and an endless device must neither block nor be read for ever.
  for (const std::string& bad : {path, std::string("/nonexistent/sim.json"), dir.path().string(),
                                 (dir.path() / "sim.fifo").string(), std::string("/dev/zero")}) {
    SCOPED_TRACE(bad);
    // Loading must not throw for any of these paths; the two fields below are compared with those
    // of a fresh profile.
    DeviceProfile profile = DeviceProfile::load(bad);
    EXPECT_EQ(profile.deviceId, DeviceProfile().deviceId);
    EXPECT_EQ(profile.packageName, DeviceProfile().packageName);
  }
}

}  // namespace
}  // namespace sim
