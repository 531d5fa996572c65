#pragma once
// The MediaBrix network's rewarded videos, on the network's own offer screen: the reward video
// (zone "Android_Rewards", for an achievement) and the rescue video (zone "Android_Rescue", for
// a stuck player). The offer's texts go with every load, and the adapter tells the game each
// outcome itself, so the rewarded-video manager shows neither its opt-in nor its result
// screens. A reward zone the SDK found unavailable is asked again 120 s later, counted only
// while the application has the focus; the rescue zone is never asked again.
#include <memory>
#include <optional>
#include <string>

#include "mvgamewrapper/adservices/AdNetworkBase.h"
#include "mvgamewrapper/adservices/AdSdk.h"
#include "mvgamewrapper/adservices/GameNotices.h"
#include "rt/value/Value.h"

namespace rt {
class Timer;
}

namespace morvane::advertising {

class MediaBrix : public AdNetworkBase {
 public:
  static constexpr const char* REWARDS_ZONE = "Android_Rewards";
  static constexpr const char* RESCUE_ZONE = "Android_Rescue";
  static constexpr double kRetryMs = 120000;

  // Names itself and reaches the SDK: throws when its extension is missing. `notifyGame`
  // defaults to the game wrapper's notices.
  explicit MediaBrix(NoticeSink notifyGame = nullptr);
  ~MediaBrix() override;

  // Reads the setting `mbr`, follows the application's focus and starts the SDK.
  void init();

  bool includesRewardUI() override { return true; }
  // "help" asks the rescue zone, "achievement" and "both" the reward zone, "replace" the
  // support mode's; titles other than "replace" become the next load's texts.
  bool isRewardedVideoAvailable(const std::string& videoType, const std::string& videoTitle,
                                const std::string& bonusOffer, const std::string& bonusConfirmation) override;
  void showRewardedVideo() override;

 private:
  using Text = std::optional<std::string>;
  struct Zone {
    explicit Zone(const char* zoneName) : name(zoneName) {}
    const char* name;
    bool ready = false;
    bool rewarded = false;  // the SDK confirmed the reward of the video on screen
    rt::Value vars;
  };

  void log(const std::string& line) const;
  void setVars();
  void load(Zone& zone);
  void show(Zone& zone);
  void onStatus(const std::string& code, const std::string& zoneName);
  void onStarted();
  void onReady(Zone& zone);
  void onClosed(Zone& zone);
  void onFocus(bool active);
  void recheck();
  Zone* zoneNamed(const std::string& name);

  NoticeSink notifyGame_;
  std::unique_ptr<AdSdk> sdk_;
  std::shared_ptr<rt::Timer> retryTimer_;
  rt::Handler onFocusLost_, onFocusBack_;
  std::string appID_;
  Text supportMode_ = "rewards";
  Text currentMode_;
  Text achievementText_ = "Level Complete!";
  Text rewardText_ = "Unlock Next Level For Free!";
  Text rescueTitle_ = "Title";
  Text rescueText_ = "Unlock to keep playing!";
  Zone rewards_{REWARDS_ZONE};
  Zone rescue_{RESCUE_ZONE};
};

// Made by the host's start-up when `mbr` is present, and registered with the reward manager;
// the start-up calls initMediaBrixAd on it right after.
std::shared_ptr<MediaBrix> MediaBrixAd(NoticeSink notifyGame = nullptr);
void initMediaBrixAd(MediaBrix& adapter);

}  // namespace morvane::advertising
