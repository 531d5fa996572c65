#pragma once
// A host test: the headless runtime in-process, storage in a fresh folder, settings from a
// descriptor text, the maker's servers recorded instead of asked, and the host log captured.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <string>
#include <vector>

#include "android/AndroidOS.h"
#include "apis/ApiTransport.h"
#include "extensions/DeviceSharedObject.h"
#include "extensions/PARVI.h"
#include "extensions/ReferralExtension.h"
#include "extensions/WrapperTools.h"
#include "mvgamewrapper/overlays/OverlayManager.h"
#include "mvgamewrapper/retention/EasyPushNotificationManager.h"
#include "mvgamewrapper/retention/QuickLaunchManager.h"
#include "mvgamewrapper/retention/RetentionManager.h"
#include "mvgamewrapper/tracking/SharingManager.h"
#include "mvgamewrapper/tracking/TrackingManager.h"
#include "mvnotifyservice/MVNotifyExtension.h"
#include "maker-server/MakerServer.h"
#include "apis/MVGameDataAPI.h"
#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/GameConfig.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/MVGameWrapper.h"
#include "rt/app/Harness.h"
#include "rt/app/NativeApplication.h"
#include "rt/display/Stage.h"
#include "rt/log/Log.h"
#include "rt/store/StorageFixture.h"

namespace morvane::test {

inline std::string descriptorWith(const std::string& settings) {
  return "<application xmlns=\"http://ns.example.com/air/application/20.0\"><id>com.morvane.skyrend</id>"
         "<initialWindow><renderMode>direct</renderMode></initialWindow><description>" +
         settings + "</description></application>";
}
inline std::string setting(const std::string& key, const std::string& value) {
  return "<text xml:lang=\"" + key + "\">" + value + "</text>";
}

// The services keep their extension contexts and stores for the run: each test starts afresh.
inline void forgetServices() {
  extensions::DeviceSharedObject::reset();
  extensions::PARVI::reset();
  extensions::ReferralExtension::reset();
  extensions::WrapperTools::reset();
  android::AndroidOS::reset();
  mvnotifyservice::MVNotifyExtension::reset();
  mvgamewrapper::tracking::TrackingManager::reset();
  mvgamewrapper::tracking::SharingManager::reset();
  playerservices::QuickLaunchManager::reset();
  playerservices::EasyPushNotificationManager::reset();
  playerservices::RetentionManager::reset();
  playerservices::OverlayManager::reset();
}

class HostFixture : public rt::test::StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    forgetServices();
    packageWithTestGame();
    server.start();
    serverUrl_ = rt::runtimeOptions().serverUrl;
    rt::runtimeOptions().serverUrl = server.baseUrl();
    harness = std::make_unique<rt::Harness>();
    mvgamewrapper::ALSettings::loadXML(descriptorWith(""));
    mvgamewrapper::GameConfig::clear();
    mvgamewrapper::MVGameWrapper::originalScreenRect = {0, 0, 1024, 600};
    apis::MVGameDataAPI::init("com.morvane.skyrend", "device", "googleplay");
    apis::setHttpGet([this](const std::string& url, auto) { requests.push_back(url); });
  }
  void TearDown() override {
    forgetServices();
    apis::setHttpGet(nullptr);
    apis::MVGameDataAPI::reset();
    rt::NativeApplication::nativeApplication().clearExitRequest();
    harness.reset();
    rt::runtimeOptions().serverUrl = serverUrl_;
    server.stop();
    rt::runtimeOptions().appDir = packagedDir_;
    StorageFixture::TearDown();
  }
  // The packaged files, with the channel test game as `game` whatever the build packages.
  void packageWithTestGame() {
    namespace fs = std::filesystem;
    packagedDir_ = rt::runtimeOptions().appDir;
    for (const auto& entry : fs::directory_iterator(packagedDir_))
      if (entry.path().filename() != "game.so") fs::create_symlink(entry.path(), app_.path() / entry.path().filename());
    fs::create_symlink(fs::path(packagedDir_) / "channel_test_game.so", app_.path() / "game.so");
    rt::runtimeOptions().appDir = app_.path().string();
  }
  void step(int frames = 1) { harness->step(frames); }
  // Steps frames until the condition holds (replies from the network come in real time).
  bool stepUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 2000 && !done(); ++i) {
      step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  }
  // Frames of the stage's rate until `ms` of the virtual clock have passed.
  void advanceMs(double ms) { step(int(ms * harness->stage().frameRate() / 1000) + 1); }

  std::size_t countLogged(std::string_view part) const {
    std::size_t n = 0;
    for (const auto& line : logged) n += line.find(part) != std::string::npos;
    return n;
  }
  // What the overlays were asked, read back from their log lines.
  std::vector<std::string> overlayCalls() const {
    const std::pair<std::string_view, std::string_view> calls[] = {
        {"registering overlay:", "registerOverlay "}, {"Check overlay with location of:", "checkOverlaysWithGameLocation "}};
    std::vector<std::string> out;
    for (const auto& line : logged)
      for (const auto& [marker, call] : calls)
        if (auto at = line.find(marker); at != std::string::npos) out.push_back(std::string(call) + line.substr(at + marker.size()));
    return out;
  }
  // The index of the first logged line holding the text, or -1.
  long indexOfLogged(std::string_view part, std::size_t from = 0) const {
    for (std::size_t i = from; i < logged.size(); ++i)
      if (logged[i].find(part) != std::string::npos) return long(i);
    return -1;
  }
  bool requested(std::string_view part) const {
    for (const auto& r : requests)
      if (r.find(part) != std::string::npos) return true;
    return false;
  }

  // The maker's servers: the game-data and coins clients are recorded in `requests`; everything
  // else (web pages, the real transport when a test puts it back) reaches this stand-in.
  makerserver::MakerServer server;
  std::unique_ptr<rt::Harness> harness;
  std::vector<std::string> requests;

 private:
  rt::test::TempDirectory app_;
  std::string packagedDir_;
  std::string serverUrl_;
};

}  // namespace morvane::test
