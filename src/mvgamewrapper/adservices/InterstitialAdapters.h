#pragma once
// The adapters that serve the interstitial manager, one factory per adapter class, by the
// class's name. Each names itself, starts its network's SDK with its setting and registers;
// a missing SDK extension makes the factory throw before anything registers.
#include <memory>

#include "mvgamewrapper/adservices/AdNetworkBase.h"

namespace morvane::advertising {

std::shared_ptr<AdNetworkBase> AdMobAd();
std::shared_ptr<AdNetworkBase> AppSponsorAd();
std::shared_ptr<AdNetworkBase> AppNextAd();
std::shared_ptr<AdNetworkBase> LoopMeAd();
std::shared_ptr<AdNetworkBase> HualeAd();
std::shared_ptr<AdNetworkBase> XplodeAd();
std::shared_ptr<AdNetworkBase> AdBudizAd();
std::shared_ptr<AdNetworkBase> FuseBoxAd();
// Registers only when its SDK is supported on the device.
std::shared_ptr<AdNetworkBase> GameHouseAd();
std::shared_ptr<AdNetworkBase> ChartBoostAd();
std::shared_ptr<AdNetworkBase> HeyzapAd();
std::shared_ptr<AdNetworkBase> MobileCoreAd();
// Starts the post-session SDK, which follows the application's focus by itself; no adapter.
void MoPubPostitialAd();

// The Huale channel SDK's more-games page; throws while no Huale adapter is alive.
void showHualeMoreGames();

}  // namespace morvane::advertising
