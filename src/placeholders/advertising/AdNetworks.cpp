/*
 * Makes advert adapters that carry a name and log their making. One kind is handed to the reward
 * manager while it is made, so that manager must be in its slot beforehand; the other is returned
 * unregistered.
 */
#include "placeholders/advertising/AdNetworks.h"

#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/adservices/AdManagerSlots.h"
#include "rt/value/Error.h"

namespace morvane::advertising {
namespace {

std::shared_ptr<AdNetworkBase> madeForRewards(const std::string& name) {
  auto adapter = std::make_shared<StandInAdNetwork>(name);
  // Turns an empty slot into a TypeError that callers can catch, where the call below would
  // dereference null. The adapter's log line has already been written by then.
  if (!AdManagerSlots::reward) throw rt::TypeError("Cannot access a property or method of a null object reference.", 1009);
  AdManagerSlots::reward->includeAdProvider(adapter);
  return adapter;
}

}  // namespace

StandInAdNetwork::StandInAdNetwork(std::string name) {
  networkName = std::move(name);
  mvgamewrapper::textDebug("Ad network stand-in: " + networkName);
}

// The name is still empty when the manager receives the adapter.
std::shared_ptr<AdNetworkBase> MediaBrixAd() { return madeForRewards(""); }
void initMediaBrixAd(AdNetworkBase&) { mvgamewrapper::textDebug("Ad network stand-in: mediabrix"); }
std::shared_ptr<AdNetworkBase> HyprMX() { return std::make_shared<StandInAdNetwork>("hyprmx"); }

}  // namespace morvane::advertising
