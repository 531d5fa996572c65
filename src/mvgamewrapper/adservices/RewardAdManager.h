#pragma once
// The rewarded-video manager over the rewarded-video adapters: picks the first adapter, by the
// priority list the game-data server may replace, that has a video; offers it through its own
// opt-in overlay or the game's; starts it and shows the success or failure overlay for 10 s.
// Each request gets at most one notice ("rewardVideoComplete" or "rewardVideoFail"); an
// outcome while no request is open is logged and dropped.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mvgamewrapper/adservices/IRewardAdManager.h"
#include "mvgamewrapper/adservices/RewardOverlays.h"

namespace rt {
class ClassDef;
class Stage;
}  // namespace rt

namespace morvane::advertising {

// What the manager reaches of the running host; ofHost() reads the host, tests give their own.
struct RewardHost {
  rt::Stage* stage = nullptr;
  bool landscape = true;
  std::function<void(const std::string& notice)> notifyGame;
  // The GPU display framework's main class of the loaded game; none when it uses none.
  std::function<std::shared_ptr<rt::ClassDef>()> gpuFramework;

  static RewardHost ofHost();
};

class RewardAdManager : public IRewardAdManager {
 public:
  static constexpr double kCloseDelayMs = 10000;

  // Loads the overlays and asks the server for the priority list.
  explicit RewardAdManager(RewardHost host = RewardHost::ofHost());
  ~RewardAdManager() override;

  bool isRewardedVideoAvailable(const std::string& videoType, const std::string& videoTitle,
                                const std::string& bonusOffer, const std::string& bonusConfirmation) override;
  bool isRewardedVideoAvailableFiltered(const std::string&, const std::string&) override { return false; }
  void pause() override;
  void resume() override;
  void requestRewardedVideo() override;
  void requestRewardedVideoFiltered(const std::string&, const std::string&) override {}
  void supplyRewardUI(const rt::Value& showFunction) override;
  void listenForCurrencyEvent(const rt::Value&) override {}
  void customOptIn(bool optIn) override;
  void customOptInFiltered(bool, const std::string&) override {}
  void includeAdProvider(std::shared_ptr<AdNetworkBase> adProvider) override;
  void videoSuccess() override;
  void videoFail() override;
  void showCurrencyOffer() override {}

  // The overlays' buttons.
  void userOptIn();
  void userCancel();
  void closeFailure();
  void closeConfirmation();

  // The server's priority reply, as text.
  void readOrder(const std::string& reply);
  const std::vector<std::string>& rewardedAdPriorityList() const { return priorityList_; }
  const RewardOverlays& overlays() const { return overlays_; }

 private:
  using Role = RewardOverlays::Role;
  std::shared_ptr<AdNetworkBase> getRewardedVideoProvider();
  void updateText();
  void showOptIn();
  void showRewardVideo();
  // Sends the notice of the open request and closes it; without one, logs and drops it.
  void answer(const std::string& notice);
  // An adapter's outcome: the notice and the result overlay of the role, once per request.
  void showOutcome(const std::string& notice, Role role);
  void startCloseTimer();
  void stopInput();
  void resumeInput();
  void setGameTouchable(bool touchable);
  std::string providerName() const;

  RewardHost host_;
  std::vector<std::shared_ptr<AdNetworkBase>> adProviders_;
  std::vector<std::string> priorityList_;
  std::shared_ptr<AdNetworkBase> rewardedVideoProvider_;
  std::string videoType_;
  std::string videoTitle_ = "initial", bonusOffer_ = "initial", bonusConfirmation_ = "initial";
  rt::Value showOptInFunction_;
  bool requestOpen_ = false;
  RewardOverlays overlays_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace morvane::advertising
