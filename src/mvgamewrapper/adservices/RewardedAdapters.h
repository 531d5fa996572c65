#pragma once
// The adapters that offer rewarded videos, one factory per adapter class, by the class's name.
// Vungle and AppLovin also serve interstitials. Supersonic and HyprMX register once the
// advertising id has answered. MediaBrix has its own header.
#include <memory>

#include "mvgamewrapper/adservices/AdNetworkBase.h"

namespace morvane::advertising {

// Registers even over an unsupported SDK.
std::shared_ptr<AdNetworkBase> AdColonyAd();
std::shared_ptr<AdNetworkBase> SupersonicAd();
// Throws when the HyprMX extension is missing (HyprMX.cpp).
std::shared_ptr<AdNetworkBase> HyprMX();
std::shared_ptr<AdNetworkBase> TestRewardVideoAd();
std::shared_ptr<AdNetworkBase> VungleAd();
std::shared_ptr<AdNetworkBase> ApplovinAd();

}  // namespace morvane::advertising
