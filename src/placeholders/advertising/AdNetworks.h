#pragma once
// The ad-network adapters the start-up makes, one per setting key. Each stand-in takes its
// network name and registers with its manager(s); with no manager to register with it throws,
// as the real adapters do.
#include <memory>
#include <string>

#include "mvgamewrapper/adservices/AdNetworkBase.h"

namespace morvane::advertising {

class StandInAdNetwork : public AdNetworkBase {
 public:
  enum Registers { Interstitial = 1, Reward = 2, Both = 3, Neither = 0 };
  explicit StandInAdNetwork(std::string name);
};

// One factory per adapter class, by the class's name.
// Registers in its constructor; init() names and starts it.
std::shared_ptr<AdNetworkBase> MediaBrixAd();
void initMediaBrixAd(AdNetworkBase& adapter);
std::shared_ptr<AdNetworkBase> AdColonyAd();
std::shared_ptr<AdNetworkBase> HyprMX();
std::shared_ptr<AdNetworkBase> SupersonicAd();
std::shared_ptr<AdNetworkBase> TestRewardVideoAd();
std::shared_ptr<AdNetworkBase> VungleAd();
std::shared_ptr<AdNetworkBase> ApplovinAd();

}  // namespace morvane::advertising
