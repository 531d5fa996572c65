/*
 * Checks which calls tracking and sharing make to the analytics and sharing extensions, as
 * recorded in the journal of a simulated device. Settings are loaded before the tracking manager
 * exists, because it sets up its services when it is made; events then go out through static
 * calls. Sharing writes its picture to a file, so the fixture moves the documents folder into a
 * temporary directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/HostFixture.h"
#include "mvgamewrapper/tracking/SharingManager.h"
#include "mvgamewrapper/tracking/TrackingManager.h"
#include "rt/display/BitmapData.h"
#include "rt/image/ImageCodec.h"
#include "rt/native/ServiceExtensions.h"
#include "rt/store/TempDirectory.h"
#include "sim/SimulatedDevice.h"

namespace mw = morvane::mvgamewrapper;
using mw::tracking::SharingManager;
using mw::tracking::TrackingManager;
using morvane::test::setting;

namespace {

class TrackingTest : public morvane::test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    sim::installSimulatedDevice(sim::DeviceProfile{});
    // The runtime options are global, so the old folder is kept for TearDown to put back. The
    // fixture only sets the new path and does not create the folder.
    documents_ = rt::runtimeOptions().documentsDir;
    rt::runtimeOptions().documentsDir = (docs_.path() / "Documents").string();
  }
  void TearDown() override {
    rt::runtimeOptions().documentsDir = documents_;
    HostFixture::TearDown();
    sim::uninstallSimulatedDevice();
  }
  void settings(const std::string& s) { mw::ALSettings::loadXML(morvane::test::descriptorWith(s)); }
  // The calls that reached an analytics or sharing side, as "name arg arg".
  std::vector<std::string> serviceCalls() const {
    std::vector<std::string> calls;
    for (const auto& call : sim::nativeCalls()) {
      // Leaves out calls to extensions that are not under this prefix.
      if (!call.extensionId.starts_with("skyrend.services.")) continue;
      std::string line = call.name;
      for (const auto& a : call.args) {
        line += ' ';
        // Records are written as JSON, so the parameters of an event can be compared too, as in
        // {"n":"3"}.
        line += a.isRecord() ? a.stringifyJson() : a.toString();
      }
      calls.push_back(line);
    }
    return calls;
  }
  rt::test::TempDirectory docs_;
  std::string documents_;
};

// Google Analytics receives an event as a view, without its parameters; Flurry receives it by
// logEvent, with them. Only Flurry has its session ended.
TEST_F(TrackingTest, EventsReachTheServicesTheSettingsSwitchOn) {
  struct Case {
    const char* what;
    std::string settings;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"neither", "", {}},
      {"Google Analytics", setting("ana", "UA-7"),
       {"isSupported", "getTracker UA-7", "trackView tracker-1 GameLaunch", "trackView tracker-1 GameQuit",
        "trackView tracker-1 level"}},
      {"Flurry", setting("flr", "KEY-1"),
       {"startSession KEY-1", "logEvent GameQuit", R"(logEvent level {"n":"3"})", "logEvent bare", "endSession"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops the manager of the previous case, which was set up from other settings.
    TrackingManager::reset();
    sim::clearJournal();
    logged.clear();
    settings(c.settings);
    // Made and dropped on the spot: the events below go through static calls and need no object
    // here.
    TrackingManager();
    TrackingManager::trackCustomEvent("GameQuit");
    TrackingManager::trackCustomEventWithParams("level", rt::Value(rt::makeRecord({{"n", rt::Value("3")}})));
    // Null parameters have to give a logEvent with the name alone. Only the Flurry case lists that
    // call, so the event is sent only there.
    if (c.settings.find("flr") != std::string::npos) TrackingManager::trackCustomEventWithParams("bare", rt::Value());
    TrackingManager::endSession();
    EXPECT_EQ(serviceCalls(), c.calls);
    EXPECT_EQ(countLogged("[host] TrackingManager: GameQuit"), 1u);
    EXPECT_EQ(countLogged("[host] TrackingManager:: trackCustomEventWithParams - level"), 1u);
    EXPECT_EQ(countLogged("KEY-1"), 0u) << "the Flurry key is never logged";
  }
}

TEST_F(TrackingTest, AFailingFlurryIsLoggedAndAnEarlyEventMakesTheManager) {
  settings(setting("flr", "KEY-1") + setting("ana", "UA-7"));
  // Scripted before the first event, because that event makes the manager and so starts the
  // session.
  sim::scriptCall(rt::services::kFlurry, "startSession", sim::ScriptedAnswer::failure("bad key"));
  // No manager yet: the first event makes it, with the same checks.
  TrackingManager::trackCustomEvent("GameDeactivate");
  EXPECT_EQ(countLogged("Problem setting up flurry."), 1u);
  EXPECT_FALSE(TrackingManager::getInstance().flurryInUse());
  EXPECT_TRUE(TrackingManager::getInstance().googleAnalyticsInUse());
  EXPECT_EQ(countLogged("Checking if we should create Google Analytic Tracking"), 1u);
  // startSession is in the journal although it failed, but no logEvent follows it. Analytics is
  // not affected and receives both the launch and the event.
  EXPECT_EQ(serviceCalls(), (std::vector<std::string>{"isSupported", "getTracker UA-7", "trackView tracker-1 GameLaunch",
                                                      "startSession KEY-1", "trackView tracker-1 GameDeactivate"}));
}

TEST_F(TrackingTest, APictureShareWritesAJpegOfThePictureAndLinksTheStorePage) {
  settings("");
  auto first = std::make_shared<rt::BitmapData>(64, 48, false, 0xFF0000);
  SharingManager::shareImage(rt::Value(first), "My score", "I flew well.");
  std::string path = SharingManager::sharedPicturePath();
  // JPEG is lossy, so exact colours could not be relied on here; the size is kept.
  auto decoded = rt::loadImageFile(path);
  EXPECT_EQ(decoded->width(), 64);
  EXPECT_EQ(decoded->height(), 48);
  auto second = std::make_shared<rt::BitmapData>(20, 10, false, 0x00FF00);
  SharingManager::shareImage(rt::Value(second), "Again", "More.");
  // The second share overwrites the first picture at the same path. The pictures differ in width,
  // 64 and 20, so the width tells which one the file holds.
  EXPECT_EQ(rt::loadImageFile(path)->width(), 20);
  auto calls = serviceCalls();
  ASSERT_EQ(calls.size(), 2u);
  // The second call. The caller's message is followed by a fixed sentence and the store link, in
  // which the = inside the referrer is written as %3D.
  EXPECT_EQ(calls[1], "shareImage " + path +
                          " Again More. Play for free - "
                          "https://play.google.com/store/apps/details?id=air.com.morvane.skyrend&referrer=utm_source%3DshareImage");
  EXPECT_EQ(countLogged("TrackingManager: shareImage"), 2u);
  EXPECT_EQ(countLogged("Share Complete."), 2u);
  // Not guarded: a picture that is none, or a missing extension, reaches the caller.
  EXPECT_THROW(SharingManager::shareImage(rt::Value("text"), "t", "m"), rt::Error);
  // The picture is a valid one this time, so the error comes from the extension.
  sim::scriptCall(rt::services::kSharing, "shareImage", sim::ScriptedAnswer::failure("no sharing"));
  EXPECT_THROW(SharingManager::shareImage(rt::Value(first), "t", "m"), rt::Error);
}

}  // namespace
