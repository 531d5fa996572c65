/*
 * Adapts several ad SDKs to one rewarded-video interface: is a video available, show it, and tell
 * the reward manager success or failure. An SDK-backed adapter opens its SDK in start, calls it by
 * method name and hears back in onStatus, where code and level say what happened. Two of the
 * adapters also show interstitials and answer those with presented or backup. The functions at the
 * end create the adapters and hand them to the managers; Supersonic is handed over only after its
 * advertising id query has answered.
 */
#include "mvgamewrapper/adservices/RewardedAdapters.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "mvgamewrapper/ALSettings.h"
#include "extensions/PARVI.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/adservices/AdvertisingId.h"
#include "mvgamewrapper/adservices/SdkAdapter.h"
#include "mvgamewrapper/overlays/OverlayManager.h"
#include "mvgamewrapper/tracking/TrackingManager.h"

namespace morvane::advertising {
namespace {

using mvgamewrapper::ALSettings;
using mvgamewrapper::textDebug;
using mvgamewrapper::tracking::TrackingManager;

std::string yesNo(bool b) { return b ? "true" : "false"; }

// "a|b|c" into its fields.
std::vector<std::string> fields(const std::string& text) {
  // There is at least one field, so callers read parts[0] without a test but check the size before
  // parts[1]. "" gives one empty field, "a||b" gives "a", "" and "b".
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find('|', start)) != std::string::npos; start = at + 1)
    out.push_back(text.substr(start, at - start));
  out.push_back(text.substr(start));
  return out;
}

// A number, or NaN for text that is none.
double numberOf(const std::string& text) {
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  // The whole text has to be a number: "12.5" gives 12.5, "12s" gives NaN. Empty text needs its
  // own test, because strtod then leaves `end` at the terminator as if all had been read.
  return text.empty() || *end ? std::nan("") : value;
}

// Marks its adapters as rewarded from construction on, so the mark is there before they are
// registered, and gives the two outcomes short names.
class RewardedAdapter : public SdkAdapter {
 protected:
  explicit RewardedAdapter(std::string name) : SdkAdapter(std::move(name)) { supportsRewardedVideo = true; }
  static void success() { rewardManager().videoSuccess(); }
  static void fail() { rewardManager().videoFail(); }
};

// The reward verdict comes inside the status code itself, so the level is not used.
class AdColony : public RewardedAdapter {
 public:
  AdColony() : RewardedAdapter("adcolony") {}
  void start() override {
    textDebug("Creating AdColony Manager");
    sdk = std::make_unique<AdSdk>(networkName);
    std::string appId = ALSettings::getSubSetting("adc", "appID").value_or("");
    zone_ = ALSettings::getSubSetting("adc", "rewardZone").value_or("");
    // An unsupported device ends the start without a listener. sdk is already set, so the
    // availability query and the show still have an object to ask.
    if (!sdk->callOrThrow("isSupported").toBool()) return;
    // Before configure, so that a report raised while configuring is heard.
    listen();
    sdk->callOrThrow("configure", {"1.0", appId, zone_});
    textDebug("Adcolony Configure complete.  Using appID:" + appId + " and zoneID:" + zone_);
  }
  bool isRewardedVideoAvailable(const std::string&, const std::string&, const std::string&,
                                const std::string&) override {
    bool available = sdk->ask("isVideoAvailable", {zone_});
    textDebug("AdColony isRewardVideoAvailable:" + yesNo(available));
    return available;
  }
  void showRewardedVideo() override {
    // Asked anew, since an earlier answer may be out of date. A false from either call ends in
    // fail(), so the manager hears an outcome even when no video starts.
    if (sdk->ask("isVideoAvailable", {zone_})) {
      if (!sdk->ask("showV4VC", {false, zone_})) fail();
    } else {
      textDebug("AdColony reward video not available");
      fail();
    }
  }

 private:
  void onStatus(const std::string& code, const std::string&) override {
    textDebug("AdColony: StatusEvent:" + code);
    if (code.find("V4VCReward") == std::string::npos) return;
    auto parts = fields(code);
    // Reads as (size > 1 and second field "true") ? success : fail. "V4VCReward|true|5" succeeds;
    // "V4VCReward|false" and a bare "V4VCReward" fail.
    parts.size() > 1 && parts[1] == "true" ? success() : fail();
  }
  std::string zone_;
};

