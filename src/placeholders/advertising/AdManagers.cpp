/*
 * Fills the two advert manager interfaces without any advert behind them. The interstitial manager
 * logs its construction and ignores the rest, while the reward manager turns calls into short
 * texts in its public recorder, where they can be looked up afterwards. The make functions return
 * interface pointers, so their callers do not depend on the concrete classes.
 */
#include "placeholders/advertising/AdManagers.h"

#include "mvgamewrapper/HostLog.h"

namespace morvane::advertising {

InterstitialAdManagerBrennik::InterstitialAdManagerBrennik() {
  mvgamewrapper::textDebug("InterstitialAdManagerBrennik stand-in: no adverts");
}

// Construction is recorded too, ahead of any call.
RewardAdManagerBrennik::RewardAdManagerBrennik() { recorder.record("RewardAdManagerBrennik()"); }
bool RewardAdManagerBrennik::isRewardedVideoAvailable(const std::string& type, const std::string&, const std::string&,
                                               const std::string&) {
  // Only the type enters the record; title, offer and confirmation are dropped. Type "coins" is
  // recorded as "isRewardedVideoAvailable coins".
  recorder.record("isRewardedVideoAvailable " + type);
  return false;
}
bool RewardAdManagerBrennik::isRewardedVideoAvailableFiltered(const std::string& type, const std::string&) {
  recorder.record("isRewardedVideoAvailableFiltered " + type);
  return false;
}
void RewardAdManagerBrennik::pause() { recorder.record("pause"); }
void RewardAdManagerBrennik::resume() { recorder.record("resume"); }
void RewardAdManagerBrennik::requestRewardedVideo() { recorder.record("requestRewardedVideo"); }
void RewardAdManagerBrennik::requestRewardedVideoFiltered(const std::string& type, const std::string&) {
  // The filter is left out of the record, so requests that differ only in it look the same.
  recorder.record("requestRewardedVideoFiltered " + type);
}
// The callback is neither kept nor called; the same holds for listenForCurrencyEvent.
void RewardAdManagerBrennik::supplyRewardUI(const rt::Value&) { recorder.record("supplyRewardUI"); }
void RewardAdManagerBrennik::listenForCurrencyEvent(const rt::Value&) { recorder.record("listenForCurrencyEvent"); }
// The std::string is needed: a literal plus the const char* chosen by the condition would add two
// pointers, which does not compile. An accepted opt-in is recorded as "customOptIn true".
void RewardAdManagerBrennik::customOptIn(bool accepted) { recorder.record(std::string("customOptIn ") + (accepted ? "true" : "false")); }
void RewardAdManagerBrennik::customOptInFiltered(bool accepted, const std::string&) {
  recorder.record(std::string("customOptInFiltered ") + (accepted ? "true" : "false"));
}
void RewardAdManagerBrennik::includeAdProvider(std::shared_ptr<AdNetworkBase> adapter) {
  // The adapter must not be null, and its name is read at this moment: one registered with an
  // empty name leaves "includeAdProvider " with nothing after the blank. The adapter itself is not
  // kept.
  recorder.record("includeAdProvider " + adapter->networkName);
}
void RewardAdManagerBrennik::videoSuccess() { recorder.record("videoSuccess"); }
void RewardAdManagerBrennik::videoFail() { recorder.record("videoFail"); }
void RewardAdManagerBrennik::showCurrencyOffer() { recorder.record("showCurrencyOffer"); }

void RewardAdManagerBrennik::reportGameState(const std::string& state) { recorder.record("reportGameState " + state); }

// Each call makes a new manager, owned by the returned pointer.
std::shared_ptr<IInterstitialAdManager> makeInterstitialAdManagerBrennik() {
  return std::make_shared<InterstitialAdManagerBrennik>();
}
std::shared_ptr<IRewardAdManager> makeRewardAdManagerBrennik() {
  return std::make_shared<RewardAdManagerBrennik>();
}

}  // namespace morvane::advertising
