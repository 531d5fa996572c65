/*
 * Sets up the ad-network adapters that the settings ask for. setUpAdNetworks walks the table in
 * row order, and each row whose key is present has its maker run inside guarded, so an adapter
 * that throws costs one log line and the next row still gets its turn.
 */
#include "mvgamewrapper/AdNetworkSetUp.h"

#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/adservices/InterstitialAdapters.h"
#include "mvgamewrapper/adservices/MediaBrixAd.h"
#include "mvgamewrapper/adservices/RewardedAdapters.h"

namespace morvane::mvgamewrapper {

// The table is a function-local static, built on the first call, so the returned reference stays
// valid afterwards.
const std::vector<AdNetworkSetUp>& adNetworkTable() {
  namespace ad = advertising;
  // The lambdas put off making an adapter until guarded runs the row; building the table touches
  // no network.
  static const std::vector<AdNetworkSetUp> table = {
      {"pmp", [] { ad::MoPubPostitialAd(); }, "Error setting up MoPub Poststitial"},
      {"adm", [] { ad::AdMobAd(); }, "Error setting up admob newtork"},
      {"mbr", [] { ad::initMediaBrixAd(*ad::MediaBrixAd()); }, "Error setting up mediaBrix newtork"},
      {"adc", [] { ad::AdColonyAd(); }, "Error setting up AdColony Network"},
      {"hyp", [] { ad::HyprMX(); }, "Error setting up HyprMX Network"},
      {"ssa", [] { ad::SupersonicAd(); }, "Error setting up Supersonic Network"},
      {"aps", [] { ad::AppSponsorAd(); }, "Error setting up AppSponsor Network"},
      {"apn", [] { ad::AppNextAd(); }, "Error setting up appnext ad"},
      {"loo", [] { ad::LoopMeAd(); }, "Error setting up LoopMe newtork"},
      {"trv", [] { ad::TestRewardVideoAd(); }, "Error setting up testRewardVideoManager"},
      {"hua", [] { ad::HualeAd(); }, "Error setting up HualeAd newtork"},
      {"xpl", [] { ad::XplodeAd(); }, "Error setting up Xplode newtork"},
      {"adb", [] { ad::AdBudizAd(); }, "Error setting up adbuddiz newtork"},
      {"fus", [] { ad::FuseBoxAd(); }, "Error setting up fuseboxAd"},
      {"gho", [] { ad::GameHouseAd(); }, "Error setting up gamehouse newtork"},
      {"vun", [] { ad::VungleAd(); }, "Error setting up vungle newtork"},
      {"lov", [] { ad::ApplovinAd(); }, "Error setting up applovin newtork"},
      {"cbi", [] { ad::ChartBoostAd(); }, "Error setting up chartboost ad newtork"},
      {"zap", [] { ad::HeyzapAd(); }, "Error setting up heyzapad newtork"},
      {"mco", [] { ad::MobileCoreAd(); }, "Error setting up mobilecore newtork"},
  };
  return table;
}

// A throw that is not a std::exception carries no message, so it logs the bare line even under
// WithReason. No separator is added: "Failed" with the reason "timeout" logs "Failedtimeout", so
// the caller's line must end with its own.
void guarded(const std::string& failureLog, const std::function<void()>& step, FailureLine form) {
  try {
    step();
  } catch (const std::exception& e) {
    textDebug(form == FailureLine::WithReason ? failureLog + e.what() : failureLog);
  } catch (...) {
    textDebug(failureLog);
  }
}

void setUpAdNetworks(const std::vector<AdNetworkSetUp>& table) {
  for (const auto& network : table)
    if (ALSettings::has(network.key)) guarded(network.failureLog, network.make);
}

}  // namespace morvane::mvgamewrapper
