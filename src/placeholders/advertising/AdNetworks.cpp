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

std::shared_ptr<AdNetworkBase> MediaBrixAd() { return make("", StandInAdNetwork::Reward); }
void initMediaBrixAd(AdNetworkBase&) { mvgamewrapper::textDebug("Ad network stand-in: mediabrix"); }
std::shared_ptr<AdNetworkBase> AdColonyAd() { return make("adcolony", StandInAdNetwork::Reward); }
std::shared_ptr<AdNetworkBase> HyprMX() { return std::make_shared<StandInAdNetwork>("hyprmx"); }
std::shared_ptr<AdNetworkBase> SupersonicAd() { return std::make_shared<StandInAdNetwork>("supersonic"); }
std::shared_ptr<AdNetworkBase> TestRewardVideoAd() { return make("testRewardVideoAd", StandInAdNetwork::Reward); }
std::shared_ptr<AdNetworkBase> VungleAd() { return make("vungle", StandInAdNetwork::Both); }
std::shared_ptr<AdNetworkBase> ApplovinAd() { return make("applovin", StandInAdNetwork::Both); }

}  // namespace morvane::advertising
