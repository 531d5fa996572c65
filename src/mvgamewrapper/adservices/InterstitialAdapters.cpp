/*
 * Puts ten advert SDKs behind one adapter interface. An adapter's start creates its `sdk`, sets it
 * up and, where the adapter follows events, subscribes to them; showAd needs that `sdk`, so start
 * has to come first. The outcome is reported through presented() or backup(), either straight from
 * showAd or later from onStatus, and this is what lets the manager close a request or try another
 * network. The factories at the end build an adapter and hand it to the manager only once it has
 * been built without a throw.
 */
#include "mvgamewrapper/adservices/InterstitialAdapters.h"

#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/adservices/SdkAdapter.h"
#include "mvgamewrapper/tracking/TrackingManager.h"

namespace morvane::advertising {
namespace {

using mvgamewrapper::ALSettings;
using mvgamewrapper::textDebug;

// A missing setting becomes empty text, so start goes on and passes that to the SDK.
std::string settingOf(const char* key) { return ALSettings::getSetting(key).value_or(""); }

// Failure can come twice over: at once, when the call cannot be made, or later as an event.
class AdMob : public SdkAdapter {
 public:
  AdMob() : SdkAdapter("admob") {}
  void start() override {
    sdk = std::make_unique<AdSdk>(networkName);
    unitId_ = settingOf("adm");
    // An unsupported device skips init but does not throw, so the adapter is still registered.
    if (sdk->callOrThrow("isSupported").toBool()) {
      sdk->callOrThrow("init", {unitId_});
      textDebug("admob v4.3.0 Initialized!");
      textDebug("with id:" + unitId_);
    } else {
      textDebug("admob is not supported.");
    }
    listen();
  }
  void showAd(const std::string&) override {
    textDebug("Calling admob intersitial.");
    if (!sdk->tryCall("loadAndShowInterstitial", {unitId_, true})) backup();
  }

 private:
  void onStatus(const std::string& code, const std::string& level) override {
    if (code == "onFailedReceiveAd") {
      textDebug("ERROR receiving ad, reason: '" + level + "'");
      // Two events per failure, one for the network and one with the reason: level "x" gives
      // "adFailed-admob" and "adFailed-admob-x".
      mvgamewrapper::tracking::TrackingManager::trackCustomEvent("adFailed-" + networkName);
      mvgamewrapper::tracking::TrackingManager::trackCustomEvent("adFailed-" + networkName + "-" + level);
      backup();
    } else if (code == "onReceiveAd") {
      // Receipt alone does not close the request; that waits for the screen to be presented, so a
      // failure in between can still bring a backup.
      textDebug("Received ad.");
    } else if (code == "onPresentScreen") {
      textDebug("Screen Presented.");
      presented();
    } else if (code == "onDismissScreen") {
      textDebug("Screen Dismissed.");
    } else if (code == "onLeaveApplication") {
      textDebug("Leave Application.");
    }
  }
  std::string unitId_;
};

// Loads its advert ahead in start, so showAd can ask for readiness and give way to a backup at
// once instead of waiting for a load.
class AppSponsor : public SdkAdapter {
 public:
  AppSponsor() : SdkAdapter("appsponsor") {}
  void start() override {
    std::string zone = settingOf("aps");
    textDebug("Starting AppSponsor Instance. ZoneID:" + zone);
    sdk = std::make_unique<AdSdk>(networkName);
    sdk->callOrThrow("createInterstitial", {zone});
    textDebug("AppSponsor : Intersitial Unit Created");
    sdk->callOrThrow("load");
    textDebug("AppSponsor Preload Started");
    listen();
    textDebug("AppSponsor Events setup");
  }
  void showAd(const std::string& location) override {
    textDebug("AppSponsor trying to show an ad");
    if (sdk->ask("isReady")) {
      textDebug("AppSponsor Ad.showAd isReady");
      AdNetworkBase::showAd(location);
      if (!sdk->ask("present")) backup();
    } else {
      textDebug("AppSponsor: Its not ready.  Showing a backup.");
      backup();
    }
  }

