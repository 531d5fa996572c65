#pragma once
// Stand-ins for the mediation-mode pair: they record each call and show nothing.
#include <memory>
#include <string>

#include "mvgamewrapper/adservices/IInterstitialAdManager.h"
#include "mvgamewrapper/adservices/IRewardAdManager.h"
#include "placeholders/playerservices/Recorder.h"

namespace morvane::advertising {

using playerservices::Recorder;

// The mediation-mode interstitial manager: takes no request and ignores every registration.
class InterstitialAdManagerBrennik : public IInterstitialAdManager {
 public:
  InterstitialAdManagerBrennik();
  void showAd(const std::string&, bool) override {}
  void receiveGameState(const std::string&) override {}
  void gameEnd() override {}
  void includeAdProvider(std::shared_ptr<AdNetworkBase>) override {}
  void showBackupAd(const AdNetworkBase&) override {}
};

// The mediation-mode reward manager: records each call, shows nothing and answers no.
class RewardAdManagerBrennik : public IRewardAdManager, public IGameScreenReceiver {
 public:
  RewardAdManagerBrennik();
  bool isRewardedVideoAvailable(const std::string& type, const std::string& title, const std::string& offer,
                                const std::string& confirmation) override;
  bool isRewardedVideoAvailableFiltered(const std::string& type, const std::string& filter) override;
  void pause() override;
  void resume() override;
  void requestRewardedVideo() override;
  void requestRewardedVideoFiltered(const std::string& type, const std::string& filter) override;
  void supplyRewardUI(const rt::Value& callback) override;
  void listenForCurrencyEvent(const rt::Value& callback) override;
  void customOptIn(bool accepted) override;
  void customOptInFiltered(bool accepted, const std::string& filter) override;
  void includeAdProvider(std::shared_ptr<AdNetworkBase> adapter) override;
  void videoSuccess() override;
  void videoFail() override;
  void showCurrencyOffer() override;
  void reportGameState(const std::string& state) override;
  Recorder recorder;
};

// The pair made when the setting `pellix` is present.
std::shared_ptr<IInterstitialAdManager> makeInterstitialAdManagerBrennik();
std::shared_ptr<IRewardAdManager> makeRewardAdManagerBrennik();

}  // namespace morvane::advertising