// ready_ follows the SDK's reports: initSuccess with a positive count raises it, initFailure and
// noMoreOffers lower it. One video can bring both "adCredited" and "closed", and credited_ ties
// them together so that one outcome is told.
class Supersonic : public RewardedAdapter {
 public:
  Supersonic() : RewardedAdapter("supersonic") {}
  void start() override {
    textDebug("Creating Supersonic Manager");
    sdk = std::make_unique<AdSdk>(networkName);
    key_ = ALSettings::getSubSetting("ssa", "applicationKey").value_or("");
    textDebug("Supersonic Manager(" + key_ + ") - get the Ad Id");
    // The start goes on in onId, which needs sdk and key_, so both are set before the query. Until
    // the id has answered there is no listener and no video is available.
    idQuery_ = std::make_unique<AdvertisingIdQuery>([this](const std::optional<std::string>& id) { onId(id); });
  }
  bool isRewardedVideoAvailable(const std::string&, const std::string&, const std::string&,
                                const std::string&) override {
    return ready_;
  }
  void showRewardedVideo() override {
    if (ready_) {
      TrackingManager::trackCustomEvent("showingRewardVideo-" + networkName);
      if (!sdk->ask("showRewardedVideo")) fail();
    } else {
      trackAndLog("showAttemptFail-" + networkName);
      fail();
    }
  }
  // Run once, when the id has answered; until then it is what keeps the adapter.
  std::function<void()> onRegister;

 private:
  void onId(const std::optional<std::string>& id) {
    std::string user;
    if (usableAdvertisingId(id)) {
      user = *id;
      textDebug("Supersonic Manager - using Id from Google");
    } else {
      // Without a usable advertising id the user is the package name and the install id joined by
      // "::", so initRewardedVideo gets a user either way.
      user = extensions::PARVI::getPackageName() + "::" + installId();
      textDebug("Supersonic Manager - hacking Id");
    }
    textDebug("Supersonic Init - " + key_ + " / " + mvgamewrapper::maskDeviceId(user));
    // Before the init call, whose result arrives as a status report.
    listen();
    sdk->call("initRewardedVideo", {key_, user});
    // The registration holds the adapter from now on; the callback lets go of it.
    if (auto registration = std::exchange(onRegister, nullptr)) registration();
  }
  void onStatus(const std::string& code, const std::string& level) override {
    if (code == "initSuccess") {
      int units = static_cast<int>(numberOf(level));
      ready_ = units > 0;
      if (ready_) {
        trackAndLog("onOffersAvailable-" + networkName);
        textDebug("offerCount-" + level);
      } else {
        trackAndLog("onNoOffersAvailable-" + networkName);
      }
    } else if (code == "initFailure") {
      trackAndLog("onError-" + networkName);
      trackAndLog("errorDetails-" + level);
      ready_ = false;
    } else if (code == "noMoreOffers") {
      trackAndLog("onNoOffersAvailable-" + networkName);
      ready_ = false;
    } else if (code == "adCredited") {
      TrackingManager::trackCustomEvent("rewardComplete-" + networkName);
      textDebug("rewardComplete-" + networkName + " (" + level + ")");
      // Raised before the manager is told, so a "closed" that comes in meanwhile already finds it.
      credited_ = true;
      success();
    } else if (code == "closed") {
      // Reads and resets the flag in one step. Credit then close tells one success; a close alone
      // tells a failure; the next video starts from false. This holds as long as the credit comes
      // before the close.
      if (std::exchange(credited_, false)) return;
      trackAndLog("rewardFail-" + networkName);
      fail();
    }
  }
  std::string key_;
  std::unique_ptr<AdvertisingIdQuery> idQuery_;
  bool ready_ = false;
  bool credited_ = false;
};

// Opens no SDK: a video is available at any time, and showing it runs the overlay check for its
// own location. No outcome is told to the manager from here.
class TestRewardVideo : public RewardedAdapter {
 public:
  TestRewardVideo() : RewardedAdapter("testRewardVideoAd") {}
  void start() override { textDebug("Created Test Reward Video Ad"); }
  bool isRewardedVideoAvailable(const std::string&, const std::string&, const std::string&,
                                const std::string&) override {
    return true;
  }
  void showRewardedVideo() override { playerservices::OverlayManager::checkOverlaysWithGameLocation("rewardedVideoTesting"); }
};

