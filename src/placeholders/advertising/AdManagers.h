#pragma once
// Stand-ins for the rewarded-video manager and the mediation-mode pair: they record each call
// and show nothing.
#include <memory>
#include <string>
#include <vector>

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

// A stand-in that records each call and shows nothing; `kind` names the real manager in its
// log lines.
class RewardAdManager : public IRewardAdManager {
 public:
  explicit RewardAdManager(std::string kind = "RewardAdManager");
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
  Recorder recorder;

 private:
  std::vector<std::shared_ptr<AdNetworkBase>> adapters_;
};

// The mediation-mode manager, which also takes the game's states.
class RewardAdManagerBrennik : public RewardAdManager, public IGameScreenReceiver {
 public:
  RewardAdManagerBrennik();
  void reportGameState(const std::string& state) override;
};

// The pair made when the setting `pellix` is present.
std::shared_ptr<IInterstitialAdManager> makeInterstitialAdManagerBrennik();
std::shared_ptr<IRewardAdManager> makeRewardAdManagerBrennik();

}  // namespace morvane::advertising
