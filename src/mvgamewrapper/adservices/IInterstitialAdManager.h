#pragma once
// The interstitial manager as the host and the adapters see it: requests for full-screen
// adverts at named locations, the game's states, and the adapters' registrations and failures.
#include <memory>
#include <string>

#include "mvgamewrapper/adservices/AdNetworkBase.h"

namespace morvane::advertising {

class IInterstitialAdManager {
 public:
  virtual ~IInterstitialAdManager() = default;
  // A forced view passes the game services' vote to skip it.
  virtual void showAd(const std::string& location, bool forcedView = false) = 0;
  virtual void receiveGameState(const std::string& gameState) = 0;
  // The game reported "game_end".
  virtual void gameEnd() = 0;
  virtual void includeAdProvider(std::shared_ptr<AdNetworkBase> adProvider) = 0;
  // `caller` cannot show an advert.
  virtual void showBackupAd(const AdNetworkBase& caller) = 0;
  // `caller`'s SDK reports its advert on screen.
  virtual void adPresented(const AdNetworkBase& caller) { (void)caller; }
};

}  // namespace morvane::advertising