// One SDK shows both rewarded videos and interstitials, and both kinds report "adStarted" and
// "adViewed". rewarded_ holds which kind was asked for last and decides how those reports are
// read.
class Vungle : public RewardedAdapter {
 public:
  Vungle() : RewardedAdapter("vungle") {}
  void start() override {
    sdk = std::make_unique<AdSdk>(networkName);
    std::string id = ALSettings::getSetting("vun").value_or("");
    if (sdk->callOrThrow("isSupported").toBool()) {
      textDebug("Vungle Initialized:" + id);
      sdk->callOrThrow("init", {rt::Value(rt::makeList({id}))});
      sdk->callOrThrow("setBackButtonEnabled", {true});
    } else {
      textDebug("Vungle is not supported.");
    }
    listen();
  }
  bool isRewardedVideoAvailable(const std::string&, const std::string&, const std::string&,
                                const std::string&) override {
    bool available = sdk->ask("isAdAvailable");
    textDebug("Vungle isRewardVideoAvailable:" + yesNo(available));
    return available;
  }
  void showRewardedVideo() override {
    // Raised before the SDK is called, so that a report arriving during the call is read as
    // rewarded. It is lowered below when nothing was shown, or the next interstitial would be
    // judged for a reward.
    rewarded_ = true;
    if (sdk->ask("isAdAvailable")) {
      textDebug("Calling rewarded vungle video");
      if (sdk->ask("displayIncentivizedAd", {"", true})) return;
    } else {
      textDebug("No rewarded videos are available.");
    }
    rewarded_ = false;
    fail();
  }
  void showAd(const std::string& location) override {
    AdNetworkBase::showAd(location);
    // Drops a mark left by an earlier rewarded video, so that this ad is reported as presented and
    // its viewing is not judged.
    rewarded_ = false;
    if (!sdk->ask("isAdAvailable")) {
      textDebug("No Ad available from Vungle.  Showing backup.");
      backup();
      return;
    }
    textDebug("Displaying interstitial ad...");
    if (!sdk->ask("displayAd")) backup();
  }

 private:
  void onStatus(const std::string& code, const std::string& level) override {
    if (code == "adViewed") {
      textDebug("Vungle Ad Complete.  Was it rewarded:" + yesNo(rewarded_));
      // Uses up the mark, so one rewarded video is judged once and an interstitial's viewing not
      // at all.
      if (std::exchange(rewarded_, false)) judge(level);
    } else if (code == "adFinished") {
      textDebug("Vungle on Ad Finished:" + level);
    } else if (code == "adStarted") {
      textDebug("Vungle onAdStarted");
      if (!rewarded_) presented();
    }
  }
  // "watched|length", in seconds; more than nine tenths watched earns the reward.
  void judge(const std::string& viewed) {
    // "28|30" is a share of about 0.93 and succeeds; "27|30" is exactly 0.9 and fails. "28" alone
    // leaves the length empty, which numberOf turns into NaN, and that fails too.
    auto parts = fields(viewed);
    std::string watched = parts[0], length = parts.size() > 1 ? parts[1] : "";
    textDebug("Calculating Length");
    textDebug("Watched:" + watched);
    textDebug("Length:" + length);
    textDebug("watched" + watched + " of " + length + " second video.");
    double w = numberOf(watched), l = numberOf(length);
    // A length of 0 or none gives no share: the video counts as failed.
    if (std::isfinite(w) && std::isfinite(l) && l > 0 && w / l > 0.9) {
      textDebug("reward success");
      success();
    } else {
      textDebug("reward fail");
      fail();
    }
  }
  bool rewarded_ = false;
};

// ready_ belongs to the preloaded rewarded video: a load report raises it, showing lowers it, and
// an accepted reward asks for the next preload. Interstitials are loaded and shown in one call and
// do not use it.
class Applovin : public RewardedAdapter {
 public:
  Applovin() : RewardedAdapter("applovin") {}
  void start() override {
    textDebug("Creating Applovin Ad");
    sdk = std::make_unique<AdSdk>(networkName);
    // The SDK key is a setting of the build's descriptor.
    sdk->callOrThrow("setSdkKey", {ALSettings::getSetting("lsk").value_or("")});
    sdk->callOrThrow("setVerbose", {true});
    sdk->callOrThrow("init");
    // Before the preload, so that its load report can raise ready_.
    listen();
    textDebug("Applovin Preloading Reward Ad");
    sdk->callOrThrow("preloadRewarded");
  }
  bool isRewardedVideoAvailable(const std::string&, const std::string&, const std::string&,
                                const std::string&) override {
    TrackingManager::trackCustomEvent("isRewardVideoAvailable-" + networkName);
    textDebug("AppLovin isRewardedVideoAvailable?  Returning:" + yesNo(ready_));
    return ready_;
  }
  void showRewardedVideo() override {
    // Lowered whether or not the call succeeds: a preloaded video is offered once, and the next
    // load report makes the adapter ready again.
    ready_ = false;
    if (!sdk->ask("showRewarded")) fail();
  }
  void showAd(const std::string& location) override {
    AdNetworkBase::showAd(location);
    // Raised before the call, so that a failed load reported during it leads to the backup.
    askedInterstitial_ = true;
    if (!sdk->tryCall("loadAndShowInterstitial")) backup();
  }