 private:
  void onStatus(const std::string& code, const std::string&) override {
    textDebug("AppSponsor Ad status:" + code);
    // Only the advert's appearance closes the request; a true from `present` does not.
    if (code == "willAppear") presented();
  }
};

// Has no event handler and reports neither outcome, so a request given to this adapter goes no
// further down the backup chain.
class AppNext : public SdkAdapter {
 public:
  AppNext() : SdkAdapter("appnext") {}
  void start() override {
    textDebug("Starting AppNext Instance");
    sdk = std::make_unique<AdSdk>(networkName);
    sdk->callOrThrow("init", {settingOf("apn")});
    sdk->callOrThrow("setEmailOffer", {false});
  }
  void showAd(const std::string& location) override {
    AdNetworkBase::showAd(location);
    textDebug("Showing AppNext Ad");
    sdk->call("showPopup");
  }
};

// Preloads in start. A failed load is only logged when it happens; it takes effect at the next
// showAd, where the advert is not ready and a backup is asked for.
class LoopMe : public SdkAdapter {
 public:
  LoopMe() : SdkAdapter("loopme") {}
  void start() override {
    sdk = std::make_unique<AdSdk>(networkName);
    std::string key = settingOf("loo");
    textDebug("Starting LoopMe Instance with app key:" + key);
    sdk->callOrThrow("createInterstitial", {key});
    sdk->callOrThrow("load");
    listen();
  }
  void showAd(const std::string& location) override {
    if (sdk->ask("isReady")) {
      textDebug("LoopMe - ad is ready.  Showing it.");
      if (!sdk->ask("show")) backup();
      AdNetworkBase::showAd(location);
    } else {
      textDebug("LoopMe - ad is not ready.  Showing backup.");
      backup();
    }
  }

 private:
  void onStatus(const std::string& code, const std::string& level) override {
    // A trailing space marks the lines that take the level: "loadFail" with level "x" logs "LoopMe
    // - load fail x", while "hide" logs its text alone.
    static const std::map<std::string, std::string> lines = {
        {"loadSuccess", "LoopMe - load success "}, {"loadFail", "LoopMe - load fail "},
        {"show", "LoopMe - show ad "},             {"hide", "LoopMe - hide ad"},
        {"leaveApp", "LoopMe - leave app "},       {"clicked", "LoopMe - ad clicked"},
        {"exitYes", "LoopMe - exit yes "},         {"exitNo", "LoopMe - exit no"},
        {"expired", "LoopMe - ad expired"}};
    auto it = lines.find(code);
    // Codes outside the table stop here, so "show" has to stay in it for presented() to be
    // reached.
    if (it == lines.end()) return;
    textDebug(it->second.back() == ' ' ? it->second + level : it->second);
    if (code == "show") presented();
  }
};

// The one adapter here that offers a more-games page, which makes it the one getMoreGamesProvider
// can find among these. It reports neither outcome of an interstitial.
class Xplode : public SdkAdapter {
 public:
  Xplode() : SdkAdapter("xplode") {}
  void start() override {
    std::string handle = ALSettings::getSubSetting("xpl", "appHandle").value_or("");
    // Logs the handle only; the secret goes to init and stays out of the log.
    textDebug("Starting Xplode instance with appHandle:" + handle);
    sdk = std::make_unique<AdSdk>(networkName);
    // Subscribes before init, so that an "initComplete" sent during the call is not lost.
    listen();
    sdk->callOrThrow("init", {handle, ALSettings::getSubSetting("xpl", "appSecret").value_or("")});
  }
  void showAd(const std::string& location) override {
    textDebug("Xplode showAd location:" + location);
    sdk->call("presentPromotion", {"intersitial"});
  }
  bool isSupportsMoreGames() override {
    textDebug("Xplode supports more games.");
    return true;
  }
  void showMoreGames() override {
    textDebug("Xplode presents more games.");
    sdk->call("presentPromotion", {"moregames"});
  }

