#pragma once
// The interstitial manager of mediation mode: every request goes straight to the maker's
// mediation library, which picks the network; its outcome reaches the game as a notice.
// Registrations, game states and backup calls are ignored.
#include <string>

#include "mvgamewrapper/adservices/GameNotices.h"
#include "mvgamewrapper/adservices/IInterstitialAdManager.h"

namespace airconnector {
class Brennik;
}

namespace morvane::advertising {

class InterstitialAdManagerBrennik : public IInterstitialAdManager {
 public:
  // `notifyGame` defaults to the game wrapper's notices.
  explicit InterstitialAdManagerBrennik(NoticeSink notifyGame = nullptr);

  void showAd(const std::string& location, bool forcedView = false) override;
  void receiveGameState(const std::string&) override {}
  void gameEnd() override {}
  void includeAdProvider(std::shared_ptr<AdNetworkBase>) override {}
  void showBackupAd(const AdNetworkBase&) override {}

  void onInterstitialAdsAvailable() {}
  void onInterstitialAdDismissed();
  void onInterstitialAdFailed();

 private:
  airconnector::Brennik& brennik_;
  NoticeSink notifyGame_;
};

}  // namespace morvane::advertising
