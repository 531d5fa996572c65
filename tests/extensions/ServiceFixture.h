#pragma once
// A test of the player services: the headless runtime in-process, storage in a fresh folder,
// the stand-in server in-process as the maker's servers, a simulated device, and the services
// forgetting their contexts and stores between tests.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "android/AndroidOS.h"
#include "extensions/DeviceSharedObject.h"
#include "extensions/PARVI.h"
#include "extensions/ReferralExtension.h"
#include "extensions/WrapperTools.h"
#include "maker-server/MakerServer.h"
#include "mvnotifyservice/MVNotifyExtension.h"
#include "rt/app/Harness.h"
#include "rt/core/RuntimeOptions.h"
#include "rt/store/StorageFixture.h"
#include "sim/SimulatedDevice.h"

namespace morvane::test {

inline void forgetExtensions() {
  extensions::DeviceSharedObject::reset();
  extensions::PARVI::reset();
  extensions::ReferralExtension::reset();
  extensions::WrapperTools::reset();
  android::AndroidOS::reset();
  mvnotifyservice::MVNotifyExtension::reset();
}

class ServiceFixture : public rt::test::StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    forgetExtensions();
    server.start();
    serverUrl_ = rt::runtimeOptions().serverUrl;
    rt::runtimeOptions().serverUrl = server.baseUrl();
    harness = std::make_unique<rt::Harness>();
    sim::installSimulatedDevice(sim::DeviceProfile{});
  }
  void TearDown() override {
    forgetExtensions();
    sim::uninstallSimulatedDevice();
    harness.reset();
    rt::runtimeOptions().serverUrl = serverUrl_;
    server.stop();
    StorageFixture::TearDown();
  }
  // A device offering only these extensions (none: a bare desktop).
  void offerOnly(std::set<std::string> extensionIds) {
    sim::DeviceProfile profile;
    profile.extensions = std::move(extensionIds);
    sim::installSimulatedDevice(profile);
    forgetExtensions();
  }
  void step(int frames = 1) { harness->step(frames); }
  // Steps frames until the condition holds (replies come in real time).
  bool stepUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 2000 && !done(); ++i) {
      step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  }
  // Frames and real time for replies already due to arrive.
  void settle(int frames = 20) {
    for (int i = 0; i < frames; ++i) {
      step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  std::size_t countLogged(std::string_view part) const {
    std::size_t n = 0;
    for (const auto& line : logged) n += line.find(part) != std::string::npos;
    return n;
  }
  std::size_t requestsTo(const std::string& method, const std::string& path) const {
    std::size_t n = 0;
    for (const auto& r : server.requests()) n += r.method == method && r.path == path;
    return n;
  }
  void reply(const std::string& table) { server.setReplies(makerserver::ReplyTable::fromJsonText(table)); }

  makerserver::MakerServer server;
  std::unique_ptr<rt::Harness> harness;

 private:
  std::string serverUrl_;
};

}  // namespace morvane::test
