/*
 * Gives adapters their defaults: a request for an ad is only logged, no rewarded video is
 * available and game states are ignored, until an adapter overrides them.
 */
#include "mvgamewrapper/adservices/AdNetworkBase.h"

#include "mvgamewrapper/HostLog.h"

namespace morvane::advertising {

void AdNetworkBase::showAd(const std::string& location) {
  mvgamewrapper::textDebug("Showing ad in location:" + location + " using provider:" + networkName);
}

bool AdNetworkBase::isRewardedVideoAvailable(const std::string&, const std::string&, const std::string&,
                                             const std::string&) {
  return false;
}

void AdNetworkBase::receiveGameState(const std::string&) {}

}  // namespace morvane::advertising
