#pragma once
// Game services (leaderboards, achievements, reward programmes) behind one interface: one
// implementation per provider, and the manager that passes every call on to all of them.
#include <string>

namespace morvane::playerservices {

class IGameServicesAPI {
 public:
  virtual ~IGameServicesAPI() = default;
  virtual void initialize() = 0;
  virtual std::string getName() const = 0;
  virtual void openOverlay() = 0;
  virtual void displayScoreboard(const std::string& scoreboardId) = 0;
  virtual void hideScoreboard() = 0;
  virtual void submitScore(const std::string& scoreboardId, double score, const std::string& extra = "") = 0;
  virtual void displayAchievements() = 0;
  virtual void grantAchievement(const std::string& achievementId) = 0;
  virtual bool hasAchievement(const std::string& achievementId) = 0;
  // A game state or location reported by the host.
  virtual void receiveGameState(const std::string& gameState) = 0;
  // The provider's vote to skip the next interstitial.
  virtual bool disableAds() = 0;
};

}  // namespace morvane::playerservices
