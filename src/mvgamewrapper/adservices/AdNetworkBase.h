#pragma once
// The base of every ad-network adapter. An adapter is a display container of the runtime so it
// can host its network's views, but it is never put on the stage itself. While it is made it
// names itself, starts its network and registers with its manager(s) (`includeAdProvider`).
#include <string>

#include "rt/display/DisplayObjectContainer.h"

namespace morvane::advertising {

class AdNetworkBase : public rt::DisplayObjectContainer {
 public:
  std::string className() const override { return "AdNetworkBase"; }

  // Logs the request; adapters that can show an interstitial override it.
  virtual void showAd(const std::string& location);
  virtual void showRewardedVideo() {}
  virtual bool isRewardedVideoAvailable(const std::string& videoType, const std::string& videoTitle,
                                        const std::string& bonusOffer, const std::string& bonusConfirmation);
  // True when the adapter brings its own offer screen for rewarded videos.
  virtual bool includesRewardUI() { return false; }
  virtual bool isSupportsMoreGames() { return false; }
  virtual void showMoreGames() {}
  virtual void receiveGameState(const std::string& gameState);
  virtual void pause() {}
  virtual void resume() {}

  // The lower-case network name ("admob", "heyzap" ...), unique among the adapters of a run;
  // weights, priority lists and tracking names refer to the adapter by it.
  std::string networkName;
  bool supportsRewardedVideo = false;
};

}  // namespace morvane::advertising
