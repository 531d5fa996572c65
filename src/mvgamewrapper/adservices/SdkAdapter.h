#pragma once
// The common ground of the adapters over a simulated or real SDK: the SDK road, and the two
// signals the interstitial manager hears from an adapter (no advert will come; the advert is
// on screen). Adapters are made by their factories (InterstitialAdapters.h), which name them,
// write "Created Ad Provider:", start the SDK and register.
#include <memory>
#include <string>

#include "mvgamewrapper/adservices/AdNetworkBase.h"
#include "mvgamewrapper/adservices/AdSdk.h"
#include "mvgamewrapper/adservices/IInterstitialAdManager.h"
#include "mvgamewrapper/adservices/IRewardAdManager.h"

namespace morvane::advertising {

// The host's managers; TypeError #1009 while the slot is empty, as a null reference.
IInterstitialAdManager& interstitialManager();
IRewardAdManager& rewardManager();

class SdkAdapter : public AdNetworkBase {
 public:
  // Starts the SDK and subscribes to it; the factory registers afterwards.
  virtual void start() = 0;

 protected:
  explicit SdkAdapter(std::string name) { networkName = std::move(name); }
  void backup() { interstitialManager().showBackupAd(*this); }
  void presented() { interstitialManager().adPresented(*this); }
  void listen();
  // A status report of the SDK.
  virtual void onStatus(const std::string& code, const std::string& level) { (void)code, (void)level; }

  std::unique_ptr<AdSdk> sdk;
};

void logCreated(const AdNetworkBase& adapter);
// The name to the tracking services and to the host log.
void trackAndLog(const std::string& name);

// Makes the adapter (which names itself), logs it and starts it; registration is the factory's.
template <class Adapter, class... Args>
std::shared_ptr<Adapter> makeAdapter(Args&&... args) {
  auto adapter = std::make_shared<Adapter>(std::forward<Args>(args)...);
  logCreated(*adapter);
  adapter->start();
  return adapter;
}

}  // namespace morvane::advertising
