// FuseBox waits for its session before it asks for adverts, and calls the backup chain at most
// once per request although both its answer and its status report may say "none".
#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/adservices/InterstitialAdapters.h"
#include "mvgamewrapper/adservices/SdkAdapter.h"

namespace morvane::advertising {
namespace {

using mvgamewrapper::textDebug;

// Two flags steer the adapter: isReady_ lets showAd reach the SDK, and adRequested_ records that a
// request may still be handed to the backup chain.
class FuseBox : public SdkAdapter {
 public:
  FuseBox() : SdkAdapter("fusebox") {}
  void start() override {
    // A missing setting gives an empty key, and the session is still asked for with it.
    std::string key = mvgamewrapper::ALSettings::getSetting("fus").value_or("");
    sdk = std::make_unique<AdSdk>(networkName);
    textDebug("Fusebox created with key:" + key);
    sdk->callOrThrow("startSession", {key});
    listen();
  }
  void showAd(const std::string&) override {
    // This path calls the backup directly and leaves adRequested_ unset, so a later "not
    // available" report finds no request to pass on.
    if (!isReady_) {
      textDebug("Fusebox, hasn't been initialized yet. Showing backup ad.");
      backup();
      return;
    }
    // Must be set before the check: if the call fails, answer runs at once, and backupCheck would
    // find no request and show nothing.
    adRequested_ = true;
    textDebug("Fuse, showAd(), checking if one is available.");
    if (!sdk->tryCall("checkAdAvailable")) answer(false, "-1");
  }

 private:
  void answer(bool available, const std::string& error) {
    if (available && error == "0") {
      textDebug("Fusebox is availble, showing it.");
      // The base class is told a fixed location, because the location given to showAd is not kept
      // until the answer comes.
      AdNetworkBase::showAd("fuseCallBack");
      if (sdk->tryCall("showAd")) {
        presented();
      } else {
        backupCheck();
      }
    } else {
      textDebug("Fusebox is not available. Error:" + error);
      backupCheck();
    }
  }
  void backupCheck() {
    textDebug("Fusebox, check calling backup.");
    if (adRequested_) {
      // Cleared before the backup is called, so the second of two "none" reports, one through
      // answer and one through the status code, stops at the test above.
      adRequested_ = false;
      textDebug("Fusebox, calling backup ad.");
      backup();
    } else {
      textDebug("Fusebox, An ad was not requested so we don't to a backup");
    }
  }
  void onStatus(const std::string& code, const std::string& level) override {
    if (code == "answer") {
      auto bar = level.find('|');
      // The level is the availability, a bar and the error: "1|0" shows the advert, "1|5" and
      // "0|0" go to the backup. A bare "1" has no bar, counts as error "0" and is shown.
      answer(level.substr(0, bar) == "1", bar == std::string::npos ? "0" : level.substr(bar + 1));
    } else if (code == "showCompleted") {
      textDebug("Fusebox completed.");
    } else if (code == "AppConfigurationReceived") {
      textDebug("Fusebox App Configuration Received");
    } else if (code == "DidCloseInterstitial") {
      textDebug("Fusebox did close intersitial");
    } else if (code == "SessionStartReceived") {
      textDebug("Fuxebox session start. Setting isReady to true.");
      // Nothing sets this back, so one session start opens showAd for the adapter's whole life.
      isReady_ = true;
    } else if (code == "AdAvailabilityRequestError") {
      textDebug("Fusebox Ad error");
    } else if (code == "AdAvailabilityRequestAdAvialable") {
      textDebug("Fusebox Ad Available");
    } else if (code == "AdAvailabilityRequestAdNotAvialable") {
      textDebug("Fusebox not available");
      backupCheck();
    } else if (code == "LOGGING") {
      textDebug("Fusebox log:" + level);
    }
  }

  bool isReady_ = false;
  bool adRequested_ = false;
};

}  // namespace

std::shared_ptr<AdNetworkBase> FuseBoxAd() {
  auto adapter = makeAdapter<FuseBox>();
  interstitialManager().includeAdProvider(adapter);
  return adapter;
}

}  // namespace morvane::advertising
