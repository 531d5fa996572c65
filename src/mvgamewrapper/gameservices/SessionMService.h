#pragma once
// The SessionM reward programme: logs the game's achievements as actions, presents earned
// rewards, shows a store button with the count of unclaimed rewards, and votes to skip
// interstitials while the SDK says its badge should show, until the player has closed three
// rewards without claiming them.
#include <memory>
#include <string>

#include "mvgamewrapper/gameservices/IGameServicesAPI.h"

namespace rt {
class ExtensionContext;
}

namespace morvane::playerservices {

class StoreButton;

class SessionMService : public IGameServicesAPI {
 public:
  // Adds the provider to the game services manager when the SDK is supported on the device.
  static std::shared_ptr<SessionMService> make();
  SessionMService();
  ~SessionMService() override;

  bool supported() const { return supported_; }
  int rewardsClosed() const { return rewardsClosed_; }
  // A tap on the store button.
  void openRewards();

  void initialize() override {}
  std::string getName() const override { return "sessionM"; }
  void openOverlay() override {}
  void displayScoreboard(const std::string&) override {}
  void hideScoreboard() override {}
  void submitScore(const std::string&, double, const std::string& = "") override {}
  void displayAchievements() override {}
  void grantAchievement(const std::string& achievementId) override;
  bool hasAchievement(const std::string&) override { return false; }
  void receiveGameState(const std::string& gameState) override;
  bool disableAds() override;

 private:
  void onStatus(const std::string& code, const std::string& level);
  int unclaimedCount();
  bool hasUnclaimedAchievement();

  std::shared_ptr<rt::ExtensionContext> sdk_;
  std::string appId_;
  bool supported_ = false;
  int rewardsClosed_ = 0;
  std::shared_ptr<StoreButton> button_;
};

}  // namespace morvane::playerservices
