/*
 * Holds the two shared manager pointers, both empty until assigned.
 */
#include "mvgamewrapper/adservices/AdManagerSlots.h"

namespace morvane::advertising {

std::shared_ptr<IInterstitialAdManager> AdManagerSlots::interstitial;
std::shared_ptr<IRewardAdManager> AdManagerSlots::reward;

}  // namespace morvane::advertising
