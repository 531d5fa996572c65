#pragma once
// Stand-ins for the MediaBrix and HyprMX adapters: they take their network name and register
// with the rewarded-video manager (HyprMX never does before its advertising id); with no
// manager to register with they throw, as the real adapters do.
#include <memory>
#include <string>

#include "mvgamewrapper/adservices/AdNetworkBase.h"

namespace morvane::advertising {

class StandInAdNetwork : public AdNetworkBase {
 public:
  explicit StandInAdNetwork(std::string name);
};

// Registers in its constructor; init() names and starts it.
std::shared_ptr<AdNetworkBase> MediaBrixAd();
void initMediaBrixAd(AdNetworkBase& adapter);
std::shared_ptr<AdNetworkBase> HyprMX();

}  // namespace morvane::advertising
