#pragma once
// The interstitial and rewarded-video managers as the host calls them, and the base of every
// network adapter. The stand-in managers record each call and show nothing.
#include <memory>
#include <string>
#include <vector>

#include "placeholders/playerservices/Recorder.h"
#include "rt/value/Value.h"

namespace morvane::advertising {

using playerservices::Recorder;

class AdNetworkBase {
 public:
  virtual ~AdNetworkBase() = default;
  const std::string& networkName() const { return networkName_; }
  virtual void showAd(const std::string& location) {}
  virtual void showRewardedVideo() {}
  virtual bool isRewardedVideoAvailable(const std::string& type, const std::string& title, const std::string& offer,
                                        const std::string& confirmation) {
    return false;
  }
  virtual bool includesRewardUI() const { return false; }
  virtual bool isSupportsMoreGames() const { return false; }
  virtual void showMoreGames() {}
  virtual void receiveGameState(const std::string& state) {}
  virtual void pause() {}
  virtual void resume() {}

 protected:
  std::string networkName_;
};

class IInterstitialAdManager {
 public:
  virtual ~IInterstitialAdManager() = default;
  virtual void showAd(const std::string& location, bool force = false) = 0;
  virtual void receiveGameState(const std::string& state) = 0;
  virtual void gameEnd() = 0;
  virtual void includeAdProvider(std::shared_ptr<AdNetworkBase> adapter) = 0;
  virtual void showBackupAd() = 0;
};

class IRewardAdManager {
 public:
  virtual ~IRewardAdManager() = default;
  virtual bool isRewardedVideoAvailable(const std::string& type, const std::string& title, const std::string& offer,
                                        const std::string& confirmation) = 0;
  virtual bool isRewardedVideoAvailableFiltered(const std::string& type, const rt::Value& filter) = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
  virtual void requestRewardedVideo() = 0;
  virtual void requestRewardedVideoFiltered(const std::string& type, const rt::Value& filter) = 0;
  virtual void supplyRewardUI(const rt::Value& callback) = 0;
  virtual void listenForCurrencyEvent(const rt::Value& callback) = 0;
  virtual void customOptIn(bool accepted) = 0;
  virtual void customOptInFiltered(bool accepted, const rt::Value& filter) = 0;
  virtual void includeAdProvider(std::shared_ptr<AdNetworkBase> adapter) = 0;
  virtual void videoSuccess() = 0;
  virtual void videoFail() = 0;
  virtual void showCurrencyOffer() = 0;
  // Only the mediation manager hands the state on; the others ignore it.
  virtual void reportGameState(const std::string& state) {}
};

// Stand-in managers: `kind` names the real manager they stand for in their log lines.
class InterstitialAdManager : public IInterstitialAdManager {
 public:
  explicit InterstitialAdManager(std::string kind = "InterstitialAdManager");
  void showAd(const std::string& location, bool force) override;
  void receiveGameState(const std::string& state) override;
  void gameEnd() override;
  void includeAdProvider(std::shared_ptr<AdNetworkBase> adapter) override;
  void showBackupAd() override;
  Recorder recorder;

 private:
  std::vector<std::shared_ptr<AdNetworkBase>> adapters_;
};

class RewardAdManager : public IRewardAdManager {
 public:
  explicit RewardAdManager(std::string kind = "RewardAdManager");
  bool isRewardedVideoAvailable(const std::string& type, const std::string& title, const std::string& offer,
                                const std::string& confirmation) override;
  bool isRewardedVideoAvailableFiltered(const std::string& type, const rt::Value& filter) override;
  void pause() override;
  void resume() override;
  void requestRewardedVideo() override;
  void requestRewardedVideoFiltered(const std::string& type, const rt::Value& filter) override;
  void supplyRewardUI(const rt::Value& callback) override;
  void listenForCurrencyEvent(const rt::Value& callback) override;
  void customOptIn(bool accepted) override;
  void customOptInFiltered(bool accepted, const rt::Value& filter) override;
  void includeAdProvider(std::shared_ptr<AdNetworkBase> adapter) override;
  void videoSuccess() override;
  void videoFail() override;
  void showCurrencyOffer() override;
  void reportGameState(const std::string& state) override;
  Recorder recorder;

 private:
  std::vector<std::shared_ptr<AdNetworkBase>> adapters_;
};

// The pair made when the setting `pellix` is present.
std::shared_ptr<IInterstitialAdManager> makeInterstitialAdManagerBrennik();
std::shared_ptr<IRewardAdManager> makeRewardAdManagerBrennik();

}  // namespace morvane::advertising

namespace morvane::advertising {

// Where the host keeps its two managers (`MVGameWrapper.interstitialAdManager` and
// `rewardAdManager`); adapters register with them.
struct AdManagerSlots {
  static std::shared_ptr<IInterstitialAdManager> interstitial;
  static std::shared_ptr<IRewardAdManager> reward;
};

}  // namespace morvane::advertising