 private:
  void onStatus(const std::string& code, const std::string&) override {
    if (code == "initComplete") textDebug("Xplode is init complete.");
  }
};

// Reports failures only. As it never calls presented(), its request stays open for a late failure
// until another adapter is asked or a new request begins.
class AdBudiz : public SdkAdapter {
 public:
  AdBudiz() : SdkAdapter("adbudiz") {}
  void start() override {
    sdk = std::make_unique<AdSdk>(networkName);
    // Subscribed before caching starts, so events raised by the caching calls arrive too.
    listen();
    sdk->callOrThrow("cacheAds");
    // The publisher key follows the application id, whatever `adb` holds.
    std::string key = "air." + ALSettings::applicationId();
    sdk->callOrThrow("setPublisherKey", {key});
    textDebug("Creating Adbuddiz Manager with key:" + key);
  }
  void showAd(const std::string& location) override {
    AdNetworkBase::showAd(location);
    textDebug("Showing Adbuddiz Ad");
    if (!sdk->tryCall("showAd")) backup();
  }

 private:
  void onStatus(const std::string& code, const std::string& level) override {
    if (code != "didFailToShowAd") return;
    textDebug("Adbuddiz Failed:" + level);
    backup();
  }
};

// Gets its outcome as the return value of `present`, so its events are only logged and decide
// nothing.
class GameHouse : public SdkAdapter {
 public:
  GameHouse() : SdkAdapter("gamehouse") {}
  void start() override {
    sdk = std::make_unique<AdSdk>(networkName);
    supported_ = sdk->callOrThrow("isSupported").toBool();
    // Leaves before create and listen; supported_ stays false, and the factory reads it to keep
    // the adapter out of the manager.
    if (!supported_) return;
    sdk->callOrThrow("create", {settingOf("gho")});
    listen();
    sdk->callOrThrow("startInterstitialRequests");
  }
  bool supported() const { return supported_; }
  void showAd(const std::string& location) override {
    AdNetworkBase::showAd(location);
    std::string result = sdk->call("present", {"interstitial"}).toString();
    textDebug("Show AdResult from gamehouse Adapter:" + result);
    // Any result other than "Presented", an empty one included, counts as a failure.
    if (result == "Presented") {
      textDebug("Ad displayed!");
      presented();
    } else {
      textDebug("Ad failed for:" + networkName);
      backup();
    }
  }

 private:
  void onStatus(const std::string&, const std::string& level) override { textDebug("gamehouse onAdEvent:" + level); }
  bool supported_ = false;
};

// Takes two settings, `cbi` and `cbs`, and reports both outcomes by event; a call that cannot be
// made leads to a backup right away.
class ChartBoost : public SdkAdapter {
 public:
  ChartBoost() : SdkAdapter("chartboost") {}
  void start() override {
    textDebug("Starting to create chartboost manager.");
    sdk = std::make_unique<AdSdk>(networkName);
    sdk->callOrThrow("init", {settingOf("cbi"), settingOf("cbs")});
    textDebug("ChartBoost Init Complete");
    listen();
  }
  void showAd(const std::string& location) override {
    textDebug("Showing ChartBoost Ad");
    AdNetworkBase::showAd(location);
    if (!sdk->tryCall("showInterstitial", {"Default"})) backup();
  }

 private:
  void onStatus(const std::string& code, const std::string& level) override {
    // A load can also fail while no request waits for this adapter; the manager then ignores the
    // backup call.
    if (code == "didFailToLoadInterstitial") {
      textDebug("Chartboost: on Interstitial failed to load: " + level);
      backup();
    } else if (code == "didShowInterstitial") {
      textDebug("Chartboost: on Interstitial showed: " + level);
      presented();
    }
  }
};

class Heyzap : public SdkAdapter {
 public:
  Heyzap() : SdkAdapter("heyzap") {}
  void start() override {
    std::string key = settingOf("zap");
    textDebug("Trying to start Heyzap instance with publisherKey:" + key);
    sdk = std::make_unique<AdSdk>(networkName);
    sdk->callOrThrow("start", {key});
    textDebug("Heyzap Instance created succesfully");
    textDebug("Setting up Heyzap Events");
    listen();
  }
  void showAd(const std::string& location) override {
    textDebug("Heyzap showAd()");
    // The result is kept and acted on last, because backup() may run another adapter's showAd
    // before it returns; this adapter's own steps are finished by then.
    bool asked = sdk->tryCall("showInterstitial");
    textDebug("Heyzap showAd() completed");
    AdNetworkBase::showAd(location);
    if (!asked) backup();
  }