 private:
  void onStatus(const std::string& code, const std::string& level) override {
    // For "adLoad" the level is type and result: "INCENTIVIZED|ok" raises ready_, "REGULAR|ok"
    // reports an interstitial as presented, "INCENTIVIZED|204" is logged as no fill. For "reward"
    // the first field is the verdict. A missing second field reads as empty, which counts as a
    // failed load.
    auto parts = fields(level);
    std::string first = parts[0], second = parts.size() > 1 ? parts[1] : "";
    if (code == "adLoad") {
      textDebug("AppLovin adLoadEvent with adType:" + first);
      if (second == "ok") {
        if (first == "INCENTIVIZED") ready_ = true;
        textDebug("AppLovin was succesful");
        if (first == "REGULAR") presented();
        return;
      }
      textDebug(second == "204" ? "AppLovin Ad Failed, no fill." : "AppLovin Ad Failed, for someting else:" + second);
      // Until an interstitial has been asked for, a failed load belongs to the rewarded preload,
      // which needs no backup.
      if (askedInterstitial_) backup();
    } else if (code == "reward") {
      if (first == "ACCEPTED") {
        success();
        sdk->call("preloadRewarded");
        return;
      }
      if (first == "QUOTA_EXCEEDED") {
        textDebug("AppLovin Ad Failed, over quota");
      } else if (first == "REJECTED") {
        textDebug("AppLovin Ad Failed, reward rejected by server");
      } else if (first == "DECLINED_TO_VIEW") {
        textDebug("AppLovin Ad Failed, user declined");
      } else {
        textDebug("AppLovin Ad Failed, with error:" + second);
      }
      // Reached by each verdict other than "ACCEPTED"; the branches above differ only in what they
      // log.
      fail();
    }
  }
  bool ready_ = false;
  bool askedInterstitial_ = false;
};

// For adapters that serve rewarded videos alone. Those that also show interstitials are registered
// with both managers further down.
template <class Adapter>
std::shared_ptr<Adapter> rewarded() {
  auto adapter = makeAdapter<Adapter>();
  rewardManager().includeAdProvider(adapter);
  return adapter;
}

}  // namespace

std::shared_ptr<AdNetworkBase> AdColonyAd() { return rewarded<AdColony>(); }
std::shared_ptr<AdNetworkBase> TestRewardVideoAd() { return rewarded<TestRewardVideo>(); }

std::shared_ptr<AdNetworkBase> SupersonicAd() {
  rewardManager();
  auto adapter = std::make_shared<Supersonic>();
  logCreated(*adapter);
  // Nothing else holds the adapter before it registers.
  adapter->onRegister = [self = adapter] { rewardManager().includeAdProvider(self); };
  // Comes after onRegister is set, because the id may answer during start. Until then the adapter
  // holds itself through that function; onId moves the function out and runs it, which ends the
  // cycle and leaves the manager as holder.
  adapter->start();
  return adapter;
}

// Both managers get the same object, so a rewarded show and an interstitial show work on one
// rewarded_ flag.
std::shared_ptr<AdNetworkBase> VungleAd() {
  auto adapter = makeAdapter<Vungle>();
  interstitialManager().includeAdProvider(adapter);
  rewardManager().includeAdProvider(adapter);
  return adapter;
}

// Shared by both managers as well, which is why onStatus has to tell "INCENTIVIZED" loads from
// "REGULAR" ones.
std::shared_ptr<AdNetworkBase> ApplovinAd() {
  auto adapter = makeAdapter<Applovin>();
  interstitialManager().includeAdProvider(adapter);
  rewardManager().includeAdProvider(adapter);
  return adapter;
}

}  // namespace morvane::advertising
