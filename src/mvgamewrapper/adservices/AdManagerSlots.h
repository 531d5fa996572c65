#pragma once
// Where the host keeps its two advertising managers (`MVGameWrapper.interstitialAdManager` and
// `rewardAdManager`) for the run; adapters register with them. Either stays empty when making
// the managers failed.
#include <memory>

#include "mvgamewrapper/adservices/IInterstitialAdManager.h"
#include "mvgamewrapper/adservices/IRewardAdManager.h"

namespace morvane::advertising {

struct AdManagerSlots {
  static std::shared_ptr<IInterstitialAdManager> interstitial;
  static std::shared_ptr<IRewardAdManager> reward;
};

}  // namespace morvane::advertising
