// The HyprMX adapter: waits for the advertising id, then starts the network, registers with the
// rewarded-video manager and keeps an offer prepared. Either timer firing stops both, so each
// works as a one-shot that the network's next answer starts again.
#include <utility>

#include "extensions/PARVI.h"
#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/adservices/AdvertisingId.h"
#include "mvgamewrapper/adservices/HyprMXExtension.h"
#include "mvgamewrapper/adservices/RewardedAdapters.h"
#include "mvgamewrapper/adservices/SdkAdapter.h"
#include "mvgamewrapper/tracking/TrackingManager.h"
#include "rt/event/TimerEvent.h"
#include "rt/time/Timer.h"

namespace morvane::advertising {
namespace {

using mvgamewrapper::ALSettings;
using mvgamewrapper::textDebug;
using mvgamewrapper::tracking::TrackingManager;

class HyprMXAdapter : public AdNetworkBase {
 public:
  static constexpr double kRetryMs = 120000;
  static constexpr double kLongRetryMs = 600000;

  HyprMXAdapter() {
    textDebug("Creating HyprMX Manager");
    extension_ = std::make_unique<HyprMXExtension>();
    distributorId_ = ALSettings::getSubSetting("hyp", "distributorId").value_or("");
    propertyId_ = ALSettings::getSubSetting("hyp", "propertyId").value_or("");
    networkName = "hyprmx";
  }
  ~HyprMXAdapter() override {
    for (auto* timer : {retryTimer_.get(), longRetryTimer_.get()})
      if (timer) timer->stop();
  }
  void askForId() {
    textDebug("HyprMX Manager - get the Ad Id");
    idQuery_ = std::make_unique<AdvertisingIdQuery>([this](const std::optional<std::string>& id) { onId(id); });
  }
  bool isRewardedVideoAvailable(const std::string&, const std::string&, const std::string&,
                                const std::string&) override {
    textDebug(std::string("HyprMX isRewardVideoAvailable: ") + (rewardReady_ ? "true" : "false"));
    return rewardReady_;
  }
  void showRewardedVideo() override {
    if (!rewardReady_) {
      textDebug("HyprMX reward video not available");
      TrackingManager::trackCustomEvent("showAttemptFail-" + networkName);
      // The manager waits for an outcome; without an offer there will be none.
      rewardManager().videoFail();
      return;
    }
    TrackingManager::trackCustomEvent("showingRewardVideo-" + networkName);
    extension_->show();
  }
  void pause() override {
    if (retryTimer_) retryTimer_->stop();
  }
  void resume() override {
    if (retryTimer_) retryTimer_->start();
  }

  // Run once, when the id has answered; until then it is what keeps the adapter.
  std::function<void()> onRegister;

 private:
  // The query answers once.
  void onId(const std::optional<std::string>& id) {
    if (usableAdvertisingId(id)) {
      textDebug("HyprMX Manager - using Id from Google");
      extension_->overrideUserId(*id);
    } else {
      // A player who limited ad tracking is not tied to the device: a random id of this install.
      textDebug("HyprMX Manager - hacking Id");
      extension_->overrideUserId(extensions::PARVI::getPackageName() + "::" + installId());
    }
    extension_->init(distributorId_, propertyId_);
    listen(HyprMXExtension::EVENT_OFFER_AVAILABLE, [this](const std::string&) { offerAvailable(); });
    listen(HyprMXExtension::EVENT_NO_OFFERS_AVAILABLE, [this](const std::string&) { notReady("onNoOffersAvailable-"); });
    listen(HyprMXExtension::EVENT_ERROR, [this](const std::string&) { notReady("onError-"); });
    for (const char* refusal : {HyprMXExtension::EVENT_NO_CONTENT_AVAILABLE, HyprMXExtension::EVENT_OFFER_CANCELLED,
                                HyprMXExtension::EVENT_USER_OPTED_OUT})
      listen(refusal, [this](const std::string& name) { refused(name); });
    listen(HyprMXExtension::EVENT_OFFER_COMPLETED, [this](const std::string&) { completed(); });
    textDebug("HyprMX Configure complete.  Using d: " + distributorId_ + " p: " + propertyId_);
    supportsRewardedVideo = true;
    // The registration holds the adapter from now on; the callback lets go of it.
    if (auto registration = std::exchange(onRegister, nullptr)) registration();
    retryTimer_ = recheckTimer(kRetryMs);
    longRetryTimer_ = recheckTimer(kLongRetryMs);
    TrackingManager::trackCustomEvent("startupCheck-" + networkName);
    prepare();
    textDebug("HyprMX Manager - init complete");
  }
  void listen(const char* event, std::function<void(const std::string& name)> handler) {
    extension_->addEventListener(event, rt::Handler([handler](rt::Event& e) { handler(e.type()); }));
  }
  std::shared_ptr<rt::Timer> recheckTimer(double ms) {
    auto timer = std::make_shared<rt::Timer>(ms);
    timer->addEventListener(rt::TimerEvent::TIMER, rt::Handler([this](rt::Event&) { recheck(); }));
    return timer;
  }
  void prepare() {
    trackAndLog("pollRewardReady-" + networkName);
    rewardReady_ = false;
    extension_->prepare();
  }
  void offerAvailable() {
    trackAndLog("onOffersAvailable-" + networkName);
    rewardReady_ = true;
    longRetryTimer_->start();
  }
  void notReady(const std::string& prefix) {
    trackAndLog(prefix + networkName);
    rewardReady_ = false;
    retryTimer_->start();
  }
  void recheck() {
    retryTimer_->stop();
    longRetryTimer_->stop();
    trackAndLog("recheckFromTimer-" + networkName);
    prepare();
  }
  void completed() {
    TrackingManager::trackCustomEvent("rewardComplete-" + networkName);
    textDebug("HyprMX: Reward successfully completed!");
    rewardManager().videoSuccess();
    prepare();
  }
  void refused(const std::string& eventName) {
    TrackingManager::trackCustomEvent("rewardFail-" + networkName + "-" + eventName);
    textDebug("HyprMX: Reward Failed: " + eventName);
    rewardManager().videoFail();
    prepare();
  }

  std::unique_ptr<HyprMXExtension> extension_;
  std::string distributorId_, propertyId_;
  bool rewardReady_ = false;
  std::shared_ptr<rt::Timer> retryTimer_, longRetryTimer_;
  std::unique_ptr<AdvertisingIdQuery> idQuery_;
};

}  // namespace

std::shared_ptr<AdNetworkBase> HyprMX() {
  rewardManager();
  auto adapter = std::make_shared<HyprMXAdapter>();
  // Nothing else holds the adapter before it registers.
  adapter->onRegister = [self = adapter] { rewardManager().includeAdProvider(self); };
  adapter->askForId();
  return adapter;
}

}  // namespace morvane::advertising
