#include "placeholders/advertising/AdNetworks.h"

#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/adservices/AdManagerSlots.h"
#include "rt/value/Error.h"

namespace morvane::advertising {
namespace {

std::shared_ptr<AdNetworkBase> make(const std::string& name, StandInAdNetwork::Registers registers) {
  auto adapter = std::make_shared<StandInAdNetwork>(name);
  if (registers & StandInAdNetwork::Interstitial) {
    if (!AdManagerSlots::interstitial) throw rt::TypeError("Cannot access a property or method of a null object reference.", 1009);
    AdManagerSlots::interstitial->includeAdProvider(adapter);
  }
  if (registers & StandInAdNetwork::Reward) {
    if (!AdManagerSlots::reward) throw rt::TypeError("Cannot access a property or method of a null object reference.", 1009);
    AdManagerSlots::reward->includeAdProvider(adapter);
  }
  return adapter;
}

}  // namespace

StandInAdNetwork::StandInAdNetwork(std::string name) {
  networkName = std::move(name);
  mvgamewrapper::textDebug("Ad network stand-in: " + networkName);
}

std::shared_ptr<AdNetworkBase> MoPubPostitialAd() { return std::make_shared<StandInAdNetwork>("mopub"); }
std::shared_ptr<AdNetworkBase> AdMobAd() { return make("admob", StandInAdNetwork::Interstitial); }
std::shared_ptr<AdNetworkBase> MediaBrixAd() { return make("", StandInAdNetwork::Reward); }
void initMediaBrixAd(AdNetworkBase&) { mvgamewrapper::textDebug("Ad network stand-in: mediabrix"); }
std::shared_ptr<AdNetworkBase> AdColonyAd() { return make("adcolony", StandInAdNetwork::Reward); }
std::shared_ptr<AdNetworkBase> HyprMX() { return std::make_shared<StandInAdNetwork>("hyprmx"); }
std::shared_ptr<AdNetworkBase> SupersonicAd() { return std::make_shared<StandInAdNetwork>("supersonic"); }
std::shared_ptr<AdNetworkBase> AppSponsorAd() { return make("appsponsor", StandInAdNetwork::Interstitial); }
std::shared_ptr<AdNetworkBase> AppNextAd() { return make("appnext", StandInAdNetwork::Interstitial); }
std::shared_ptr<AdNetworkBase> LoopMeAd() { return make("loopme", StandInAdNetwork::Interstitial); }
std::shared_ptr<AdNetworkBase> TestRewardVideoAd() { return make("testRewardVideoAd", StandInAdNetwork::Reward); }
std::shared_ptr<AdNetworkBase> HualeAd() { return make("huale", StandInAdNetwork::Interstitial); }
void showHualeMoreGames() { throw rt::Error("The Huale SDK is not active."); }
std::shared_ptr<AdNetworkBase> XplodeAd() { return make("xplode", StandInAdNetwork::Interstitial); }
std::shared_ptr<AdNetworkBase> AdBudizAd() { return make("adbudiz", StandInAdNetwork::Interstitial); }
std::shared_ptr<AdNetworkBase> FuseBoxAd() { return make("fusebox", StandInAdNetwork::Interstitial); }
std::shared_ptr<AdNetworkBase> GameHouseAd() { return make("gamehouse", StandInAdNetwork::Interstitial); }
std::shared_ptr<AdNetworkBase> VungleAd() { return make("vungle", StandInAdNetwork::Both); }
std::shared_ptr<AdNetworkBase> ApplovinAd() { return make("applovin", StandInAdNetwork::Both); }
std::shared_ptr<AdNetworkBase> ChartBoostAd() { return make("chartboost", StandInAdNetwork::Interstitial); }
std::shared_ptr<AdNetworkBase> HeyzapAd() { return make("heyzap", StandInAdNetwork::Interstitial); }
std::shared_ptr<AdNetworkBase> MobileCoreAd() { return make("mobilecore", StandInAdNetwork::Interstitial); }

}  // namespace morvane::advertising
