#pragma once
// The rewarded-video manager of mediation mode, over the mediation library's three rewarded
// kinds: sets them up from the sub-settings of `pellix`, keeps a ready flag per kind from the
// library's reports, offers through the library's screens or the game's own opt-in, and tells
// the game each outcome, at most one "rewardVideoComplete" per request. It also takes the
// game's states as the library's game screens, and hooks the interstitial manager's handlers.
#include <memory>
#include <string>

#include "airconnector/Brennik.h"
#include "mvgamewrapper/adservices/IRewardAdManager.h"
#include "mvgamewrapper/adservices/InterstitialAdManagerBrennik.h"

namespace morvane::advertising {

class RewardAdManagerBrennik : public IRewardAdManager, public IGameScreenReceiver {
 public:
  static constexpr const char* REWARD_VIDEO_ACHIEVEMENT = "achievement";
  static constexpr const char* REWARD_VIDEO_HELP = "help";
  static constexpr const char* REWARD_VIDEO_STANDARD = "standard";

  // Without `interstitial` the library's interstitial reports go unheard.
  explicit RewardAdManagerBrennik(std::shared_ptr<InterstitialAdManagerBrennik> interstitial,
                                  NoticeSink notifyGame = nullptr);
  ~RewardAdManagerBrennik() override;

  bool isRewardedVideoAvailable(const std::string& videoType, const std::string& videoTitle,
                                const std::string& bonusOffer, const std::string& bonusConfirmation) override;
  bool isRewardedVideoAvailableFiltered(const std::string& videoType, const std::string& filterName) override;
  void pause() override {}
  void resume() override {}
  void requestRewardedVideo() override;
  void requestRewardedVideoFiltered(const std::string& videoType, const std::string& filterName) override;
  void supplyRewardUI(const rt::Value& showFunction) override;
  void listenForCurrencyEvent(const rt::Value& cFunction) override;
  void customOptIn(bool optIn) override;
  void customOptInFiltered(bool optIn, const std::string& filterName) override;
  void includeAdProvider(std::shared_ptr<AdNetworkBase>) override {}
  void videoSuccess() override {}
  void videoFail() override {}
  void showCurrencyOffer() override;
  void reportGameState(const std::string& state) override;

  bool readyReward() const { return readyReward_; }
  bool readyHelp() const { return readyHelp_; }
  bool readyStandard() const { return readyStandard_; }
  bool readyStandard2() const { return readyStandard2_; }

 private:
  void setUpKinds();
  void hookEvents(std::shared_ptr<InterstitialAdManagerBrennik> interstitial);
  airconnector::Text networkName(const std::string& type, const airconnector::Text& filter);
  bool providesGUI(const std::string& type, const airconnector::Text& filter);
  void show(const std::string& type, const airconnector::Text& filter);
  void offer(const std::string& type, const airconnector::Text& nameFilter, const airconnector::Text& guiFilter);
  void clearGrant();
  void granted(const std::string& name);
  void dismissed(const std::string& name);
  void failed(const std::string& name);
  void currencyGranted(const std::string& level);

  airconnector::Brennik& brennik_;
  NoticeSink notifyGame_;
  std::shared_ptr<rt::EventDispatcher> events_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool readyReward_ = false;
  bool readyHelp_ = false;
  bool readyStandard_ = false;
  bool readyStandard2_ = false;
  rt::Value customUIFunction_;
  rt::Value currencyFunction_;
  std::string currentVideoType_;
  std::string currentVideoTitle_;
  std::string currentProvider_;
  bool rewardGranted_ = false;
};

}  // namespace morvane::advertising
