#include "placeholders/advertising/AdManagers.h"

#include "mvgamewrapper/HostLog.h"

namespace morvane::advertising {

InterstitialAdManagerBrennik::InterstitialAdManagerBrennik() {
  mvgamewrapper::textDebug("InterstitialAdManagerBrennik stand-in: no adverts");
}

RewardAdManager::RewardAdManager(std::string kind) { recorder.record(kind + "()"); }
bool RewardAdManager::isRewardedVideoAvailable(const std::string& type, const std::string&, const std::string&,
                                               const std::string&) {
  recorder.record("isRewardedVideoAvailable " + type);
  return false;
}
bool RewardAdManager::isRewardedVideoAvailableFiltered(const std::string& type, const std::string&) {
  recorder.record("isRewardedVideoAvailableFiltered " + type);
  return false;
}
void RewardAdManager::pause() { recorder.record("pause"); }
void RewardAdManager::resume() { recorder.record("resume"); }
void RewardAdManager::requestRewardedVideo() { recorder.record("requestRewardedVideo"); }
void RewardAdManager::requestRewardedVideoFiltered(const std::string& type, const std::string&) {
  recorder.record("requestRewardedVideoFiltered " + type);
}
void RewardAdManager::supplyRewardUI(const rt::Value&) { recorder.record("supplyRewardUI"); }
void RewardAdManager::listenForCurrencyEvent(const rt::Value&) { recorder.record("listenForCurrencyEvent"); }
void RewardAdManager::customOptIn(bool accepted) { recorder.record(std::string("customOptIn ") + (accepted ? "true" : "false")); }
void RewardAdManager::customOptInFiltered(bool accepted, const std::string&) {
  recorder.record(std::string("customOptInFiltered ") + (accepted ? "true" : "false"));
}
void RewardAdManager::includeAdProvider(std::shared_ptr<AdNetworkBase> adapter) {
  recorder.record("includeAdProvider " + adapter->networkName);
  adapters_.push_back(std::move(adapter));
}
void RewardAdManager::videoSuccess() { recorder.record("videoSuccess"); }
void RewardAdManager::videoFail() { recorder.record("videoFail"); }
void RewardAdManager::showCurrencyOffer() { recorder.record("showCurrencyOffer"); }

RewardAdManagerBrennik::RewardAdManagerBrennik() : RewardAdManager("RewardAdManagerBrennik") {}
void RewardAdManagerBrennik::reportGameState(const std::string& state) { recorder.record("reportGameState " + state); }

std::shared_ptr<IInterstitialAdManager> makeInterstitialAdManagerBrennik() {
  return std::make_shared<InterstitialAdManagerBrennik>();
}
std::shared_ptr<IRewardAdManager> makeRewardAdManagerBrennik() {
  return std::make_shared<RewardAdManagerBrennik>();
}

}  // namespace morvane::advertising