 private:
  void onStatus(const std::string& code, const std::string&) override {
    if (code == "interstitialFailed") {
      textDebug("Heyzap Ad Failed");
      backup();
    } else if (code == "fetchFailed") {
      // Only logged: a failed fetch is not taken as the answer to a show request, which has its
      // own event.
      textDebug("Heyzap Fetch Failed");
    } else if (code == "interstitialShown") {
      presented();
    }
  }
};

// Serves requests with an offer wall and, apart from them, shows or hides a second advert form as
// the game state changes.
class MobileCore : public SdkAdapter {
 public:
  MobileCore() : SdkAdapter("mobilecore") {}
  void start() override {
    sdk = std::make_unique<AdSdk>(networkName);
    // The SDK key is a setting of the build's descriptor.
    sdk->callOrThrow("init", {settingOf("mck"), "DEBUG", "ALL_UNITS"});
    listen();
  }
  void showAd(const std::string& location) override {
    AdNetworkBase::showAd(location);
    if (!sdk->tryCall("showOfferWall")) backup();
  }
  void receiveGameState(const std::string& state) override {
    if (ALSettings::is("mco", "both") || ALSettings::is("mco", "stickeez"))
      textDebug("Stickeez is enabled, checking game state");
    // "game_end" shows the stickee; any other state hides it, asking first whether it is visible
    // so that hideStickee is sent only when there is one to hide.
    if (state == "game_end") {
      textDebug("Showing stickee");
      sdk->call("showStickee");
    } else {
      textDebug("Checking for visible stickeze");
      if (sdk->ask("isStickeeVisible")) {
        textDebug("Hiding the Stickeez");
        sdk->call("hideStickee");
      }
    }
  }

 private:
  void onStatus(const std::string& code, const std::string& level) override {
    textDebug("Mobilecore Status:" + code);
    textDebug("Mobilecore Status:" + level);
    // The outcome is read from the level, not from the code as in the other adapters that report
    // by event.
    if (level == "OFFERWALL_SHOW_ERROR") {
      textDebug("Mobilecore failed.  Showing backup.");
      backup();
    } else if (level == "OFFERWALL_SHOWN") {
      presented();
    }
  }
};

// Builds first and registers second, so a throw while building leaves the manager's list
// untouched. The caller shares ownership of the returned adapter.
template <class Adapter>
std::shared_ptr<AdNetworkBase> registered() {
  auto adapter = makeAdapter<Adapter>();
  interstitialManager().includeAdProvider(adapter);
  return adapter;
}

}  // namespace

std::shared_ptr<AdNetworkBase> AdMobAd() { return registered<AdMob>(); }
std::shared_ptr<AdNetworkBase> AppSponsorAd() { return registered<AppSponsor>(); }
std::shared_ptr<AdNetworkBase> AppNextAd() { return registered<AppNext>(); }
std::shared_ptr<AdNetworkBase> LoopMeAd() { return registered<LoopMe>(); }
std::shared_ptr<AdNetworkBase> XplodeAd() { return registered<Xplode>(); }
std::shared_ptr<AdNetworkBase> AdBudizAd() { return registered<AdBudiz>(); }
std::shared_ptr<AdNetworkBase> ChartBoostAd() { return registered<ChartBoost>(); }
std::shared_ptr<AdNetworkBase> HeyzapAd() { return registered<Heyzap>(); }
std::shared_ptr<AdNetworkBase> MobileCoreAd() { return registered<MobileCore>(); }

// Returns the adapter even when it was not registered, so a non-null result does not mean that the
// manager will use it. The check relies on start having run inside makeAdapter.
std::shared_ptr<AdNetworkBase> GameHouseAd() {
  auto adapter = makeAdapter<GameHouse>();
  if (adapter->supported()) interstitialManager().includeAdProvider(adapter);
  return adapter;
}

// The AdSdk object lives for this one statement; a failing init throws to the caller.
void MoPubPostitialAd() { AdSdk("mopub").callOrThrow("init"); }

}  // namespace morvane::advertising
