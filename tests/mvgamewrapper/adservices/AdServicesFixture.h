#pragma once
// Advertising tests: settings from a descriptor text, the host log captured, the maker's
// server scripted (each request is kept with its reply callback), a seeded random source, a
// fresh storage folder, the virtual clock, simulated ad SDKs from a profile, and adapters that
// record what they were asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apis/ApiTransport.h"
#include "extensions/PARVI.h"
#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/MVGameWrapper.h"
#include "mvgamewrapper/adservices/AdNetworkBase.h"
#include "rt/app/NativeApplication.h"
#include "rt/core/Random.h"
#include "rt/store/StorageFixture.h"
#include "rt/time/Clock.h"
#include "rt/time/FramePump.h"
#include "sim/SimulatedDevice.h"

namespace morvane::test {

// An adapter that records each showAd as "name@location" and then runs `onShow`.
class RecordingAdapter : public advertising::AdNetworkBase {
 public:
  RecordingAdapter(std::string name, std::vector<std::string>& asked) : asked_(asked) { networkName = std::move(name); }
  void showAd(const std::string& location) override {
    asked_.push_back(networkName + "@" + location);
    if (onShow) onShow(*this);
  }
  void receiveGameState(const std::string& state) override { asked_.push_back(networkName + " state " + state); }
  std::function<void(RecordingAdapter&)> onShow;

 private:
  std::vector<std::string>& asked_;
};

class AdServicesFixture : public rt::test::StorageFixture {
 protected:
  struct Request {
    std::string url;
    std::function<void(const apis::HttpOutcome&)> done;
  };

  void SetUp() override {
    StorageFixture::SetUp();
    rt::Clock::setMode(rt::Clock::Mode::Virtual);
    rt::Clock::setFrameRate(30);
    rt::Clock::reset();
    useSettings("");
    mvgamewrapper::setHostLogSink([this](std::string_view line) { log.emplace_back(line); });
    apis::setHttpGet([this](const std::string& url, auto done) { requests.push_back({url, std::move(done)}); });
    rt::random().seed(7);
    mvgamewrapper::MVGameWrapper::ctx = mvgamewrapper::AppContext::choose("googleplay").context;
    mvgamewrapper::MVGameWrapper::ORIENTATION = "landscape";
  }
  void TearDown() override {
    sim::uninstallSimulatedDevice();
    // A device identifier asked without a device is remembered as missing; the next test asks anew.
    extensions::PARVI::reset();
    rt::NativeApplication::nativeApplication().clearExitRequest();
    apis::setHttpGet(nullptr);
    mvgamewrapper::setHostLogSink(nullptr);
    mvgamewrapper::MVGameWrapper::ctx.reset();
    StorageFixture::TearDown();
  }
  // The simulated device with these ad networks ("adNetworks" of the device description).
  static void device(const nlohmann::json& adNetworks, std::optional<std::string> advertisingId = "ad-id-1") {
    sim::DeviceProfile profile;
    profile.ads = sim::ads::AdsProfile::fromJson(adNetworks);
    profile.advertisingId = std::move(advertisingId);
    sim::installSimulatedDevice(profile);
  }
  static void runMs(double ms) {
    for (double t = 0; t < ms; t += 1000.0 / 30) {
      rt::Clock::beginFrame();
      rt::runFramePhase(rt::FramePhase::Timers);
      rt::runFramePhase(rt::FramePhase::Native);
    }
  }
  // The journal's calls of one SDK by name, in order.
  static std::vector<rt::Args> callsOf(const std::string& network, const std::string& name) {
    return extensionCalls("skyrend.adsdk." + network, name);
  }
  static std::vector<rt::Args> extensionCalls(const std::string& extensionId, const std::string& name) {
    std::vector<rt::Args> calls;
    for (const auto& c : sim::nativeCalls())
      if (c.extensionId == extensionId && c.name == name) calls.push_back(c.args);
    return calls;
  }
  static void useSettings(const std::string& settings) {
    mvgamewrapper::ALSettings::loadXML(
        "<application xmlns=\"http://ns.example.com/air/application/20.0\"><id>com.morvane.skyrend</id>"
        "<description>" + settings + "</description></application>");
  }
  static std::string setting(const std::string& key, const std::string& value) {
    return "<text xml:lang=\"" + key + "\">" + value + "</text>";
  }
  // Answers the first request whose address holds `path`.
  void reply(const std::string& path, const std::string& body, bool ok = true) {
    for (auto& r : requests) {
      if (r.url.find(path) != std::string::npos && r.done) {
        auto done = std::exchange(r.done, nullptr);
        done({ok, ok ? body : "", ok ? "" : "Error #2032"});
        return;
      }
    }
    ADD_FAILURE() << "no request for " << path;
  }
  long logCount(const std::string& line) const { return std::count(log.begin(), log.end(), line); }
  bool loggedStart(const std::string& start) const {
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
  }
  std::shared_ptr<RecordingAdapter> adapter(const std::string& name) {
    return std::make_shared<RecordingAdapter>(name, asked);
  }

  std::vector<std::string> log;
  std::vector<Request> requests;
  std::vector<std::string> asked;
};

}  // namespace morvane::test
