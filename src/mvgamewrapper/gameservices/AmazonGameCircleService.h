/*
 * Declares a provider that sends score, leaderboard and achievement calls to one extension
 * context, while the overlay, hide and game-state calls do nothing and both yes/no questions
 * answer false.
 */
#pragma once
// Amazon GameCircle: leaderboards and achievements with the features the setting `agc` names.
// Making it throws when the SDK is missing.
#include <memory>
#include <string>

#include "mvgamewrapper/gameservices/IGameServicesAPI.h"

namespace rt {
class ExtensionContext;
}

namespace morvane::playerservices {

class AmazonGameCircleService : public IGameServicesAPI {
 public:
  // Use this to get a registered provider; the constructor alone does not add it to the manager.
  static std::shared_ptr<AmazonGameCircleService> make();
  AmazonGameCircleService();

  // These flags shape only the list given to the SDK at creation; the calls below do not test
  // them.
  bool hasAchievements = false;
  bool hasLeaderboards = false;
  bool hasWhispersync = false;

  void initialize() override;
  std::string getName() const override { return "amazongamecircle"; }
  void openOverlay() override {}
  void displayScoreboard(const std::string& scoreboardId) override;
  void hideScoreboard() override {}
  void submitScore(const std::string& scoreboardId, double score, const std::string& extra = "") override;
  void displayAchievements() override;
  void grantAchievement(const std::string& achievementId) override;
  bool hasAchievement(const std::string&) override { return false; }
  void receiveGameState(const std::string&) override {}
  bool disableAds() override { return false; }

 private:
  // The constructor fills this or throws, which is why the calls use it without a null test.
  std::shared_ptr<rt::ExtensionContext> sdk_;
};

}  // namespace morvane::playerservices
