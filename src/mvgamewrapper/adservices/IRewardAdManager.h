#pragma once
// The rewarded-video manager as the host, the game and the adapters see it.
#include <memory>
#include <string>

#include "mvgamewrapper/adservices/AdNetworkBase.h"
#include "rt/value/Value.h"

namespace morvane::advertising {

class IRewardAdManager {
 public:
  virtual ~IRewardAdManager() = default;
  virtual bool isRewardedVideoAvailable(const std::string& videoType, const std::string& videoTitle,
                                        const std::string& bonusOffer, const std::string& bonusConfirmation) = 0;
  virtual bool isRewardedVideoAvailableFiltered(const std::string& videoType, const std::string& filterName) = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
  virtual void requestRewardedVideo() = 0;
  virtual void requestRewardedVideoFiltered(const std::string& videoType, const std::string& filterName) = 0;
  // `showFunction` is called with (video type, video title) to show the game's own offer.
  virtual void supplyRewardUI(const rt::Value& showFunction) = 0;
  // `cFunction` is called with the amount of each currency award.
  virtual void listenForCurrencyEvent(const rt::Value& cFunction) = 0;
  virtual void customOptIn(bool optIn) = 0;
  virtual void customOptInFiltered(bool optIn, const std::string& filterName) = 0;
  virtual void includeAdProvider(std::shared_ptr<AdNetworkBase> adProvider) = 0;
  virtual void videoSuccess() = 0;
  virtual void videoFail() = 0;
  virtual void showCurrencyOffer() = 0;
};

// The mediation-mode reward manager also takes the game's states, as the mediation library's
// current game screen; the host hands them on only in that mode.
class IGameScreenReceiver {
 public:
  virtual ~IGameScreenReceiver() = default;
  virtual void reportGameState(const std::string& state) = 0;
};

}  // namespace morvane::advertising
